// Cost of reading one fetched ad page for its title and first link, by the page's size in bytes,
// on the page that made the old reader quadratic: nothing but "<a " (a tag that never closes).
// Linear reading keeps 4 MiB within a few times 1 MiB.
#include "platform/HttpWebViewPage.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_AdPageRead(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    std::string html;
    html.reserve(bytes + 3);
    while (html.size() < bytes)
        html += "<a ";
    html.resize(bytes);
    for (auto _ : state) {
        platform::HttpWebViewPage page(html, "http://ads.test/");
        benchmark::DoNotOptimize(page.read(bytes));
        benchmark::DoNotOptimize(page.link());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AdPageRead)->Arg(1048576)->Arg(4194304)->Unit(benchmark::kMillisecond);

} // namespace
