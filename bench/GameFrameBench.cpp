// Cost of one frame of stage 1 (TOMATO) in its puzzle step, the whole game running headless: the
// logic of one frame tick (every clip, the scene's frame step with the stage clip and the item view)
// and the render of the visible area, measured apart.
#include "GameScene.h"
#include "Main.h"
#include "lib/Pro.h"
#include "platform/FakeHttpClient.h"
#include "runtime/NullAudio.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"
#include "system/SceneController.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <stdexcept>
#include <stdlib.h>

namespace {

namespace fs = std::filesystem;

// The game on the virtual clock, played from the title into TOMATO's puzzle step.
class PuzzleGame {
public:
    PuzzleGame() : folder(makeFolder()), stage(std::make_shared<rt::Stage>(loop)), http(loop) {
        MainDef def;
        def.loop = &loop;
        def.stage = stage.get();
        def.http = &http;
        def.audio = &audio;
        def.storageFolder = folder / "data";
        game = std::make_shared<Main>(std::move(def));
        stage->addChild(game);
        until([&] { return game->sceneController->getStartSceneClass() == "TitleScene"; });
        game->pro->setSelectStageNo(1);
        game->sceneController->toScene("GameScene");
        until([&] { return game->sceneController->getStartSceneClass() == "GameScene"; });
        auto& scene = dynamic_cast<GameScene&>(*game->childByName("GameScene"));
        // Tap through the opening dialogue and the first talk until the puzzle waits for the player.
        until([&] {
            if (scene.getStageStat() == GameScene::STEP_NAZOTOKI &&
                scene.getLogTxt().find("どこにある") != std::string::npos)
                return true;
            stage->pointerDown(0, {320, 560});
            loop.frames(1);
            stage->pointerUp(0, {320, 560});
            return false;
        });
        loop.frames(48); // the black fade is over
        if (scene.getStageStat() != GameScene::STEP_NAZOTOKI) throw std::runtime_error("not in the puzzle");
    }
    ~PuzzleGame() {
        stage->removeChildren();
        game.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    void until(const std::function<bool()>& done) {
        for (int i = 0; i < 24 * 120; ++i) {
            if (done()) return;
            loop.frames(1);
        }
        throw std::runtime_error("the game never reached the puzzle");
    }

    static fs::path makeFolder() {
        std::string pattern = (fs::temp_directory_path() / "hinata-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a save folder");
        return pattern;
    }

    fs::path folder;
    rt::Loop loop{24};
    std::shared_ptr<rt::Stage> stage;
    platform::FakeHttpClient http;
    rt::NullAudio audio;
    std::shared_ptr<Main> game;
};

void BM_PuzzleFrameLogic(benchmark::State& state) {
    PuzzleGame game;
    for (auto _ : state)
        game.loop.frames(1);
}
BENCHMARK(BM_PuzzleFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_PuzzleFrameRender(benchmark::State& state) {
    PuzzleGame game;
    const rt::Renderer renderer;
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.render(*game.stage));
}
BENCHMARK(BM_PuzzleFrameRender)->Unit(benchmark::kMillisecond);

} // namespace
