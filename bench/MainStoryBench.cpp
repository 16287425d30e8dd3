// A new save played through the whole main story in one headless run: every stage started from the
// selection (the first from the title), solved by the scripted player's touches, its clear, result
// and after-story played, as the playthrough table plays them. The game runs as fast as it can.
#include "Playthrough.h"

#include "Tables.h"
#include "lib/Pro.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MainStoryFromANewSave(benchmark::State& state) {
    const auto& rows = playthroughRows();
    for (auto _ : state) {
        Harness h;
        Player p(h);
        for (const PlaythroughRow& row : rows)
            playRow(p, row, &row == &rows.front());
        int cleared = 0;
        for (int no = 1; no <= h.game()._tables->getStageNum(); ++no)
            cleared += h.game().pro->getStageStatFlg(no) >= Tables::STEP_CLEAR_TAIKI;
        if (cleared != static_cast<int>(rows.size()) || !h.find("SelectScene"))
            state.SkipWithError("the story did not end on the selection with every played stage cleared");
        state.counters["stages"] = cleared;
    }
}
BENCHMARK(BM_MainStoryFromANewSave)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
