// Cost of one save flush of a whole play state: the stage, character and extra-story arrays of 61
// slots each (slots 0 to 60), the hint, answer and after-story flags, and the settings. Once with
// every key changed (the first save of a run, or a rewrite of everything), once with one key changed
// (the usual frame in which the play state moved one step).
#include "system/MySqlLite.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

const char* const ARRAYS[] = {"stageStatArr", "charStatArr",   "addStatArr",
                              "hintKaihoArr", "anserKaihoArr", "dogaScenarioKaihoArr"};
const char* const SETTINGS[] = {"soundBgmFlg",  "soundSeFlg", "lastAppData", "install", "install_date_label",
                                "active_label", "dataikou",   "savekey",     "rand_id", "tw_user_id"};
constexpr int SLOTS = 61;

// A save folder with a master file, removed at the end.
struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "hinata-bench-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        std::ofstream(root / "vemoDB_Master.db");
    }
    ~Folder() { fs::remove_all(root); }
    std::unique_ptr<MySqlLite> open() const {
        OneSQLDef def;
        def.storageFolder = root;
        def.installedFolder = root;
        return MySqlLite::getLocal(def);
    }
    fs::path root;
};

void fill(MySqlLite& store, int generation) {
    for (const char* name : ARRAYS) {
        nlohmann::json list = nlohmann::json::array();
        for (int slot = 0; slot < SLOTS; ++slot)
            list.push_back((slot + generation) % 7);
        store.data[name] = std::move(list);
    }
    for (const char* name : SETTINGS)
        store.data[name] = generation;
}

void BM_FlushEveryKeyChanged(benchmark::State& state) {
    Folder folder;
    auto store = folder.open();
    int generation = 0;
    for (auto _ : state) {
        fill(*store, ++generation);
        store->flush();
    }
}
BENCHMARK(BM_FlushEveryKeyChanged)->Unit(benchmark::kMillisecond);

void BM_FlushOneKeyChanged(benchmark::State& state) {
    Folder folder;
    auto store = folder.open();
    fill(*store, 0);
    store->flush();
    int slot = 0;
    for (auto _ : state) {
        store->data["stageStatArr"][slot % SLOTS] = slot;
        ++slot;
        store->flush();
    }
}
BENCHMARK(BM_FlushOneKeyChanged)->Unit(benchmark::kMillisecond);

} // namespace
