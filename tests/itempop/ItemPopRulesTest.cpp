/*
 * Checks the rules for combining and tapping items by what they leave on the item view. A case
 * opens an item, lets it settle, drops or taps through the fixture, and compares the flags that
 * the game scene would act on. Every case builds its own fixture, so no flag carries over to the
 * next. The last test queries the rule tables directly.
 */
#include "pop/ItemPopRules.h"

#include "ItemPopFixture.h"
#include "mc/ItemMC.h"

#include <gtest/gtest.h>

#include <string>

// Drops on the item shown, through the item view: a dragged item over the tap area, or away from it.
TEST(ItemPopRules, CombinationsOnTheItemShown) {
    // Expected flags after the drop: remove is the item to take away, gain the one to add, uwagaki
    // the one to overwrite and uwagakiNo what it becomes. ZARIGANI 2 on 1 removes 1 and gains 3,
    // while 4 on 3 turns 3 into 5 and sets clear.
    struct Case {
        const char* name;
        const char* tag;
        int shown, dragged;
        bool over;
        bool result;
        int remove, gain, uwagaki, uwagakiNo, clear;
        const char* talk;
    };
    // Both directions of a pair are listed because the rules differ: ZARIGANI pairs work either
    // way round, KAKIGORI pairs only with the listed item shown. A talk is no accepted drop, so
    // HOSHI 6 raises its tag while the result stays false.
    const Case cases[] = {
        {"ZARIGANI 2 on 1", "ZARIGANI", 1, 2, true, true, 1, 3, 0, 0, 0, ""},
        {"ZARIGANI 1 on 2", "ZARIGANI", 2, 1, true, true, 2, 3, 0, 0, 0, ""},
        {"ZARIGANI 4 on 3 solves", "ZARIGANI", 3, 4, true, true, 0, 0, 3, 5, 1, ""},
        {"ZARIGANI 3 on 4 solves", "ZARIGANI", 4, 3, true, true, 0, 0, 4, 5, 1, ""},
        {"ZARIGANI away from the tap area", "ZARIGANI", 1, 2, false, false, 0, 0, 0, 0, 0, ""},
        {"ZARIGANI no pair", "ZARIGANI", 1, 4, true, false, 0, 0, 0, 0, 0, ""},
        {"KAKIGORI 3 on 6", "KAKIGORI", 6, 3, true, true, 6, 7, 0, 0, 0, ""},
        {"KAKIGORI 6 on 3 one way only", "KAKIGORI", 3, 6, true, false, 0, 0, 0, 0, 0, ""},
        {"KAKIGORI 5 on 7", "KAKIGORI", 7, 5, true, true, 7, 8, 0, 0, 0, ""},
        {"KAKIGORI 7 on 5 one way only", "KAKIGORI", 5, 7, true, false, 0, 0, 0, 0, 0, ""},
        {"HOSHI any item on 6 talks", "HOSHI", 6, 2, true, false, 0, 0, 0, 0, 0, "boku_talk_6_1"},
        {"HOSHI on 6 away talks not", "HOSHI", 6, 2, false, false, 0, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemPopFixture f;
        f.pop().popOpen(c.tag, c.shown, "open");
        f.settle();
        const auto& area = f.h().at("_itemPop/_dialogMC/_itemHitAreaMC");
        const rt::Point at = c.over ? f.centreOf(area) : rt::Point{320, 100};
        // No step follows: the flags must be set by the time hitTestMC returns.
        EXPECT_EQ(f.pop().hitTestMC(f.dragged(c.tag, c.dragged, at)), c.result);
        EXPECT_EQ(f.pop().itemRemoveFlg, c.remove);
        EXPECT_EQ(f.pop().itemGetFlg, c.gain);
        EXPECT_EQ(f.pop().itemUwagakiFlg, c.uwagaki);
        EXPECT_EQ(f.pop().itemUwagakiNo, c.uwagakiNo);
        EXPECT_EQ(f.pop().clearDentatuFlg, c.clear);
        EXPECT_EQ(f.pop().changeStepBokuTag, c.talk);
    }
}

TEST(ItemPopRules, TheSolutionHidesTheButtonsAndTheNextTapCloses) {
    ItemPopFixture f;
    f.pop().popOpen("ZARIGANI", 3, "open");
    f.settle();
    const auto& area = f.h().at("_itemPop/_dialogMC/_itemHitAreaMC");
    ASSERT_TRUE(f.pop().hitTestMC(f.dragged("ZARIGANI", 4, f.centreOf(area))));
    f.pop().clearDentatuFlg = 0; // the game scene resets it in the same frame
    // Stands in for the game scene, which shows item 5, the replacement the drop asked for. The
    // buttons must stay hidden although clearDentatuFlg is already back at 0.
    f.pop().popOpen("ZARIGANI", 5, "change");
    f.settle();
    EXPECT_FALSE(f.shown("_closeBtn"));
    EXPECT_FALSE(f.shown("_kakudaiBackBtn"));
    EXPECT_FALSE(f.shown("_itemHitAreaMC"));
    f.tapAt({320, 150});
    f.step();
    EXPECT_EQ(f.pop().popCloseFlg, 1);
}

TEST(ItemPopRules, ItemTaps) {
    // The same flags as for drops, without remove and clear. FRIEND 2 shows that one tap can both
    // overwrite an item (2 becomes 3) and gain another (4).
    struct Case {
        const char* name;
        const char* tag;
        int shown;
        int uwagaki, uwagakiNo, gain;
        const char* talk;
    };
    const Case cases[] = {
        {"FRIEND 2 turns into 3 and gains 4", "FRIEND", 2, 2, 3, 4, ""},
        {"KAIMONO 1 turns into 2", "KAIMONO", 1, 1, 2, 0, ""},
        {"ZARIGANI 3 talks", "ZARIGANI", 3, 0, 0, 0, "boku_talk_3_2"},
        {"TOMATO 1 does nothing", "TOMATO", 1, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemPopFixture f;
        f.pop().popOpen(c.tag, c.shown, "open");
        f.settle();
        // The press steps after touch down and after release, so the tap has been handled when the
        // flags are read.
        f.press("_itemHitAreaMC");
        EXPECT_EQ(f.pop().itemUwagakiFlg, c.uwagaki);
        EXPECT_EQ(f.pop().itemUwagakiNo, c.uwagakiNo);
        EXPECT_EQ(f.pop().itemGetFlg, c.gain);
        EXPECT_EQ(f.pop().changeStepBokuTag, c.talk);
    }
}

// Keys without an entry must answer false, null or 0 instead of failing. Item numbers count too:
// TAKARA 2 is gained silently, TAKARA 1 is not.
TEST(ItemPopRules, TablesAreKeyedByStage) {
    EXPECT_TRUE(ItemPopRules::silentGain("TAKARA", 2));
    EXPECT_FALSE(ItemPopRules::silentGain("TAKARA", 1));
    // An ASSERT, since the next line dereferences the result.
    ASSERT_NE(ItemPopRules::liveItem("HOSHI", 7), nullptr);
    EXPECT_STREQ(ItemPopRules::liveItem("HOSHI", 7)->className, "HOSHI_BIN_KAKUDAI_MC");
    EXPECT_EQ(ItemPopRules::liveItem("HOSHI", 6), nullptr);
    EXPECT_EQ(ItemPopRules::kakudaiDropReplace("TOMATO"), 2);
    EXPECT_EQ(ItemPopRules::kakudaiDropReplace("ZARIGANI"), 0);
}
