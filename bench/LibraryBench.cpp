// Library load as the game does it once at start-up: the build's pack of assets/library and the picture
// list, checked against the files; and making the game scene from the loaded library, which decodes
// what it draws the first time.
#include "runtime/Library.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LibraryLoad(benchmark::State& state) {
    rt::LibraryDef def;
    def.packFile = HINATA_LIBRARY_PACK;
    for (auto _ : state) {
        auto library = rt::Library::load(def);
        benchmark::DoNotOptimize(library);
    }
}
BENCHMARK(BM_LibraryLoad)->Unit(benchmark::kMillisecond);

void BM_LibraryCreateGameScene(benchmark::State& state) {
    rt::LibraryDef def;
    def.packFile = HINATA_LIBRARY_PACK;
    const auto library = rt::Library::load(def);
    for (auto _ : state)
        benchmark::DoNotOptimize(library.create("GameScene"));
}
BENCHMARK(BM_LibraryCreateGameScene)->Unit(benchmark::kMicrosecond);

} // namespace
