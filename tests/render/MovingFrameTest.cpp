#include "runtime/Renderer.h"

#include "runtime/Picture.h"
#include "runtime/Png.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Groups of every kind of drawing (filled and outlined shapes, a line, pictures opaque and see-through,
// re-coloured and turned, text), some half transparent, one masked, over an opaque backdrop.
std::shared_ptr<rt::Node> group(int g, const std::shared_ptr<const rt::Bitmap>& photo) {
    auto node = std::make_shared<rt::Node>();
    const rt::Color colour = rt::Color::rgb(0x305070u + static_cast<std::uint32_t>(g) * 0x1b2c0a);
    const rt::Primitive primitives[] = {
        rt::Primitive::rect({0, 0, 70, 40}, colour),
        rt::Primitive::roundRect({0, 50, 80, 50}, 12, colour),
        rt::Primitive::ellipse({90, 0, 60, 60}, colour),
        rt::Primitive::polygon({{90, 70}, {160, 90}, {110, 130}}, colour),
        rt::Primitive::line({0, 140}, {150, 170}, colour, 5),
    };
    for (const rt::Primitive& p : primitives) {
        rt::Primitive outlined = p;
        if (g % 2 && outlined.kind != rt::Primitive::Kind::Line) outlined.stroke = rt::Color::rgb(0x202020);
        node->addChild(std::make_shared<rt::Shape>(std::vector{outlined}));
    }
    for (int i = 0; i < 2; ++i) {
        auto picture = std::make_shared<rt::Picture>(photo, "PHOTO_BMP");
        picture->setPosition({170.0 + i * 40, 20.0 + i * 60});
        picture->setRotation(i * 20);
        picture->setColorTransform(rt::ColorTransform::lightness(i ? -0.3 : 0));
        node->addChild(picture);
    }
    rt::TextFieldDef def;
    def.width = 160;
    def.height = 30;
    def.format.size = 18;
    auto field = std::make_shared<rt::TextField>(def);
    field->setText("ひなた " + std::to_string(g));
    field->setPosition({0, 180});
    node->addChild(field);
    node->setAlpha(g % 3 == 0 ? 0.6 : 1);
    return node;
}

std::shared_ptr<rt::Stage> movingStage(rt::Loop& loop) {
    auto stage = std::make_shared<rt::Stage>(loop);
    stage->addChild(std::make_shared<rt::Shape>(
        std::vector{rt::Primitive::rect({0, 0, 640, 1120}, rt::Color::rgb(0xF0E8D8))}));
    auto photo = std::make_shared<rt::Bitmap>(48, 36);
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 48; ++x)
            photo->setPixel(x, y,
                            {static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 7), 160,
                             static_cast<std::uint8_t>(x < 8 ? 128 : 255)});
    for (int g = 0; g < 12; ++g)
        stage->addChild(group(g, photo));
    auto mask = std::make_shared<rt::Shape>(std::vector{rt::Primitive::ellipse({150, 400, 340, 340}, {})});
    stage->addChild(mask);
    stage->childAt(5)->setMask(mask->handle());
    return stage;
}

// Every group moved by a fraction of a point, every other one turned, as a frame of play does.
void move(rt::Stage& stage, int frame) {
    for (int g = 0; g < 12; ++g) {
        rt::Node& node = *stage.childAt(1 + g);
        const double step = frame * 0.37 + g * 0.11;
        node.setPosition({(g % 3) * 210 + step, (g / 3) * 270 + step / 2});
        if (g % 2 == 0) node.setRotation(frame * 7.5 - g);
    }
}

// The frames of a moving scene, drawn one after the other into the same picture as the window does,
// are exactly the pictures the renderer drew before it kept work between frames and drew wider.
TEST(MovingFrameTest, FramesInWhichEverythingMovesAreThePicturesOfThePlainRenderer) {
    rt::Loop loop;
    auto stage = movingStage(loop);
    const rt::Renderer renderer;
    rt::Bitmap image(0, 0);
    for (int frame = 0; frame <= 6; ++frame) {
        SCOPED_TRACE(frame);
        move(*stage, frame);
        renderer.render(*stage, image);
        if (frame % 3) continue;
        const std::filesystem::path golden =
            HINATA_TEST_DATA "/render/moving-" + std::to_string(frame) + ".png";
        if (std::getenv("HINATA_UPDATE_GOLDEN")) {
            rt::Png::write(image, golden);
            continue;
        }
        const rt::Bitmap expected = rt::Png::read(golden);
        if (image != expected) rt::Png::write(image, ::testing::TempDir() + golden.filename().string());
        EXPECT_TRUE(image == expected) << "actual image in " << ::testing::TempDir();
    }
}

} // namespace
