// Writing a screenshot as a PNG file, as game_shot, the window's screenshot key and the tests do: the
// title screen of the examples, read once, written again and again to a temporary folder.
#include "runtime/Png.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

void BM_PngWriteScreenshot(benchmark::State& state) {
    const rt::Bitmap shot = rt::Png::read(std::string(HINATA_SHOTS) + "/title.png");
    const auto path = std::filesystem::temp_directory_path() / "hinata-bench-shot.png";
    for (auto _ : state)
        rt::Png::write(shot, path);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_PngWriteScreenshot)->Unit(benchmark::kMillisecond);

} // namespace
