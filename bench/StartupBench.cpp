// Start-up to the title: starting the game on a save folder, as the programs do (GameSession), and
// running frames until the title scene has started, as the game does when it launches. Measured once
// on an empty folder (the first launch, which creates the save database) and once on the save that
// launch left (every later launch). Only the work counts: the frames run on the virtual clock, without
// waiting. Closing the game (which waits for the save's writer) and making and removing the folder
// are not counted.
#include "BenchSession.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kMaxFrames = 24 * 10; // the title starts on frame 11

void BM_StartupToTitleFirstLaunch(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<BenchSession>();
        state.ResumeTiming();
        bench->launch();
        bench->untilScene("TitleScene", kMaxFrames);
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToTitleFirstLaunch)->Unit(benchmark::kMillisecond);

void BM_StartupToTitleLaterLaunch(benchmark::State& state) {
    BenchSession bench;
    bench.launch();
    bench.untilScene("TitleScene", kMaxFrames);
    for (auto _ : state) {
        state.PauseTiming();
        bench.close();
        state.ResumeTiming();
        bench.launch();
        bench.untilScene("TitleScene", kMaxFrames);
    }
}
BENCHMARK(BM_StartupToTitleLaterLaunch)->Unit(benchmark::kMillisecond);

} // namespace
