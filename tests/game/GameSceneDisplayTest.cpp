#include "StagePlayer.h"

#include "lib/Pro.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The game scene's controls keep to the visible area on every display: a taller phone shows up to 75
// points above the layout, and the item bar and the buttons move up into that margin. Nothing the
// scene lays over everything (its band) may hide them there.
bool inside(const rt::Rect& box, const rt::Rect& area) {
    return box.width > 0 && box.height > 0 && box.x >= area.x && box.y >= area.y &&
           box.x + box.width <= area.x + area.width && box.y + box.height <= area.y + area.height;
}

// The pixels of the visible area's picture inside `box` (stage points) differ between the two.
bool differIn(const rt::Bitmap& a, const rt::Bitmap& b, const rt::Rect& box, const rt::Rect& area) {
    for (int y = static_cast<int>(box.y - area.y); y < static_cast<int>(box.y + box.height - area.y); ++y)
        for (int x = static_cast<int>(box.x - area.x); x < static_cast<int>(box.x + box.width - area.x); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return true;
    return false;
}

TEST(GameSceneDisplay, ControlsStayInTheVisibleAreaAndUnderNoBand) {
    struct Case {
        int screenHeight; // of a screen 640 wide
        double top;       // the visible area's top edge, in stage points
    } const cases[] = {{1120, 0}, {1270, -75}, {1400, -75}};
    const char* const controls[] = {
        "_menuBtn",           "_logBtn",           "_charSelectBtn", "_hintBtn", "_headerMC/_item1MC",
        "_headerMC/_item3MC", "_headerMC/_item5MC"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        HarnessDef def;
        def.screenHeight = c.screenHeight;
        Harness h(def);
        Player p(h);
        ASSERT_TRUE(p.reach("TitleScene"));
        h.game().pro->setSelectStageNo(1);
        h.game().pro->setStageClearFlg(); // the first-play tutorial over: all four buttons in their places
        h.game().sceneController->toScene("GameScene");
        ASSERT_TRUE(p.reach("GameScene"));
        p.playToPuzzle();
        h.frames(24); // the item bar and the hint button settle in

        const rt::Rect area = h.stage().visibleArea();
        EXPECT_EQ(area.y, c.top);
        rt::Node& band = h.at("GameScene/_obiMC");
        const rt::Bitmap withBand = h.screenshot();
        band.setVisible(false);
        const rt::Bitmap withoutBand = h.screenshot();
        band.setVisible(true);
        for (const char* name : controls) {
            SCOPED_TRACE(name);
            const std::string path = std::string("GameScene/") + name;
            EXPECT_TRUE(h.shown(path));
            const rt::Rect box = h.at(path).boundsIn(nullptr);
            EXPECT_TRUE(inside(box, area))
                << box.x << ", " << box.y << ", " << box.width << " x " << box.height;
            EXPECT_FALSE(differIn(withBand, withoutBand, box, area));
        }
    }
}

} // namespace
