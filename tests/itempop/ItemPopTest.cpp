/*
 * Exercises the item view in two groups: moving between zoom views of a test tag, and showing
 * items of real stages. A view raises a request, the next step carries it into the item view's
 * public flags, and the test then plays the game scene by reading the flag and calling popOpen.
 * Tests settle after opening, because buttons and visibility are checked at rest.
 */
#include "pop/ItemPop.h"

#include "ItemPopFixture.h"
#include "Tables.h"
#include "mc/ItemMC.h"
#include "runtime/Picture.h"
#include "runtime/TextField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// Fixtures --------------------------------------------------------------------------------------------

namespace {

constexpr const char* TAG = ItemPopFixture::TEST_TAG;

// A hub (view 1, no parent) with a child (view 2, parent 1); view 3 has no class.
struct Navigation : ::testing::Test {
    // View 3 is left unregistered on purpose; tests use it for the picture fallback and for
    // commands that find no view.
    ItemPopFixture f;
    Navigation() {
        f.addView(TAG, 1, 0);
        f.addView(TAG, 2, 1);
    }
    void focus(int no) {
        f.pop().popOpen(TAG, no, "focus");
        f.settle();
    }
    // What the game scene does with an open request of the shown view.
    void followOpenRequest() {
        // The request sits on the view until a step copies it to the item view.
        f.step();
        // Reads and clears in one go, so the same request is not followed twice.
        const int no = std::exchange(f.pop().kakudaideOpenFlg, 0);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_GT(no, 0);
        focus(no);
    }
    // The cast is to a reference, so a node of another type throws instead of giving null.
    ItemMC& item() { return dynamic_cast<ItemMC&>(f.h().at("_itemPop/_dialogMC/_itemAnimMC/_itemMC")); }
};

// Searches the whole log since the harness started, by substring, so a longer sound name
// containing this one matches too.
bool countsSound(const Harness& h, const std::string& name) {
    const auto lines = h.audio();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(name) != std::string::npos; });
}

} // namespace

// Navigation --------------------------------------------------------------------------------------------

TEST_F(Navigation, AViewWithoutParentShowsCloseOnly) {
    focus(1);
    EXPECT_TRUE(f.view(TAG, 1)->visible());
    EXPECT_EQ(f.view(TAG, 1)->opens, 1);
    EXPECT_TRUE(f.shown("_closeBtn"));
    EXPECT_FALSE(f.shown("_kakudaiBackBtn"));
    f.tapAt({320, 150}); // the background, outside the dialog panel // the background does what the visible
                         // button does: close
    EXPECT_EQ(f.pop().popCloseFlg, 1);
    EXPECT_EQ(f.view(TAG, 1)->closes, 1);
}

TEST_F(Navigation, AChildShowsBackAndTheParentReachedByBackIsNotOpenedAgain) {
    focus(1);
    f.view(TAG, 1)->raiseKakudai(2);
    followOpenRequest();
    EXPECT_TRUE(f.view(TAG, 2)->visible());
    EXPECT_FALSE(f.view(TAG, 1)->visible());
    EXPECT_TRUE(f.shown("_kakudaiBackBtn"));
    EXPECT_FALSE(f.shown("_closeBtn"));
    f.press("_kakudaiBackBtn");
    f.step();
    EXPECT_TRUE(f.view(TAG, 1)->visible());
    EXPECT_FALSE(f.view(TAG, 2)->visible());
    // Going back shows the parent without running open(), so the count stays at 1 from the first
    // focus. A forward entry would make it 2.
    EXPECT_EQ(f.view(TAG, 1)->opens, 1);
    EXPECT_FALSE(f.shown("_kakudaiBackBtn"));
    EXPECT_TRUE(f.shown("_closeBtn"));
    EXPECT_EQ(f.pop().getStat(), 1);
}

TEST_F(Navigation, TheBackgroundLeadsBackFromAChild) {
    focus(1);
    f.view(TAG, 1)->raiseKakudai(2);
    followOpenRequest();
    f.tapAt({320, 150}); // the background, outside the dialog panel
    f.step();
    EXPECT_TRUE(f.view(TAG, 1)->visible());
    EXPECT_EQ(f.pop().popCloseFlg, 0);
}

TEST_F(Navigation, AReopenedViewIsBuiltOnceAndKeepsItsState) {
    focus(1);
    // A marker on the instance: a rebuilt view would come back without the 7.
    f.view(TAG, 1)->puzzleState = 7;
    f.press("_closeBtn");
    // The predicate calls play_loop itself because this wait bypasses step. The ASSERT keeps the
    // test from reopening a view that has not finished closing.
    ASSERT_TRUE(f.h().until(
        [&] {
            f.pop().play_loop();
            return f.pop().getStat() == 0;
        },
        48));
    focus(1);
    EXPECT_EQ(f.builds(TAG, 1), 1);
    EXPECT_EQ(f.view(TAG, 1)->puzzleState, 7);
    EXPECT_EQ(f.view(TAG, 1)->opens, 2); // every forward entry runs open()
    EXPECT_TRUE(f.view(TAG, 1)->visible());
}

TEST_F(Navigation, AZoomNumberWithoutClassShowsTheItemPicture) {
    focus(3);
    // The fallback picture is named after the tag and the zoom number, here ITEMPOPTEST and 3.
    EXPECT_EQ(item().picture()->pictureName(), "ITEM_ITEMPOPTEST_3_BMP");
    EXPECT_TRUE(f.shown("_itemAnimMC"));
    EXPECT_TRUE(f.shown("_itemNameMC"));
    EXPECT_TRUE(f.shown("_itemHitAreaMC"));
    EXPECT_FALSE(f.shown("_kakudaiBackBtn"));
    EXPECT_TRUE(f.shown("_closeBtn"));
    EXPECT_FALSE(countsSound(f.h(), "SE_TAP"));
}

// Reached from a hub, the fallback arms no back button, neither then nor after a later item: the
// background closes, since there is no view to go back to.
TEST_F(Navigation, AfterAPictureFallbackThereIsNoBackAndTheBackgroundCloses) {
    focus(1);
    f.view(TAG, 1)->raiseKakudai(3);
    followOpenRequest();
    EXPECT_FALSE(f.shown("_kakudaiBackBtn"));
    // After a real view, as in the item and talk test below, a "get" does show the back button;
    // here the fallback must have left nothing to return to.
    f.pop().popOpen(TAG, 4, "get");
    f.settle();
    EXPECT_FALSE(f.shown("_kakudaiBackBtn"));
    f.tapAt({320, 150}); // the background, outside the dialog panel
    EXPECT_EQ(f.pop().popCloseFlg, 1);
}

TEST_F(Navigation, AViewGivesAnItemAndRaisesATalk) {
    focus(1);
    f.view(TAG, 1)->raiseKakudai(2);
    followOpenRequest();
    f.view(TAG, 2)->raiseItemGet(3);
    f.view(TAG, 2)->raiseTalk(2, 1);
    // One step carries both requests over and clears them on the view, so they cannot be raised
    // again in the next frame.
    f.step();
    EXPECT_EQ(f.pop().itemGetFlg, 3);
    EXPECT_EQ(f.pop().changeStepBokuTag, "boku_talk_2_1");
    EXPECT_FALSE(f.shown("_closeBtn"));
    EXPECT_EQ(f.view(TAG, 2)->getItemGetFlg(), 0);
    EXPECT_EQ(f.view(TAG, 2)->getChangeStepBokuTag(), "");
    // The game scene shows the gain: every built view is hidden and told close; back leads to view 2.
    const int closes1 = f.view(TAG, 1)->closes;
    f.pop().popOpen(TAG, 3, "get");
    f.settle();
    EXPECT_FALSE(f.view(TAG, 2)->visible());
    EXPECT_EQ(f.view(TAG, 1)->closes, closes1 + 1);
    EXPECT_TRUE(f.shown("_itemGetMC"));
    EXPECT_TRUE(f.shown("_kakudaiBackBtn"));
    f.press("_kakudaiBackBtn");
    f.step();
    EXPECT_TRUE(f.view(TAG, 2)->visible());
    EXPECT_EQ(f.view(TAG, 2)->opens, 1);
}

// The flag is polled, so each change needs a step before the item view reports it; both directions
// are checked.
TEST_F(Navigation, TheAnimationFlagOfTheViewIsMirrored) {
    focus(1);
    f.view(TAG, 1)->setAnimFlg(1);
    f.step();
    EXPECT_EQ(f.pop().getAnimFlg(), 1);
    f.view(TAG, 1)->setAnimFlg(0);
    f.step();
    EXPECT_EQ(f.pop().getAnimFlg(), 0);
}

TEST_F(Navigation, TalkEndsAndDialogueCommandsReachTheView) {
    focus(1);
    // These calls reach the view at once, with no step in between. kaiwaEnd takes no number and
    // goes to the view shown, while kakudaiChange names its view.
    f.pop().kaiwaEnd();
    f.pop().kakudaiChange(1);
    f.pop().kakudaiChange(3); // no class: nothing to tell
    EXPECT_EQ(f.view(TAG, 1)->kaiwaEnds, 1);
    EXPECT_EQ(f.view(TAG, 1)->kakudaiChanges, 1);
}

// Items ---------------------------------------------------------------------------------------------------

TEST(ItemPop, AGetWhileClosedOpensAndAnimatesOnlyAfterTheOpening) {
    ItemPopFixture f;
    std::string called;
    // Each call appends its tag and a semicolon, so comparing with "item;" also proves that the
    // callback ran exactly once.
    f.pop().popOpen("TOMATO", 1, "get", [&](const std::string& tag) { called += tag + ";"; });
    // One loop is not enough to finish the opening, so the callback must still be waiting.
    EXPECT_TRUE(f.pop().play_loop());
    EXPECT_EQ(called, "");
    f.settle();
    EXPECT_EQ(called, "item;");
    EXPECT_TRUE(f.shown("_itemGetMC"));
    EXPECT_TRUE(f.shown("_closeBtn"));
    EXPECT_EQ(f.h().text("_itemPop/_dialogMC/_itemNameMC/_itemNameTxt"),
              f.h().game()._tables->getStageItemName(1, 1));
    EXPECT_TRUE(countsSound(f.h(), "SE_ITEM_GET"));
}

TEST(ItemPop, ASecondTapOnTheSameItemChangesNothing) {
    ItemPopFixture f;
    f.pop().popOpen("TOMATO", 1, "open");
    f.settle();
    // The log size is compared before any further step, so a sound started by the second popOpen
    // itself would show.
    const auto before = f.h().audio().size();
    f.pop().popOpen("TOMATO", 1, "open");
    EXPECT_EQ(f.pop().getAnimStat(), BasePop::STEP_END);
    EXPECT_EQ(f.h().audio().size(), before);
}

// The gain comes while the view is closed, and the state must still be 0 right after the call.
TEST(ItemPop, SilentGainsShowNothing) {
    ItemPopFixture f;
    f.pop().popOpen("YOYO", 1, "get");
    EXPECT_EQ(f.pop().getStat(), 0);
}

// With nothing open, a drop is refused and the stage number is 0, even for an item that has a
// combination rule.
TEST(ItemPop, ClosedViewTakesNoDrop) {
    ItemPopFixture f;
    EXPECT_FALSE(f.pop().hitTestMC(f.dragged("ZARIGANI", 2, {320, 550})));
    EXPECT_EQ(f.pop().checkFlg(), 0);
}
