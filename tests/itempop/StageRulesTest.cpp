#include "lib/StageRules.h"

#include "Tables.h"
#include "harness/Harness.h"
#include "pop/ItemPopRules.h"
#include "runtime/Registry.h"

#include <gtest/gtest.h>
#include <string>

// A stage without a row follows the shared code's defaults.
TEST(StageRules, AStageWithoutARowHasTheDefaults) {
    for (const char* tag : {"TOMATO", "", "yoyo", "NOSUCH"}) {
        SCOPED_TRACE(tag);
        const StageRules::Row& row = StageRules::of(tag);
        EXPECT_EQ(row.openingGain, 0);
        EXPECT_FALSE(row.stepsInClosingDialogue);
        EXPECT_FALSE(row.delayChangeIsSceneChange);
        EXPECT_STREQ(row.scenarioBgm, "BGM_SCENARIO");
        EXPECT_EQ(row.takeBackTalk, nullptr);
        EXPECT_EQ(row.dragScale, 0);
    }
}

// The item given as the opening's black lifts is the one the item view shows nothing for, and no
// other item of that stage is.
TEST(StageRules, TheOpeningGainIsTheItemViewsSilentGain) {
    struct Case {
        const char* tag;
        int item;
        bool silent;
    } const cases[] = {{"YOYO", 1, true},    {"YOYO", 2, false},   {"TAKARA", 2, true},
                       {"TAKARA", 1, false}, {"TOMATO", 0, false}, {"TOMATO", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.item));
        EXPECT_EQ(ItemPopRules::silentGain(c.tag, c.item), c.silent);
        EXPECT_EQ(StageRules::of(c.tag).openingGain == c.item && c.item > 0, c.silent);
    }
}

// Every stage of the table plays from a definition of its own, which holds its rules: no stage is
// left to the defaults for want of its file.
TEST(StageRules, EveryStageOfTheTableHasItsOwnDefinition) {
    Harness h;
    Tables& tables = *h.game()._tables;
    ASSERT_EQ(tables.getStageNum(), 40);
    for (int no = 1; no <= tables.getStageNum(); ++no) {
        SCOPED_TRACE(tables.getStageTag(no));
        EXPECT_TRUE(h.game().registry().has("STAGE_" + tables.getStageTag(no)));
    }
}
