#pragma once
// One data file of the game, read from the folder "textfile/" and normalised so that every line ends
// in a single CR whatever the file used (CR LF, LF or CR), a leading UTF-8 byte-order mark and the
// spaces and line ends around the whole text removed. Tabs and ideographic spaces stay.
//
// `TextManager` owns one loader per file name for the whole run. The file is read at once, in the
// constructor, so the text is there before the first scene; a file that cannot be read leaves the
// loader pending (`loadFlg` 0) with an empty text and an error message that names the file.
#include <filesystem>
#include <string>
#include <string_view>

class TextLoader {
public:
    // Reads `folder` / "textfile" / `name`. The name must be a plain file name (checked by the caller).
    TextLoader(const std::filesystem::path& folder, std::string name);

    const std::string& getText() const; // the empty text while pending, else the normalised content
    void clearText();                   // empties the text, leaves `loadFlg` as it is
    const std::string& error() const { return m_error; } // empty when the file was read

    // CR LF and lone LF become CR, a byte-order mark goes, spaces and line ends at both ends go.
    static std::string normalise(std::string_view raw);

    std::string fileName; // the name the loader was created with
    int loadFlg = 0;      // 0 pending (or unreadable), 1 read

private:
    std::string loadText; // normalised content
    std::string m_error;  // why the file could not be read
};
