#pragma once
// The drawn library packed into one binary file by the build (tools/library_pack), so that a start
// reads it without parsing: the symbols merged with their templates, checked and laid out one after
// the other, an index of their names, the picture list and the list of the JSON files it was made
// from. A library made from a pack decodes a symbol the first time it is asked for, so a start costs
// what its first screens use, not what the library holds. JSON stays the source; the pack is a cache
// of it and is made again whenever one of its files changes.
//
// Everything that could give a wrong picture is an error (LibraryError) naming the pack: a file that
// is not a pack, of another format version, cut short or damaged (checksums over the index and over
// each symbol), or stale (a JSON file changed, added or removed since it was packed). Opening checks
// the index and the folders' times; a symbol's bytes and files are checked when it is decoded, so
// the cost of a start does not grow with the symbols it does not draw.
#include "runtime/SymbolDef.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class LibraryPack {
public:
    // One file the pack was made from, as the file system gave it then.
    struct Source {
        std::string file;          // relative to the library folder; "" for the picture list
        std::uint64_t size = 0;    // bytes
        std::int64_t modified = 0; // last write time, in the file clock's ticks
        friend bool operator==(const Source&, const Source&) = default;
    };
    // Where a symbol lies in the pack.
    struct Entry {
        std::string name;
        std::size_t at = 0, size = 0;       // bytes from the start of the pack
        std::uint64_t checksum = 0;         // of its bytes, checked when it is decoded
        std::vector<std::uint32_t> sources; // its file and its templates' files, in Contents::sources
    };
    // Everything a pack holds besides the symbols' own bytes.
    struct Contents {
        std::string libraryDir;              // the folder it was made from, absolute
        std::vector<Source> folders;         // the folder and those below it ("" itself), sorted
        std::vector<Source> sources;         // sorted by file, so the picture list first
        std::vector<PictureDef> pictures;    // as listed
        std::vector<std::string> classNames; // symbols named by children but drawn by no file:
        std::vector<std::string> classUsers; //   classes, with the child naming each ("file: children[2]")
        std::vector<Entry> symbols;          // sorted by name
    };

    // The JSON files of `libraryDir` and the picture list as they are now, in the order of Contents.
    static std::vector<Source> sourcesOf(const std::string& libraryDir, const std::string& picturesFile);
    static std::vector<Source> foldersOf(const std::string& libraryDir); // as Contents::folders
    // The bytes of a pack of these symbols (merged and checked) and pictures; `files` gives for each
    // symbol the files it was merged from (its own and its templates').
    static std::string encode(const Contents& contents, const std::vector<const SymbolDef*>& symbols,
                              const std::vector<std::vector<std::string>>& files);

    // Maps the pack file and checks its index; throws LibraryError.
    static std::shared_ptr<const LibraryPack> open(const std::string& packFile);
    ~LibraryPack();
    LibraryPack(const LibraryPack&) = delete;
    LibraryPack& operator=(const LibraryPack&) = delete;
    const Contents& contents() const { return m_contents; }
    const std::string& file() const { return m_file; }
    // The first fault of the pack against the folders as they are now ("" if none): which file was
    // added, removed or changed. Files changed in place are found by decode.
    std::string staleness(const std::string& picturesFile) const;
    // Decodes one symbol of the index after checking its bytes and that its files are as they were
    // packed; throws LibraryError naming the pack, and the file that changed.
    SymbolDef decode(const Entry& entry) const;

private:
    explicit LibraryPack(std::string file) : m_file(std::move(file)) {}

    std::string m_file;           // the pack's path, for messages
    const char* m_data = nullptr; // the file, mapped
    std::size_t m_size = 0;       // its bytes
    Contents m_contents;          // the index, decoded at open
};

} // namespace rt
