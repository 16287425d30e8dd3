#pragma once
// Shared by the tables tests: a temp folder per test, files written into it, and `Game`, the data
// side of the application wired as `Main` wires it (text manager, tables, save store, play state),
// with the attribution events recorded.
#include "Tables.h"
#include "common/TextManager.h"
#include "lib/Pro.h"
#include "system/MySqlLite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "hinata-tables-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(m_path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return m_path; }
    void write(const fs::path& relative, const std::string& bytes) const {
        fs::create_directories((m_path / relative).parent_path());
        std::ofstream(m_path / relative, std::ios::binary) << bytes;
    }

private:
    fs::path m_path;
};

inline const fs::path SHIPPED = HINATA_ASSETS; // the folder that holds the shipped textfile/

// The data side of one run over `assets` with its saves in `saves`, up to the title scene's first
// reading of the stage table.
struct Game {
    Game(const fs::path& assets, const fs::path& saves)
        : text(assets), tables(text), so(MySqlLite::getLocal(storeDef(saves))),
          pro(*so, tables, recordingHooks()) {
        text.addDataFiles();
        tables.setPro(&pro);
        pro.createPlayData();
        tables.loadStageData();
    }

    ProHooks recordingHooks() {
        ProHooks hooks;
        hooks.sendEvent = [this](const std::string& e) { events.push_back(e); };
        return hooks;
    }

    static OneSQLDef storeDef(const fs::path& saves) {
        fs::create_directories(saves / "installed");
        std::ofstream(saves / "installed" / "vemoDB_Master.db", std::ios::app);
        OneSQLDef def;
        def.storageFolder = saves / "data";
        def.installedFolder = saves / "installed";
        def.freeSpace = [](const fs::path&) { return std::uintmax_t{1} << 40; };
        return def;
    }

    // Plays the first clear of stage row `stageNo`, as the game scene does, and saves.
    void clear(int stageNo) {
        pro.setSelectStageNo(stageNo);
        pro.setStageClearFlg();
        pro._loop();
    }

    TextManager text;
    Tables tables;
    std::unique_ptr<MySqlLite> so;
    std::vector<std::string> events; // attribution events, in order
    Pro pro;
};
