/*
 * Turns a merged symbol library into one binary pack and reads it back a symbol at a time. encode
 * lays down a header, an index and then one run of bytes per symbol; open maps the file and checks
 * the header and index, and decode later turns a single run into a SymbolDef. The put overloads
 * fix the layout and the get overloads consume it in the same order, since the bytes carry no
 * tags. Checksums and bounds find damage, while file sizes and times compared with fresh ones find
 * outdated sources: staleness looks at the folders and the picture list, decode at the files
 * behind its own symbol. Damage is thrown as LibraryError, but staleness returns its finding as
 * text, empty when there is none.
 */
#include "runtime/LibraryPack.h"

#include "runtime/FileText.h"
#include "runtime/Library.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

// The file starts with the magic, the format version, the checksum of the rest and its length. Raise
// the version whenever what is written changes, so that an old pack is refused, never misread.
constexpr char kMagic[8] = {'H', 'I', 'N', 'A', 'P', 'A', 'C', 'K'};
constexpr std::uint32_t kVersion = 2;
// 8 + 4 + 8 + 8 = 28 bytes. The fields are written one by one, not as a struct, so no padding
// comes between the 4-byte version and the 8-byte checksum.
constexpr std::size_t kHeaderSize = sizeof kMagic + 4 + 8 + 8;

// A 64-bit hash taken 8 bytes at a time: a damaged or cut pack is found at the cost of reading it.
std::uint64_t checksum(const char* data, std::size_t size) {
    // The length is part of the seed, so a run of bytes and the same run with zeros added start
    // from different states.
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ size;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        // Copied rather than read through a cast pointer, because a symbol's bytes can start at
        // any offset in the mapping and need not be aligned.
        std::memcpy(&word, data + i, 8);
        h = (h ^ word) * 0x100000001B3ull;
        // A multiplication only carries changes towards the high bits; the shift brings them back
        // down so that they reach the low bits of the next round.
        h ^= h >> 29;
    }
    // The last size % 8 bytes go in singly: 13 bytes make one word and then 5 single steps.
    for (; i < size; ++i)
        h = (h ^ static_cast<unsigned char>(data[i])) * 0x100000001B3ull;
    return h;
}

// Appends values in the machine's own layout: the pack is made and read by the same build.
class Writer {
public:
    // Copies the object's bytes as they lie in memory, so T must be trivially copyable; a string
    // or vector would store its pointers instead of its contents. The stored width is that of T,
    // and the reader has to ask for a type of the same width.
    template <class T> void raw(const T& value) {
        const auto* p = reinterpret_cast<const char*>(&value);
        m_out.append(p, sizeof value);
    }
    void u32(std::size_t n) { raw(static_cast<std::uint32_t>(n)); }
    // A 32-bit length and then the characters without a terminator: "Pop" takes 4 + 3 = 7 bytes,
    // an empty string 4.
    void str(const std::string& s) {
        u32(s.size());
        m_out += s;
    }
    std::string& bytes() { return m_out; }

private:
    std::string m_out;
};

// Walks the bytes from `at` to `end` of a larger buffer and throws LibraryError instead of passing
// the end. It keeps a reference to `what`, so that string has to outlive the reader; a temporary
// would dangle.
class Reader {
public:
    Reader(const char* data, std::size_t at, std::size_t end, const std::string& what)
        : m_data(data), m_at(at), m_end(end), m_what(what) {}

    template <class T> T raw() {
        need(sizeof(T));
        T value;
        std::memcpy(&value, m_data + m_at, sizeof value);
        m_at += sizeof value;
        return value;
    }
    std::size_t u32() { return raw<std::uint32_t>(); }
    // A count of items of at least `each` bytes: one that cannot fit is a damaged pack.
    std::size_t count(std::size_t each) {
        const std::size_t n = u32();
        // Checked before the caller resizes anything, so a damaged count cannot ask for a huge
        // allocation: 1000 items of 12 bytes with 500 bytes left throw here. The product cannot
        // wrap in a 64-bit size_t, as n comes from 32 bits and `each` is small.
        need(n * each);
        return n;
    }
    std::string str() {
        const std::size_t n = u32();
        need(n);
        std::string s(m_data + m_at, n);
        m_at += n;
        return s;
    }
    bool done() const { return m_at == m_end; }
    std::size_t at() const { return m_at; }

private:
    void need(std::size_t n) const {
        // Compares with what is left instead of adding n to m_at, which could wrap for a large n.
        // The subtraction holds because m_at starts at or below m_end and moves only after this
        // check.
        if (n > m_end - m_at) throw LibraryError({m_what + ": cut short or damaged; build again to repack"});
    }

    const char* m_data;
    std::size_t m_at, m_end;
    const std::string& m_what; // "file" or "file: symbol 'X'", for the message
};

// Each put has a get further down that must read the same fields in the same order and widths. A
// field added to one goes into the same place of the other, and kVersion is raised. Fields on one
// line are joined by the comma operator, which runs them left to right; as arguments of one call
// their order would not be fixed.
void put(Writer& w, const Color& c) {
    w.raw(c);
}
// A presence byte, then the colour only if there is one, so the length of a record depends on its
// contents.
void put(Writer& w, const std::optional<Color>& c) {
    w.raw<std::uint8_t>(c ? 1 : 0);
    if (c) put(w, *c);
}
void put(Writer& w, const Primitive& p) {
    w.raw(static_cast<std::uint8_t>(p.kind));
    w.raw(p.box);
    w.raw(p.radius);
    w.u32(p.points.size());
    for (const Point& pt : p.points)
        w.raw(pt);
    put(w, p.fill);
    put(w, p.stroke);
    w.raw(p.strokeWidth);
}
void put(Writer& w, const LookDef& l) {
    w.raw(l.firstFrame), w.raw(l.lastFrame);
    w.u32(l.shapes.size());
    for (const Primitive& p : l.shapes)
        put(w, p);
    w.str(l.label), w.raw(l.labelSize), w.str(l.text), w.raw(l.textSize), put(w, l.textColor);
}
void put(Writer& w, const TextFormat& f) {
    w.str(f.font), w.raw(f.size), put(w, f.color), w.raw(static_cast<std::uint8_t>(f.align));
}
void put(Writer& w, const ChildDef& c) {
    w.str(c.name), w.str(c.source), w.raw(static_cast<std::uint8_t>(c.kind));
    for (double v : {c.x, c.y, c.scaleX, c.scaleY, c.rotation, c.alpha})
        w.raw(v);
    w.raw<std::uint8_t>(c.visible);
    put(w, c.look);
    w.str(c.picture), w.str(c.symbol), w.raw(c.width), w.raw(c.height);
    put(w, c.format);
    w.raw<std::uint8_t>(c.multiline), w.raw<std::uint8_t>(c.wordWrap);
    w.str(c.text);
}
void put(Writer& w, const Timeline& t) {
    w.raw(t.frames);
    w.u32(t.labels.size());
    for (const auto& [label, frame] : t.labels)
        w.str(label), w.raw(frame);
    w.u32(t.stops.size());
    for (int frame : t.stops)
        w.raw(frame);
    w.u32(t.cues.size());
    for (const auto& [frame, cue] : t.cues)
        w.raw(frame), w.str(cue);
    w.u32(t.looks.size());
    for (int look : t.looks)
        w.raw(look);
    w.u32(t.tracks.size());
    for (const Timeline::Track& track : t.tracks) {
        // Written in the enum's own width, while get reads back one byte, so NodeProperty has to
        // stay a one-byte type. The other enumerations are cast to a byte when written.
        w.str(track.child), w.raw(track.property);
        w.u32(track.keys.size());
        for (const Timeline::Key& key : track.keys)
            w.raw(key.frame), w.raw(key.value);
    }
}
void put(Writer& w, const SymbolDef& s) {
    w.str(s.name), w.str(s.file), w.str(s.extends);
    put(w, s.timeline);
    w.u32(s.looks.size());
    for (const LookDef& l : s.looks)
        put(w, l);
    w.u32(s.children.size());
    for (const ChildDef& c : s.children)
        put(w, c);
}
void put(Writer& w, const PictureDef& p) {
    w.str(p.name), w.raw(p.width), w.raw(p.height), put(w, p.color), w.str(p.label), w.str(p.png),
        w.str(p.symbol);
}

// Enumerations read back are checked against their ranges: a stray byte is damage, not a kind.
template <class E> E getEnum(Reader& r, int last, const std::string& what) {
    const int v = r.raw<std::uint8_t>();
    // `last` is the highest value accepted. If an enumerator is added after the one a caller
    // passes, that caller's bound must move too, or packs that use the new value are refused as
    // damaged.
    if (v > last) throw LibraryError({what + ": damaged; build again to repack"});
    return static_cast<E>(v);
}

void get(Reader& r, Color& c) {
    c = r.raw<Color>();
}
void get(Reader& r, std::optional<Color>& c) {
    c.reset();
    if (r.raw<std::uint8_t>()) c = r.raw<Color>();
}
void get(Reader& r, Primitive& p, const std::string& what) {
    p.kind = getEnum<Primitive::Kind>(r, static_cast<int>(Primitive::Kind::Line), what);
    p.box = r.raw<Rect>();
    p.radius = r.raw<double>();
    p.points.resize(r.count(sizeof(Point)));
    for (Point& pt : p.points)
        pt = r.raw<Point>();
    get(r, p.fill);
    get(r, p.stroke);
    p.strokeWidth = r.raw<double>();
}
void get(Reader& r, LookDef& l, const std::string& what) {
    l.firstFrame = r.raw<int>(), l.lastFrame = r.raw<int>();
    // One byte per item is far below the real size, but it is enough to keep the count within the
    // bytes that are left; each item's own reads do the exact checks.
    l.shapes.resize(r.count(1));
    for (Primitive& p : l.shapes)
        get(r, p, what);
    l.label = r.str(), l.labelSize = r.raw<double>(), l.text = r.str(), l.textSize = r.raw<double>();
    get(r, l.textColor);
}
void get(Reader& r, TextFormat& f, const std::string& what) {
    f.font = r.str(), f.size = r.raw<double>();
    get(r, f.color);
    f.align = getEnum<TextAlign>(r, static_cast<int>(TextAlign::Right), what);
}
void get(Reader& r, ChildDef& c, const std::string& what) {
    c.name = r.str(), c.source = r.str();
    c.kind = getEnum<ChildKind>(r, static_cast<int>(ChildKind::Any), what);
    for (double* v : {&c.x, &c.y, &c.scaleX, &c.scaleY, &c.rotation, &c.alpha})
        *v = r.raw<double>();
    c.visible = r.raw<std::uint8_t>() != 0;
    get(r, c.look, what);
    c.picture = r.str(), c.symbol = r.str(), c.width = r.raw<double>(), c.height = r.raw<double>();
    get(r, c.format, what);
    c.multiline = r.raw<std::uint8_t>() != 0, c.wordWrap = r.raw<std::uint8_t>() != 0;
    c.text = r.str();
}
void get(Reader& r, Timeline& t, const std::string& what) {
    t.frames = r.raw<int>();
    for (std::size_t n = r.count(8); n > 0; --n) {
        std::string label = r.str();
        t.labels[label] = r.raw<int>();
    }
    for (std::size_t n = r.count(4); n > 0; --n)
        t.stops.insert(r.raw<int>());
    for (std::size_t n = r.count(8); n > 0; --n) {
        const int frame = r.raw<int>();
        t.cues[frame] = r.str();
    }
    t.looks.resize(r.count(4));
    for (int& look : t.looks)
        look = r.raw<int>();
    // The figures given to count are the smallest size of one record: a track has 4 bytes of name
    // length, 1 of property and 4 of key count, a key 4 of frame and 8 of value. They may be too
    // low but never too high, or a good pack with short records near its end would be refused.
    t.tracks.resize(r.count(9));
    for (Timeline::Track& track : t.tracks) {
        track.child = r.str();
        track.property = getEnum<NodeProperty>(r, kNodePropertyCount - 1, what);
        track.keys.resize(r.count(12));
        for (Timeline::Key& key : track.keys)
            key.frame = r.raw<int>(), key.value = r.raw<double>();
    }
}
void get(Reader& r, PictureDef& p) {
    p.name = r.str(), p.width = r.raw<int>(), p.height = r.raw<int>();
    get(r, p.color);
    p.label = r.str(), p.png = r.str(), p.symbol = r.str();
}

// Entry places and sizes are written as fixed 64-bit values, so the index has the same length
// whatever places it holds; encode depends on this. classNames and classUsers are parallel lists
// and need equal lengths.
void putContents(Writer& w, const LibraryPack::Contents& c) {
    w.str(c.libraryDir);
    for (const auto* list : {&c.folders, &c.sources}) {
        w.u32(list->size());
        for (const auto& s : *list)
            w.str(s.file), w.raw(s.size), w.raw(s.modified);
    }
    w.u32(c.pictures.size());
    for (const PictureDef& p : c.pictures)
        put(w, p);
    w.u32(c.classNames.size());
    for (std::size_t i = 0; i < c.classNames.size(); ++i)
        w.str(c.classNames[i]), w.str(c.classUsers[i]);
    w.u32(c.symbols.size());
    for (const auto& e : c.symbols) {
        w.str(e.name), w.raw<std::uint64_t>(e.at), w.raw<std::uint64_t>(e.size), w.raw(e.checksum);
        w.u32(e.sources.size());
        for (std::uint32_t i : e.sources)
            w.raw(i);
    }
}

// Reads the index and checks what later code uses without checking again: decode indexes sources
// and reads the mapping straight from these entries. The sources come before the symbols so that
// their number is known when the symbols' indices are tested.
LibraryPack::Contents getContents(Reader& r, std::size_t packSize, const std::string& what) {
    LibraryPack::Contents c;
    c.libraryDir = r.str();
    for (auto* list : {&c.folders, &c.sources}) {
        list->resize(r.count(20));
        for (auto& s : *list)
            s.file = r.str(), s.size = r.raw<std::uint64_t>(), s.modified = r.raw<std::int64_t>();
    }
    c.pictures.resize(r.count(8));
    for (PictureDef& p : c.pictures)
        get(r, p);
    for (std::size_t n = r.count(8); n > 0; --n) {
        c.classNames.push_back(r.str());
        c.classUsers.push_back(r.str());
    }
    c.symbols.resize(r.count(32));
    for (auto& e : c.symbols) {
        e.name = r.str(), e.at = r.raw<std::uint64_t>(), e.size = r.raw<std::uint64_t>();
        e.checksum = r.raw<std::uint64_t>();
        e.sources.resize(r.count(4));
        for (std::uint32_t& i : e.sources)
            if ((i = r.raw<std::uint32_t>()) >= c.sources.size())
                throw LibraryError({what + ": symbol '" + e.name + "' names no file; build again to repack"});
        // Testing the place first keeps the subtraction from wrapping. In a pack of 1000 bytes, an
        // entry at 900 with size 200 fails because 200 > 100. packSize is the size of the whole
        // file, as symbols lie behind the index.
        if (e.at > packSize || e.size > packSize - e.at)
            throw LibraryError(
                {what + ": symbol '" + e.name + "' lies outside the file; build again to repack"});
    }
    return c;
}

std::string describe(const LibraryPack::Source& s) {
    return s.file.empty() ? "the picture list" : s.file;
}

// Records size and time in nanoseconds, so 2 s and 5 ns become 2000000005. A folder gets size 0
// and is told apart by its time. A path that cannot be looked up does not throw but keeps the
// initial values; decode takes a zero time to mean that the file is gone.
LibraryPack::Source statOf(const std::filesystem::path& path, std::string name) {
    LibraryPack::Source s{std::move(name)};
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        s.size = S_ISDIR(info.st_mode) ? 0 : static_cast<std::uint64_t>(info.st_size);
        s.modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    }
    return s;
}

// The files (or, with `folders`, the folders) of the library folder, with paths relative to it.
std::vector<LibraryPack::Source> walk(const std::string& libraryDir, bool folders) {
    namespace fs = std::filesystem;
    std::vector<LibraryPack::Source> out;
    if (folders) out.push_back(statOf(libraryDir, "")); // the root, named ""
    std::error_code ec;
    // Both this prefix and each path are normalised, so cutting by length is exact:
    // "assets/./library" becomes "assets/library" (14 characters), which leaves
    // "/pop/BasePop.json" and then "pop/BasePop.json". With a trailing slash on the folder there
    // is no leading one to erase.
    const std::size_t prefix = fs::path(libraryDir).lexically_normal().generic_string().size();
    // The error_code forms do not throw on a file system error: a missing library folder ends the
    // loop at once and gives no files, which staleness then reports as gone.
    for (auto it = fs::recursive_directory_iterator(libraryDir, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        const bool wanted =
            folders ? it->is_directory(ec) : it->path().extension() == ".json" && it->is_regular_file(ec);
        if (!wanted) continue;
        std::string rel = it->path().lexically_normal().generic_string().substr(prefix);
        if (!rel.empty() && rel[0] == '/') rel.erase(0, 1);
        out.push_back(statOf(it->path(), std::move(rel)));
    }
    // encode's binary search and the side-by-side comparison in staleness both need this order.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
    return out;
}

} // namespace

std::vector<LibraryPack::Source> LibraryPack::sourcesOf(const std::string& libraryDir,
                                                        const std::string& picturesFile) {
    std::vector<Source> out = walk(libraryDir, false);
    out.insert(out.begin(), statOf(picturesFile, "")); // no file of the folder has an empty name
    return out;
}

std::vector<LibraryPack::Source> LibraryPack::foldersOf(const std::string& libraryDir) {
    return walk(libraryDir, true);
}

// symbols and files run in parallel: files[i] names the files behind symbols[i], written as in
// contents.sources, which must be sorted by name. Any symbols already in contents are dropped and
// the entries built anew.
std::string LibraryPack::encode(const Contents& contents, const std::vector<const SymbolDef*>& symbols,
                                const std::vector<std::vector<std::string>>& files) {
    // The symbols' bytes follow the index, whose size depends only on the names and files: write it
    // once with zero places to learn its size, then again with the real ones.
    Contents c = contents;
    c.symbols.clear();
    std::vector<std::string> blobs;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        Writer w;
        put(w, *symbols[i]);
        Entry e{symbols[i]->name, 0, w.bytes().size(), checksum(w.bytes().data(), w.bytes().size()), {}};
        for (const std::string& file : files[i]) {
            const auto at =
                std::lower_bound(c.sources.begin(), c.sources.end(), file,
                                 [](const Source& s, const std::string& f) { return s.file < f; });
            if (at != c.sources.end() && at->file == file)
                e.sources.push_back(static_cast<std::uint32_t>(at - c.sources.begin()));
        }
        c.symbols.push_back(std::move(e));
        blobs.push_back(std::move(w.bytes()));
    }
    Writer sizing;
    putContents(sizing, c);
    // With an index of 1000 bytes the first symbol lies at 28 + 1000 = 1028, and if it takes 300
    // bytes the next lies at 1328. Places count from the start of the file, as decode adds them to
    // the start of the mapping.
    std::size_t at = kHeaderSize + sizing.bytes().size();
    for (Entry& e : c.symbols) {
        e.at = at;
        at += e.size;
    }
    Writer head;
    head.bytes().append(kMagic, sizeof kMagic);
    head.raw(kVersion);
    Writer index;
    putContents(index, c);
    head.raw(checksum(index.bytes().data(), index.bytes().size()));
    head.raw<std::uint64_t>(index.bytes().size());
    std::string out = head.bytes() + index.bytes();
    for (const std::string& blob : blobs)
        out += blob;
    return out;
}

LibraryPack::~LibraryPack() {
    // m_data is null when open failed before it had a mapping to hand over.
    if (m_data) ::munmap(const_cast<char*>(m_data), m_size);
}

// Mapped rather than read: a start touches the index and the symbols it draws, not the whole file.
std::shared_ptr<const LibraryPack> LibraryPack::open(const std::string& packFile) {
    std::shared_ptr<LibraryPack> pack(new LibraryPack(packFile));
    const int fd = ::open(packFile.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        if (fd >= 0) ::close(fd);
        throw LibraryError({packFile + ": cannot be read; build to make the library pack"});
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    // A file shorter than the header is never mapped, so the comparison of the magic and the
    // header reads below have their 28 bytes. The mapping stays valid after the descriptor is
    // closed.
    void* data = size >= kHeaderSize ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
    ::close(fd);
    if (data == MAP_FAILED || std::memcmp(data, kMagic, sizeof kMagic) != 0) {
        if (data != MAP_FAILED) ::munmap(data, size);
        throw LibraryError({packFile + ": not a library pack"});
    }
    // From here the pack owns the mapping, and a throw below releases it through the destructor;
    // until now it had to be unmapped by hand.
    pack->m_data = static_cast<const char*>(data);
    pack->m_size = size;
    Reader head(pack->m_data, sizeof kMagic, kHeaderSize, packFile);
    const auto version = head.raw<std::uint32_t>();
    const auto sum = head.raw<std::uint64_t>();
    const auto length = head.raw<std::uint64_t>();
    if (version != kVersion)
        throw LibraryError({packFile + ": made by another version of the packer (format " +
                            std::to_string(version) + ", expected " + std::to_string(kVersion) +
                            "); build again to repack"});
    // The length is tested first, or the checksum could run past the mapping. The sum covers the
    // index alone; each symbol has its own in its entry, so opening does not touch the symbols'
    // pages.
    if (length > size - kHeaderSize || checksum(pack->m_data + kHeaderSize, length) != sum)
        throw LibraryError({packFile + ": cut short or damaged; build again to repack"});
    Reader index(pack->m_data, kHeaderSize, kHeaderSize + length, packFile);
    pack->m_contents = getContents(index, size, packFile);
    return pack;
}

// At start only the folders and the picture list are looked at: a file added, removed or renamed
// changes its folder's time. A file written over in place is found when its symbol is decoded.
std::string LibraryPack::staleness(const std::string& picturesFile) const {
    // The folders packed are looked at one by one, without listing them: a folder added inside one
    // changes that one's time too.
    const auto same = [&](const Source& folder) {
        return statOf(std::filesystem::path(m_contents.libraryDir) / folder.file, folder.file) == folder;
    };
    // sources.front() must be the picture list, the place sourcesOf gives it. When all of this
    // matches, the library folder is not listed at all.
    if (std::all_of(m_contents.folders.begin(), m_contents.folders.end(), same) &&
        statOf(picturesFile, "") == m_contents.sources.front())
        return "";
    const std::vector<Source> now = sourcesOf(m_contents.libraryDir, picturesFile);
    const std::vector<Source>& then = m_contents.sources;
    const auto byFile = [](const Source& a, const Source& b) { return a.file < b.file; };
    // Both lists are sorted and equal up to i, so the first difference tells what happened. Packed
    // a, c against a, b, c now: at the second place b sorts before c, so b is new. Packed a, c
    // against c alone: a sorts before c, so a is gone. Equal names mean a different size or time.
    for (std::size_t i = 0; i < std::max(now.size(), then.size()); ++i) {
        if (i < now.size() && i < then.size() && now[i] == then[i]) continue;
        std::string why;
        if (i >= then.size() || (i < now.size() && byFile(now[i], then[i])))
            why = describe(now[i]) + " is new";
        else if (i >= now.size() || byFile(then[i], now[i]))
            why = describe(then[i]) + " is gone";
        else
            why = describe(now[i]) + " changed";
        return m_file + ": stale: " + why + " since the pack was made; build again to repack";
    }
    return ""; // a folder changed by files that are not symbols
}

SymbolDef LibraryPack::decode(const Entry& entry) const {
    const std::string what = m_file + ": symbol '" + entry.name + "'";
    // The entry must come from this pack's own contents, whose indices and places were checked on
    // opening. Every file recorded for the symbol is compared, so a change in any one of them
    // refuses it.
    for (std::uint32_t i : entry.sources) {
        const Source& then = m_contents.sources[i];
        const Source now = statOf(std::filesystem::path(m_contents.libraryDir) / then.file, then.file);
        if (now != then)
            throw LibraryError({m_file + ": stale: " + then.file + (now.modified ? " changed" : " is gone") +
                                " since the pack was made; build again to repack"});
    }
    if (checksum(m_data + entry.at, entry.size) != entry.checksum)
        throw LibraryError({what + ": damaged; build again to repack"});
    Reader r(m_data, entry.at, entry.at + entry.size, what);
    SymbolDef s;
    s.name = r.str(), s.file = r.str(), s.extends = r.str();
    get(r, s.timeline, what);
    s.looks.resize(r.count(1));
    for (LookDef& l : s.looks)
        get(r, l, what);
    s.children.resize(r.count(1));
    for (ChildDef& c : s.children)
        get(r, c, what);
    // Bytes left over mean that put and get disagree or the entry's size is wrong, even though
    // each single read succeeded; the name shows that the entry points at its own symbol.
    if (!r.done() || s.name != entry.name) throw LibraryError({what + ": damaged; build again to repack"});
    return s;
}

} // namespace rt
