// Cost of one frame of stage 1 (TOMATO) in its puzzle step, the whole game running headless as the
// programs run it (GameSession): the logic of one frame tick (every clip, the scene's frame step with
// the stage clip and the item view) and the render of the visible area, measured apart.
#include "BenchSession.h"
#include "GameScene.h"
#include "Main.h"
#include "lib/Pro.h"
#include "runtime/Renderer.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

constexpr int kMaxFrames = 24 * 120;

// The game on the virtual clock, played from the title into TOMATO's puzzle step.
class PuzzleGame {
public:
    PuzzleGame() : session(bench.launch()) {
        bench.untilScene("TitleScene", kMaxFrames);
        bench.game().pro->setSelectStageNo(1);
        bench.game().sceneController->toScene("GameScene");
        bench.untilScene("GameScene", kMaxFrames);
        auto& scene = dynamic_cast<GameScene&>(*session.main().childByName("GameScene"));
        // Tap through the opening dialogue and the first talk until the puzzle waits for the player.
        bench.until(
            [&] {
                if (scene.getStageStat() == GameScene::STEP_NAZOTOKI &&
                    scene.getLogTxt().find("どこにある") != std::string::npos)
                    return true;
                session.stage().pointerDown(0, {320, 560});
                session.loop().frames(1);
                session.stage().pointerUp(0, {320, 560});
                return false;
            },
            kMaxFrames, "the game never reached the puzzle");
        session.loop().frames(48); // the black fade is over
        if (scene.getStageStat() != GameScene::STEP_NAZOTOKI) throw std::runtime_error("not in the puzzle");
    }

    BenchSession bench;
    GameSession& session;
};

void BM_PuzzleFrameLogic(benchmark::State& state) {
    PuzzleGame game;
    for (auto _ : state)
        game.session.loop().frames(1);
}
BENCHMARK(BM_PuzzleFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_PuzzleFrameRender(benchmark::State& state) {
    PuzzleGame game;
    const rt::Renderer renderer;
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.render(game.session.stage()));
}
BENCHMARK(BM_PuzzleFrameRender)->Unit(benchmark::kMillisecond);

} // namespace
