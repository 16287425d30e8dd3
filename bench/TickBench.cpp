// Tick cost of a busy scene: 2,000 nodes of which 200 are playing clips with tracks on their children.
#include "runtime/Clip.h"
#include "runtime/Loop.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kGroups = 20;        // plain containers under the stage
constexpr int kClipsPerGroup = 10; // 200 playing clips
constexpr int kShapesPerClip = 9;  // 20 + 200 + 1,800 = 2,020 nodes

// buildScene calls this once and hands the result to all 200 clips, so they share one immutable
// timeline. The track names must match the names buildScene gives the shapes: "_part0" and
// "_part1" are the first two of nine, and the other seven have no track.
std::shared_ptr<const rt::Timeline> walkCycle() {
    rt::Timeline t;
    t.frames = 24;
    t.labels = {{"walk", 1}};
    t.cues = {{12, "step"}};
    t.tracks = {{"_part0", rt::NodeProperty::X, {{1, 0}, {12, 40}, {24, 0}}},
                {"_part1", rt::NodeProperty::Alpha, {{1, 1}, {24, 0}}}};
    return std::make_shared<const rt::Timeline>(std::move(t));
}

// Each clip's handler keeps a reference to `cues`, so the counter must stay valid for as long as
// the loop runs frames.
void buildScene(rt::Stage& stage, int& cues) {
    const auto timeline = walkCycle();
    for (int g = 0; g < kGroups; ++g) {
        auto group = std::make_shared<rt::Node>();
        stage.addChild(group);
        for (int c = 0; c < kClipsPerGroup; ++c) {
            auto clip = std::make_shared<rt::Clip>();
            for (int s = 0; s < kShapesPerClip; ++s) {
                auto part = std::make_shared<rt::Shape>(
                    std::vector{rt::Primitive::rect({0, 0, 10, 10}, rt::Color::rgb(0x336699))});
                part->setName("_part" + std::to_string(s));
                clip->addChild(part);
            }
            clip->setTimeline(timeline);
            clip->onCue([&cues](const std::string&) { ++cues; });
            group->addChild(clip);
        }
    }
}

// The scene is built before the measured loop, so the time covers only `loop.frames(1)`, one frame
// per iteration.
void BM_TickOf2000NodesWith200PlayingClips(benchmark::State& state) {
    rt::Loop loop(24);
    auto stage = std::make_shared<rt::Stage>(loop);
    int cues = 0;
    buildScene(*stage, cues);
    for (auto _ : state)
        loop.frames(1);
    // Makes the counter's final value count as used, so the optimiser cannot treat the handlers'
    // increments as dead work.
    benchmark::DoNotOptimize(cues);
}
BENCHMARK(BM_TickOf2000NodesWith200PlayingClips)->Unit(benchmark::kMicrosecond);

} // namespace
