// Render cost of one full frame of the tallest visible area (640 x 1270) holding a busy tree: about
// 2,000 nodes of every kind of drawing, under rotations, opacity, colour transforms and a mask; and of
// every frame of the game played by an example script.
#include "GameSession.h"
#include "ShotScript.h"
#include "runtime/Renderer.h"

#include "runtime/Picture.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

rt::Primitive primitiveOf(int i) {
    const rt::Color colour = rt::Color::rgb(0x203040u + static_cast<std::uint32_t>(i) * 0x0a1b2c);
    switch (i % 5) {
    case 0:
        return rt::Primitive::rect({0, 0, 40, 30}, colour);
    case 1:
        return rt::Primitive::roundRect({0, 0, 50, 36}, 8, colour);
    case 2:
        return rt::Primitive::ellipse({0, 0, 44, 44}, colour);
    case 3:
        return rt::Primitive::polygon({{0, 0}, {40, 10}, {20, 40}}, colour);
    default:
        return rt::Primitive::line({0, 0}, {60, 20}, colour, 4);
    }
}

std::shared_ptr<rt::Node> group(int g, const std::shared_ptr<const rt::Bitmap>& photo) {
    auto node = std::make_shared<rt::Node>();
    node->setPosition({static_cast<double>(g % 5) * 128, static_cast<double>(g / 5) * 127 - 75});
    node->setRotation(g % 3 == 0 ? 10 : 0);
    node->setAlpha(g % 4 == 0 ? 0.7 : 1);
    for (int i = 0; i < 36; ++i) {
        auto shape = std::make_shared<rt::Shape>(std::vector<rt::Primitive>{primitiveOf(g * 36 + i)});
        shape->setPosition({static_cast<double>(i % 6) * 18, static_cast<double>(i / 6) * 18});
        node->addChild(shape);
    }
    for (int i = 0; i < 2; ++i) {
        auto picture = std::make_shared<rt::Picture>(photo, "PHOTO_BMP");
        picture->setPosition({static_cast<double>(i) * 60, 60});
        picture->setRotation(i * 15);
        picture->setColorTransform(rt::ColorTransform::lightness(i ? -0.2 : 0));
        node->addChild(picture);
    }
    rt::TextFieldDef def;
    def.width = 120;
    def.height = 30;
    def.format.size = 14;
    auto field = std::make_shared<rt::TextField>(def);
    field->setText("ひなた " + std::to_string(g));
    field->setPosition({0, 96});
    node->addChild(field);
    return node;
}

std::shared_ptr<rt::Stage> busyStage(rt::Loop& loop) {
    auto stage = std::make_shared<rt::Stage>(loop);
    stage->setVisibleSize(rt::Stage::kWidth, rt::Stage::kMaxVisibleHeight);
    stage->addChild(std::make_shared<rt::Shape>(
        std::vector<rt::Primitive>{rt::Primitive::rect({0, -75, 640, 1270}, rt::Color::rgb(0xF0E8D8))}));
    auto photo = std::make_shared<rt::Bitmap>(64, 48);
    photo->fill(rt::Color::rgb(0x88AACC));
    for (int g = 0; g < 50; ++g)
        stage->addChild(group(g, photo));
    auto mask = std::make_shared<rt::Shape>(
        std::vector<rt::Primitive>{rt::Primitive::ellipse({100, 300, 440, 440}, rt::Color::rgb(0))});
    stage->addChild(mask);
    stage->childAt(10)->setMask(mask->handle());
    return stage;
}

void BM_RenderBusyFrame(benchmark::State& state) {
    rt::Loop loop;
    auto stage = busyStage(loop);
    const rt::Renderer renderer;
    benchmark::DoNotOptimize(renderer.render(*stage)); // glyphs drawn once, as after the first frame
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.render(*stage));
    int nodes = 0;
    for (const auto& g : stage->children())
        nodes += 1 + g->numChildren();
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_RenderBusyFrame)->Unit(benchmark::kMillisecond);

// Moves every group of the busy tree as a frame of play would: each one is shifted by a fraction of a
// point that differs from frame to frame, and every third one turned a little as well.
void moveGroups(rt::Stage& stage, int frame) {
    for (int g = 0; g < 50; ++g) {
        rt::Node& node = *stage.childAt(1 + g);
        const double step = (frame % 24) * 0.37 + g * 0.11;
        node.setPosition(
            {static_cast<double>(g % 5) * 128 + step, static_cast<double>(g / 5) * 127 - 75 + step / 2});
        if (g % 3 == 0) node.setRotation(10 + (frame % 24) * 1.5);
    }
}

// The busy tree with every group moved each frame: nothing drawn the frame before can be kept as it was.
void BM_RenderMovingFrame(benchmark::State& state) {
    rt::Loop loop;
    auto stage = busyStage(loop);
    const rt::Renderer renderer;
    rt::Bitmap frame(0, 0);
    renderer.render(*stage, frame); // glyphs drawn once, as after the first frame
    int n = 0;
    for (auto _ : state) {
        moveGroups(*stage, ++n);
        renderer.render(*stage, frame);
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_RenderMovingFrame)->Unit(benchmark::kMillisecond);

// A temporary save folder, removed with the object.
struct SaveFolder {
    SaveFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hinata-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a save folder");
        path = pattern;
    }
    ~SaveFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// Plays a script on a session and renders the stage after every frame, timing each render.
class FrameTimer : public ShotScript::Player {
public:
    FrameTimer(GameSession& session, std::vector<double>& frameMs) : m_session(session), m_frameMs(frameMs) {}

    void down(rt::Point p) override { m_session.stage().pointerDown(0, p); }
    void move(rt::Point p) override { m_session.stage().pointerMove(0, p); }
    void up(rt::Point p) override { m_session.stage().pointerUp(0, p); }
    void frames(int n) override {
        for (int i = 0; i < n; ++i) {
            m_session.loop().frames(1);
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(m_renderer.render(m_session.stage()));
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            m_frameMs.push_back(spent.count());
            m_totalMs += spent.count();
        }
    }
    void shot(const std::string&) override {}
    double seconds() const { return m_totalMs / 1000; }

private:
    GameSession& m_session;
    std::vector<double>& m_frameMs;
    const rt::Renderer m_renderer;
    double m_totalMs = 0;
};

// Plays the script once on a fresh save at the given screen height, rendering every frame.
void playRendering(const ShotScript& script, int screenHeight, std::vector<double>& frameMs,
                   double& seconds) {
    GameSessionDef def;
    def.replayable = true;
    def.screenHeight = screenHeight;
    const SaveFolder folder;
    def.saveFolder = folder.path;
    GameSession session(def);
    FrameTimer timer(session, frameMs);
    script.play(timer);
    seconds = timer.seconds();
}

// Render cost of every frame of the game played by an example script (TOMATO to its result view), at
// the usual screen (640 x 1120) and the tallest (640 x 1270), each frame drawn after its tick. A first
// play, not counted, draws the glyphs once, as after the first frames. The time is the sum of the
// renders; the counters give the frame times at the median, the 99th percentile and the busiest frame,
// each frame's time the least over the plays, so that a moment of load on the machine does not count.
void BM_TomatoResultScriptRender(benchmark::State& state) {
    const ShotScript script = ShotScript::load(std::string(HINATA_SHOTS) + "/tomato_result.txt");
    const int screenHeight = static_cast<int>(state.range(0));
    std::vector<double> frameMs;
    double seconds = 0;
    playRendering(script, screenHeight, frameMs, seconds);
    std::vector<double> leastMs;
    for (auto _ : state) {
        frameMs.clear();
        playRendering(script, screenHeight, frameMs, seconds);
        state.SetIterationTime(seconds);
        if (leastMs.empty()) leastMs = frameMs;
        for (std::size_t i = 0; i < std::min(leastMs.size(), frameMs.size()); ++i)
            leastMs[i] = std::min(leastMs[i], frameMs[i]);
    }
    std::sort(leastMs.begin(), leastMs.end());
    const auto at = [&](double share) {
        return leastMs[std::min(leastMs.size() - 1, static_cast<std::size_t>(share * leastMs.size()))];
    };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = leastMs.back();
    state.counters["frames"] = static_cast<double>(leastMs.size());
}
BENCHMARK(BM_TomatoResultScriptRender)
    ->Arg(1120)
    ->Arg(1270)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
