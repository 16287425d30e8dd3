#include "kakudaiItem/KakudaiComboLock.h"
#include "kakudaiItem/KakudaiHubView.h"

#include "ItemPopFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr int OPENING_WAIT = 9; // int(fps x 0.4) from the hand-over to the opening

// Stage FRIEND's hub and its wheel lock in the item view, the game scene's part played by the test:
// it opens the view a tap asks for and runs the per-stage check every frame.
struct FriendHub : ::testing::Test {
    ItemPopFixture f{1};
    FriendHub() { focus(1); }
    void focus(int no) {
        f.pop().popOpen("FRIEND", no, "focus");
        f.settle();
    }
    rt::Node& view(int no) {
        return f.h().at("_itemPop/_dialogMC/FRIEND_KAKUDAI_" + std::to_string(no) + "_MC");
    }
    KakudaiHubView& hub() { return dynamic_cast<KakudaiHubView&>(view(1)); }
    KakudaiComboLock& lock() { return dynamic_cast<KakudaiComboLock&>(view(2)); }
    void tap(rt::Node& node) { f.tapAt(f.centreOf(node)); }
    void wheel(int i, int times) {
        for (int n = 0; n < times; ++n)
            tap(*lock().childByName("_button" + std::to_string(i) + "MC"));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            f.step();
            f.pop().checkFlg();
        }
    }
    int started(const std::string& sound) {
        const auto lines = f.h().audio();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find("start") != std::string::npos && l.find(sound) != std::string::npos;
        }));
    }
    // Opens the lock from the hub and sets its combination; the hand-over follows 5 + 9 frames later.
    void solve() {
        tap(*hub().childByName("_kagiHitAreaMC"));
        ASSERT_EQ(f.pop().kakudaideOpenFlg, 2);
        f.pop().kakudaideOpenFlg = 0;
        focus(2);
        wheel(1, 1);
        wheel(3, 1);
        wheel(4, 5);
        frames(ComboLockRow::DELAY_TIMING + ComboLockRow::WAIT_SHORT - 1);
    }
};

} // namespace

TEST_F(FriendHub, EveryForwardEntryBeforeTheSolveTalks) {
    EXPECT_EQ(f.pop().changeStepBokuTag, "boku_talk_1_1");
    EXPECT_EQ(hub().stageDentatuFlg, 1);
    EXPECT_FALSE(hub().childByName("_presentMC")->visible());
    f.pop().changeStepBokuTag = "";
    focus(1);
    EXPECT_EQ(f.pop().changeStepBokuTag, "boku_talk_1_1");
}

TEST_F(FriendHub, TheSolvedLockHandsOverAndTheBoxOpensNineFramesLaterWithTheInputLocked) {
    solve();
    EXPECT_EQ(f.pop().changeStepBokuTag, "boku_talk_1_2");
    EXPECT_EQ(f.pop().getAnimFlg(), 1); // the lock's success step
    frames(1);                          // the hand-over: the hub is shown, its lock area gone
    EXPECT_TRUE(hub().visible());
    EXPECT_FALSE(hub().childByName("_kagiHitAreaMC")->visible());
    EXPECT_EQ(hub().gimicClearFlg, 1);
    frames(OPENING_WAIT - 1);
    EXPECT_EQ(f.pop().getAnimFlg(), 1);
    EXPECT_EQ(started("SE_KAMIBAKO_OPEN"), 0);
    frames(1);
    EXPECT_EQ(started("SE_KAMIBAKO_OPEN"), 1);
    EXPECT_EQ(f.pop().getAnimFlg(), 0);
    EXPECT_EQ(hub().currentFrame(), 2);
    ASSERT_TRUE(hub().childByName("_presentMC")->visible());
    tap(*hub().childByName("_presentMC"));
    EXPECT_EQ(f.pop().itemGetFlg, 7);
    EXPECT_EQ(f.pop().clearDentatuFlg, 1); // the item and the clear in the same frame
    EXPECT_FALSE(hub().childByName("_presentMC")->visible());
}
