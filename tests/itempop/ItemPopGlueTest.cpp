#include "pop/ItemPopGlue.h"

#include "ItemPopFixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// KAIDAN: hub 2 (no parent) leads to hub 3 (parent 2), which leads to the lock 4 (parent 3). The
// lock solved opens hubs 2 and 3 and the item view focuses hub 3.
struct LockHandOver : ::testing::Test {
    ItemPopFixture f{37};
    LockHandOver() {
        f.addView("KAIDAN", 2, 0);
        f.addView("KAIDAN", 3, 2);
        f.addView("KAIDAN", 4, 3);
    }
    void focus(int no) {
        f.pop().popOpen("KAIDAN", no, "focus");
        f.settle();
    }
};

} // namespace

TEST_F(LockHandOver, ASolvedLockOpensItsHubsAndTheHubIsFocused) {
    focus(2);
    focus(3);
    focus(4);
    FixtureView& lock = *f.view("KAIDAN", 4);
    EXPECT_EQ(f.pop().checkFlg(), 0);
    EXPECT_EQ(f.view("KAIDAN", 3)->gimicClears, 0);
    lock.gimicClearFlg = 1;
    const int opens3 = f.view("KAIDAN", 3)->opens;
    EXPECT_EQ(f.pop().checkFlg(), 0);
    EXPECT_EQ(f.view("KAIDAN", 2)->gimicClears, 1);
    EXPECT_EQ(f.view("KAIDAN", 3)->gimicClears, 1);
    EXPECT_EQ(lock.gimicClearFlg, 0);
    EXPECT_FALSE(lock.visible());
    EXPECT_TRUE(f.view("KAIDAN", 3)->visible());
    EXPECT_EQ(f.view("KAIDAN", 3)->opens, opens3 + 1); // a forward focus: open() runs
    f.pop().checkFlg();
    EXPECT_EQ(f.view("KAIDAN", 3)->gimicClears, 1); // once per report
}

TEST(ItemPopGlue, NoStageNoNumber) {
    ItemPopFixture f;
    EXPECT_EQ(ItemPopGlue::checkFlg(f.pop()), 0); // nothing shown yet
    f.pop().popOpen("TOMATO", 1, "open");
    EXPECT_EQ(ItemPopGlue::checkFlg(f.pop()), 0);
}

TEST(ItemPopGlue, MushiSumsTheInsectsOfBuiltViews) {
    ItemPopFixture f{36};
    f.addView("MUSHI", 2, 0);
    f.addView("MUSHI", 4, 0);
    f.pop().popOpen("MUSHI", 2, "focus");
    f.pop().popOpen("MUSHI", 4, "focus");
    f.view("MUSHI", 2)->stageDentatuFlg = 1;
    f.view("MUSHI", 4)->stageDentatuFlg = 1;
    EXPECT_EQ(ItemPopGlue::checkFlg(f.pop()), 2);
}
