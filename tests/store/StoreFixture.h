#pragma once
// Shared by the save store tests: a fresh folder pair (saves, installed) per test with a master
// database in place, a recording stand-in for the error panel, and a free-space figure to set.
#include "system/MySqlLite.h"
#include "system/SqlErrorPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Records every message shown, and presses the last attached button on demand.
class RecordingPanel : public SqlErrorPanel {
public:
    struct Shown {
        std::string message;
        std::string buttonLabel;
    };
    void show(const std::string& message, const std::string& buttonLabel,
              std::function<void()> onPress) override {
        shown.push_back({message, buttonLabel});
        action = std::move(onPress);
    }
    void press() {
        if (auto pressed = action) pressed();
    }
    std::vector<Shown> shown;
    std::function<void()> action;
};

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "hinata-store-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        saves = root / "saves";
        installed = root / "installed";
        fs::create_directories(installed);
        writeFile(installed / "vemoDB_Master.db", "");
    }
    void TearDown() override { fs::remove_all(root); }

    OneSQLDef def() {
        OneSQLDef d;
        d.storageFolder = saves;
        d.installedFolder = installed;
        d.panel = panel;
        d.freeSpace = [this](const fs::path&) { return freeBytes; };
        return d;
    }
    std::unique_ptr<MySqlLite> open() { return MySqlLite::getLocal(def()); }

    static void writeFile(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string readFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path db() const { return saves / "vemoDB.db"; }
    fs::path backup() const { return saves / "vemoDB_BACKUP.db"; }

    fs::path root, saves, installed;
    std::shared_ptr<RecordingPanel> panel = std::make_shared<RecordingPanel>();
    std::uintmax_t freeBytes = 1'000'000'000'000;
};
