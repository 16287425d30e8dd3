// Cost of one save flush of a whole play state: the stage, character and extra-story arrays of 61
// slots each (slots 0 to 60), the hint, answer and after-story flags, and the settings. Once with
// every key changed (the first save of a run, or a rewrite of everything), once with one key changed
// (the usual frame in which the play state moved one step). Each waits until the flush is on disk.
#include "GameSession.h"
#include "ShotScript.h"
#include "system/MySqlLite.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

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
        store->waitForDisk();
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
        store->waitForDisk();
    }
}
BENCHMARK(BM_FlushOneKeyChanged)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The TOMATO result script (docs/shots) played from a first launch with the save on a real disk
// (the temporary folder's volume): the logic of every frame timed apart. Once with the save's disk
// work on the frame (as before its writer thread), once on the writer; the counters are the worst
// frame and the 99th percentile, in milliseconds.
class TimedPlayer : public ShotScript::Player {
public:
    explicit TimedPlayer(bool saveOnCaller)
        : folder(fs::temp_directory_path() / ("hinata-frames-" + std::to_string(::getpid()))),
          session(sessionDef(folder, saveOnCaller)) {}
    ~TimedPlayer() override { fs::remove_all(folder); }
    void down(rt::Point p) override { session.stage().pointerDown(0, p); }
    void move(rt::Point p) override { session.stage().pointerMove(0, p); }
    void up(rt::Point p) override { session.stage().pointerUp(0, p); }
    void frames(int n) override {
        for (int i = 0; i < n; ++i) {
            const auto start = std::chrono::steady_clock::now();
            session.loop().frames(1);
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    void shot(const std::string&) override {}

    fs::path folder;
    GameSession session;
    std::vector<double> frameMs;

private:
    // A first launch on an empty save folder, replayable, with the save's disk work where asked.
    static GameSessionDef sessionDef(const fs::path& folder, bool saveOnCaller) {
        fs::remove_all(folder);
        GameSessionDef def;
        def.saveFolder = folder;
        def.replayable = true;
        def.adjust = [saveOnCaller](MainDef& game) { game.saveOnCaller = saveOnCaller; };
        return def;
    }
};

// Each frame's cost is its least over the plays, so a frame that another program's work happened
// to stretch once does not count; the frames that wait for the disk wait in every play.
void BM_TomatoResultScriptFrames(benchmark::State& state) {
    const ShotScript script = ShotScript::load(fs::path(HINATA_SHOTS) / "tomato_result.txt");
    std::vector<double> least;
    double rawWorst = 0;
    for (auto _ : state) {
        TimedPlayer player(state.range(0) == 1);
        script.play(player);
        if (least.empty()) least = player.frameMs;
        for (std::size_t i = 0; i < least.size() && i < player.frameMs.size(); ++i)
            least[i] = std::min(least[i], player.frameMs[i]);
        rawWorst = std::max(rawWorst, *std::max_element(player.frameMs.begin(), player.frameMs.end()));
    }
    std::vector<double> sorted = least;
    std::sort(sorted.begin(), sorted.end());
    state.counters["worst_ms"] = sorted.back();
    state.counters["p99_ms"] = sorted[sorted.size() * 99 / 100];
    state.counters["worst_once_ms"] = rawWorst;
    state.counters["frames"] = static_cast<double>(sorted.size());
}
BENCHMARK(BM_TomatoResultScriptFrames)
    ->ArgName("on_frame")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
