/*
 * Drives the TOMATO zoom view through the item view with real taps and drags, and checks the
 * faucet's frame, the sounds and the solved state. The fixture opens the view and lets it settle
 * before each test, so every test starts with the tap closed. A tap on the view turns the water
 * on, and a drop counts only while it runs and only in the hit area. What a drop achieved is read
 * from the item view's flags.
 */
#include "kakudaiItem/TOMATO_KAKUDAI_1_MC.h"

#include "ItemPopFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct Tomato : ::testing::Test {
    ItemPopFixture f{1};
    Tomato() {
        f.pop().popOpen("TOMATO", 1, "focus");
        f.settle();
    }
    TOMATO_KAKUDAI_1_MC& view() {
        return dynamic_cast<TOMATO_KAKUDAI_1_MC&>(f.h().at("_itemPop/_dialogMC/TOMATO_KAKUDAI_1_MC"));
    }
    rt::Point underWater() { return f.centreOf(*view().childByName("_itemHitAreaMC")); }
    void turnTap() { f.tapAt(f.centreOf(view())); }
    // Counts over the whole audio log, so the number only grows and also includes sounds from
    // opening the view.
    int started(const std::string& sound) {
        const auto lines = f.h().audio();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find("start") != std::string::npos && l.find(sound) != std::string::npos;
        }));
    }
};

} // namespace

TEST_F(Tomato, TheFaucetTurnsOnAndTheTomatoUnderTheWaterBecomesItemTwoAndSolves) {
    EXPECT_EQ(view().currentFrame(), TOMATO_KAKUDAI_1_MC::FRAME_CLOSED);
    EXPECT_EQ(started("SE_TAP"), 1); // the view was shown
    turnTap();
    EXPECT_EQ(view().currentFrame(), TOMATO_KAKUDAI_1_MC::FRAME_RUNNING);
    EXPECT_EQ(started("SE_JAGUCHI"), 1);
    EXPECT_EQ(started("SE_MIZU"), 1);
    EXPECT_TRUE(f.pop().hitTestMC(f.dragged("TOMATO", 1, underWater())));
    EXPECT_EQ(started("SE_WASH"), 1);
    EXPECT_EQ(f.pop().itemUwagakiFlg, 1);
    EXPECT_EQ(f.pop().itemUwagakiNo, 2);
    EXPECT_EQ(f.pop().clearDentatuFlg, 1);
    // The solved flag is expected on the item view alone; on the zoom view it must read 0 by now.
    EXPECT_EQ(view().clearDentatuFlg, 0);
    EXPECT_EQ(view().tomatoWashFlg, 1);
    turnTap(); // after the wash the faucet stays as it is
    EXPECT_EQ(view().currentFrame(), TOMATO_KAKUDAI_1_MC::FRAME_RUNNING);
}

TEST_F(Tomato, ADropWithTheTapClosedGoesBack) {
    EXPECT_FALSE(f.pop().hitTestMC(f.dragged("TOMATO", 1, underWater())));
    EXPECT_EQ(f.pop().clearDentatuFlg, 0);
    EXPECT_EQ(f.pop().itemUwagakiFlg, 0);
}

TEST_F(Tomato, ADropBesideTheWaterGoesBack) {
    turnTap();
    // The water runs here, so only the position, 150 points off in y, can make the drop fail.
    EXPECT_FALSE(f.pop().hitTestMC(f.dragged("TOMATO", 1, {underWater().x, underWater().y - 150})));
}

// Closing keeps frame 2 and stops the water; the next forward entry shows the faucet closed.
TEST_F(Tomato, ClosingStopsTheWaterAndTheNextEntryShowsTheTapClosed) {
    turnTap();
    const auto before = f.h().audio().size();
    f.press("_closeBtn");
    EXPECT_EQ(view().currentFrame(), TOMATO_KAKUDAI_1_MC::FRAME_RUNNING);
    const auto lines = f.h().audio();
    EXPECT_TRUE(std::any_of(lines.begin() + static_cast<long>(before), lines.end(),
                            [](const std::string& l) { return l.find("stop") != std::string::npos; }));
    // The item view closes over several frames, so play_loop is run by hand until its state is 0;
    // 48 bounds the wait.
    ASSERT_TRUE(f.h().until(
        [&] {
            f.pop().play_loop();
            return f.pop().getStat() == 0;
        },
        48));
    f.pop().popOpen("TOMATO", 1, "focus");
    f.settle();
    EXPECT_EQ(view().currentFrame(), TOMATO_KAKUDAI_1_MC::FRAME_CLOSED);
    // Still the one start from the first tap: reopening must not start the water again.
    EXPECT_EQ(started("SE_MIZU"), 1);
}
