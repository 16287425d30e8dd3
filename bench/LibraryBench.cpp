// Library load: reading and checking every symbol file and the picture list of assets/library, as
// the game does once at start-up; and making the game scene from the loaded library.
#include "runtime/Library.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LibraryLoad(benchmark::State& state) {
    for (auto _ : state) {
        auto library = rt::Library::load({});
        benchmark::DoNotOptimize(library);
    }
}
BENCHMARK(BM_LibraryLoad)->Unit(benchmark::kMillisecond);

void BM_LibraryCreateGameScene(benchmark::State& state) {
    const auto library = rt::Library::load({});
    for (auto _ : state)
        benchmark::DoNotOptimize(library.create("GameScene"));
}
BENCHMARK(BM_LibraryCreateGameScene)->Unit(benchmark::kMicrosecond);

} // namespace
