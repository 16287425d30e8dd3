// Start-up to the title: starting the game on a save folder, as the programs do (GameSession), and
// running frames until the title scene has started, as the game does when it launches. Measured once
// on an empty folder (the first launch, which creates the save database) and once on the save that
// launch left (every later launch). Only the work counts: the frames run on the virtual clock, without
// waiting.
#include "BenchSession.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kMaxFrames = 24 * 10; // the title starts on frame 11

void BM_StartupToTitleFirstLaunch(benchmark::State& state) {
    for (auto _ : state) {
        BenchSession bench; // making and removing the folder is a small part of the cost
        bench.launch();
        bench.untilScene("TitleScene", kMaxFrames);
    }
}
BENCHMARK(BM_StartupToTitleFirstLaunch)->Unit(benchmark::kMillisecond);

void BM_StartupToTitleLaterLaunch(benchmark::State& state) {
    BenchSession bench;
    bench.launch();
    bench.untilScene("TitleScene", kMaxFrames);
    for (auto _ : state) {
        bench.launch();
        bench.untilScene("TitleScene", kMaxFrames);
    }
}
BENCHMARK(BM_StartupToTitleLaterLaunch)->Unit(benchmark::kMillisecond);

} // namespace
