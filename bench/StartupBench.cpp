// Start-up to the title: constructing the application object on a save folder and running frames
// until the title scene has started, as the game does when it launches. Measured once on an empty
// folder (the first launch, which creates the save database) and once on the save that launch left
// (every later launch). Only the work counts: the frames run on the virtual clock, without waiting.
#include "Main.h"
#include "platform/FakeHttpClient.h"
#include "runtime/NullAudio.h"
#include "runtime/Stage.h"
#include "system/SceneController.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <stdlib.h>

namespace {

namespace fs = std::filesystem;

constexpr int kMaxFrames = 24 * 10; // the title starts on frame 11

// A temporary folder, removed with the object.
struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "hinata-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a save folder");
        path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

// Launches the game on `save` and returns once the title has started.
void launch(const fs::path& save) {
    rt::Loop loop{24};
    auto stage = std::make_shared<rt::Stage>(loop);
    platform::FakeHttpClient http(loop);
    rt::NullAudio audio;
    MainDef def;
    def.loop = &loop;
    def.stage = stage.get();
    def.http = &http;
    def.audio = &audio;
    def.storageFolder = save;
    auto game = std::make_shared<Main>(std::move(def));
    stage->addChild(game);
    for (int i = 0; game->sceneController->getStartSceneClass() != "TitleScene"; ++i) {
        if (i == kMaxFrames) throw std::runtime_error("the title never started");
        loop.frames(1);
    }
    stage->removeChildren();
}

void BM_StartupToTitleFirstLaunch(benchmark::State& state) {
    for (auto _ : state) {
        const Folder folder; // making and removing it is a small part of the cost
        launch(folder.path / "data");
    }
}
BENCHMARK(BM_StartupToTitleFirstLaunch)->Unit(benchmark::kMillisecond);

void BM_StartupToTitleLaterLaunch(benchmark::State& state) {
    const Folder folder;
    launch(folder.path / "data");
    for (auto _ : state)
        launch(folder.path / "data");
}
BENCHMARK(BM_StartupToTitleLaterLaunch)->Unit(benchmark::kMillisecond);

} // namespace
