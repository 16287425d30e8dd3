#pragma once
// The texts of the game's data files by file name: one `TextLoader` per name, read when the name is
// added. The application object creates it once, adds the six names in `DATA_FILES` order before the
// first scene and holds it for the whole run; `Tables` asks it for a file's text on first use.
//
// Names are plain file names under "textfile/": a name with a path separator or "..", or an empty
// one, is refused with an error rather than read, so no caller can reach outside that folder.
#include "common/TextLoader.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TextManager {
public:
    // The six data files, in the order the application adds them.
    static constexpr std::array<const char*, 6> DATA_FILES = {"scenarioData.txt", "stageData.txt",
                                                              "charData.txt",     "spScenarioData.txt",
                                                              "spStageData.txt",  "hintData.txt"};

    // `folder` holds "textfile/" (the assets folder).
    explicit TextManager(std::filesystem::path folder);

    void addFile(const std::string& name); // reads the file now; adding a name again replaces its loader
    void addDataFiles();                   // addFile for each of DATA_FILES, in order
    // The loader's text; the empty text for a name never added. Valid until that name is added again.
    const std::string& getLoadText(const std::string& name) const;
    void clearAllText(); // clearText on every loader

    // One message per file that was refused or could not be read, in the order added.
    const std::vector<std::string>& errors() const { return m_errors; }

private:
    std::filesystem::path m_folder;                               // where "textfile/" lies
    std::map<std::string, std::unique_ptr<TextLoader>> m_loaders; // by file name
    std::vector<std::string> m_errors;                            // refused and unreadable files
};
