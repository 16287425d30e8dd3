// Render cost of one full frame of the tallest visible area (640 x 1270) holding a busy tree: about
// 2,000 nodes of every kind of drawing, under rotations, opacity, colour transforms and a mask.
#include "runtime/Renderer.h"

#include "runtime/Picture.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

#include <benchmark/benchmark.h>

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

} // namespace
