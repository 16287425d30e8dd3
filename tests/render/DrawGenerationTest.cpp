/*
 * Tests the counter that tells whether the drawn picture may have changed. A small scene is drawn,
 * changed and drawn again: the counter must have grown, the pixels must differ, and they must
 * equal those of a new scene given the same change. Further tests check that setting equal values
 * leaves the counter alone and that the visible area of the stage moves it. The counter is shared
 * by all nodes, so a test reads it after its setup and compares only from there.
 */
#include "runtime/Clip.h"
#include "runtime/Picture.h"
#include "runtime/Renderer.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr rt::Color kRed = rt::Color::rgb(0xFF0000);
constexpr rt::Color kGreen = rt::Color::rgb(0x00FF00);
constexpr rt::Color kBlue = rt::Color::rgb(0x0000FF);
constexpr rt::Color kBlack = rt::Color::rgb(0x000000);

std::shared_ptr<rt::Shape> shapeOf(rt::Primitive p) {
    return std::make_shared<rt::Shape>(std::vector<rt::Primitive>{std::move(p)});
}

std::shared_ptr<const rt::Bitmap> plain(int w, int h, rt::Color c) {
    auto bitmap = std::make_shared<rt::Bitmap>(w, h);
    bitmap->fill(c);
    return bitmap;
}

// A small tree of every kind of drawing; the box and the picture overlap, the mask does not cover all
// of what it masks.
struct Scene {
    Scene() {
        root->addChild(box);
        picture->setPosition({20, 5});
        root->addChild(picture);
        rt::TextFieldDef def;
        def.width = 24;
        def.height = 20;
        def.format.size = 14;
        text = std::make_shared<rt::TextField>(def);
        text->setText("あ");
        text->setPosition({2, 30});
        root->addChild(text);
        // Frames are counted from 1: the first shows the green look, the second the black one. The
        // stop holds the clip on its first frame; if it played on, the loop frames of the test for
        // equal values would switch the look and move the count.
        auto timeline = std::make_shared<rt::Timeline>();
        timeline->frames = 2;
        timeline->looks = {0, 1};
        timeline->stops = {1};
        clip->setLooks({shapeOf(rt::Primitive::rect({0, 0, 12, 12}, kGreen)),
                        shapeOf(rt::Primitive::rect({0, 0, 12, 12}, kBlack))});
        clip->setTimeline(timeline);
        clip->setPosition({34, 34});
        root->addChild(clip);
        group->setPosition({30, 50});
        group->addChild(inner);
        root->addChild(group);
        root->addChild(mask);
        // The group's ellipse covers x 30 to 42 and the mask only 30 to 38, so its right part is
        // cut off. Removing the mask or moving it to the left by 4 therefore changes pixels.
        group->setMask(mask->handle());
    }

    // Starts from a new image filled with the background and a new renderer, so whatever carries
    // over from one drawing to the next lives in the nodes themselves.
    rt::Bitmap draw() const {
        rt::Bitmap image(64, 64);
        image.fill(rt::Renderer::kBackground);
        rt::Renderer().draw(*root, {0, 0}, image);
        return image;
    }

    std::shared_ptr<rt::Node> root = std::make_shared<rt::Node>();
    std::shared_ptr<rt::Shape> box = shapeOf(rt::Primitive::rect({5, 5, 20, 20}, kRed));
    std::shared_ptr<rt::Picture> picture = std::make_shared<rt::Picture>(plain(8, 8, kBlue), "BLUE_BMP");
    std::shared_ptr<rt::TextField> text;
    std::shared_ptr<rt::Clip> clip = std::make_shared<rt::Clip>();
    std::shared_ptr<rt::Node> group = std::make_shared<rt::Node>();
    std::shared_ptr<rt::Shape> inner = shapeOf(rt::Primitive::ellipse({0, 0, 12, 12}, kBlue));
    std::shared_ptr<rt::Shape> mask = shapeOf(rt::Primitive::rect({30, 50, 8, 14}, kBlack));
};

// Every kind of change that alters the picture moves the count, and the tree drawn after it (its
// shapes' edges kept from the first drawing) looks exactly as the same tree drawn for the first time.
TEST(DrawGeneration, EveryVisibleChangeMovesTheCount) {
    struct Case {
        const char* name;
        // Run twice per case, on a scene already drawn and on a new one, so it must do the same
        // each time and touch nothing but the scene it is given.
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"x", [](Scene& s) { s.box->setX(3); }},
        {"y", [](Scene& s) { s.box->setY(-2); }},
        {"scale", [](Scene& s) { s.box->setScale(0.5); }},
        {"rotation", [](Scene& s) { s.box->setRotation(30); }},
        {"opacity", [](Scene& s) { s.box->setAlpha(0.5); }},
        {"hidden", [](Scene& s) { s.box->setVisible(false); }},
        {"colours", [](Scene& s) { s.box->setColorTransform(rt::ColorTransform::lightness(0.5)); }},
        {"set by a track", [](Scene& s) { s.box->setByTimeline(rt::NodeProperty::X, 9); }},
        {"a parent moved", [](Scene& s) { s.group->setY(44); }},
        {"a child removed", [](Scene& s) { s.root->removeChild(*s.picture); }},
        {"a child added",
         [](Scene& s) {
             // Lands at (32, 52) in the scene, inside the mask and on top of the blue ellipse.
             // Outside the mask it would not be seen, and the case would fail.
             s.group->addChild(shapeOf(rt::Primitive::rect({2, 2, 4, 4}, kRed)));
         }},
        {"children emptied", [](Scene& s) { s.group->removeChildren(); }},
        {"children reordered", [](Scene& s) { s.root->setChildIndex(*s.box, 1); }},
        {"primitives replaced",
         [](Scene& s) {
             // The ellipse has the bounds and colour of the old rectangle, so only the corners
             // change. Edges kept from the first drawing would show here.
             s.box->setPrimitives({rt::Primitive::ellipse({5, 5, 20, 20}, kRed)});
         }},
        {"primitive added",
         [](Scene& s) {
             s.box->addPrimitive(rt::Primitive::rect({0, 0, 4, 4}, kBlack));
         }},
        {"label",
         [](Scene& s) {
             s.box->setLabel({"あ", 12, kBlack});
         }},
        {"bitmap", [](Scene& s) { s.picture->setBitmap(plain(8, 8, kGreen)); }},
        {"text", [](Scene& s) { s.text->setText("い"); }},
        {"text box", [](Scene& s) { s.text->setSize(6, 20); }},
        {"clip frame", [](Scene& s) { s.clip->showFrame(2); }},
        {"clip looks",
         [](Scene& s) {
             s.clip->setLooks({shapeOf(rt::Primitive::rect({0, 0, 12, 12}, kRed))});
         }},
        {"mask set", [](Scene& s) { s.box->setMask(s.mask->handle()); }},
        {"mask removed", [](Scene& s) { s.group->setMask({}); }},
        {"mask moved", [](Scene& s) { s.mask->setX(-4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        const rt::Bitmap before = scene.draw();
        // Read after the first drawing and right before the change, since building the scene moves
        // the count too.
        const std::uint64_t count = rt::Node::drawGeneration();
        c.change(scene);
        EXPECT_GT(rt::Node::drawGeneration(), count);
        const rt::Bitmap after = scene.draw();
        EXPECT_NE(after, before) << "the change is not visible: the case tests nothing";
        // Built only after the counts were compared, because its own construction would move the
        // count and hide a change that failed to.
        Scene fresh;
        c.change(fresh);
        EXPECT_EQ(after, fresh.draw()) << "drawn again, the tree looks other than drawn anew";
    }
}

// The window skips frames on this: setting what is already there, and ticks of a clip whose frames
// all look the same, leave the count where it was.
TEST(DrawGeneration, ChangesToTheSameValueKeepTheCount) {
    rt::Loop loop;
    auto stage = std::make_shared<rt::Stage>(loop);
    Scene scene;
    stage->addChild(scene.root);
    // Four frames with the same look and no stop: the clip keeps playing without ever looking
    // different.
    auto timeline = std::make_shared<rt::Timeline>();
    timeline->frames = 4;
    timeline->looks = {0, 0, 0, 0};
    auto idle = std::make_shared<rt::Clip>();
    idle->setLooks({shapeOf(rt::Primitive::rect({0, 0, 4, 4}, kRed))});
    idle->setTimeline(timeline);
    stage->addChild(idle);
    // Everything after this line must be without effect on the picture. The setters repeat the
    // values in place, such as position (0, 0), opacity 1 and an empty label.
    const std::uint64_t count = rt::Node::drawGeneration();
    scene.box->setPosition({0, 0});
    scene.box->setAlpha(1);
    scene.box->setVisible(true);
    scene.box->setColorTransform({});
    scene.text->setText("あ");
    scene.clip->showFrame(1);
    scene.box->setLabel({});
    stage->setVisibleSize(stage->visibleArea().width, stage->visibleArea().height);
    // Six ticks are more than the clip's four frames, so the jump from its end back to the start
    // is covered as well.
    loop.frames(6);
    // Without this check a clip that had stopped would pass too, and the unchanged count would say
    // nothing about playing.
    ASSERT_TRUE(idle->isPlaying());
    EXPECT_EQ(rt::Node::drawGeneration(), count);
}

TEST(DrawGeneration, TheStageVisibleAreaMovesTheCount) {
    rt::Loop loop;
    auto stage = std::make_shared<rt::Stage>(loop);
    const std::uint64_t count = rt::Node::drawGeneration();
    // Nothing is drawn here: the setter alone has to move the count.
    stage->setVisibleSize(640, 1000);
    EXPECT_GT(rt::Node::drawGeneration(), count);
}

} // namespace
