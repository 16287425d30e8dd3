// Pictures of the character screens that game_shot does not reach (two fingers on the relation map,
// an after-story's replay), taken through the harness and kept under docs/shots (KeptShot.h).
#include "BrowseGame.h"
#include "KeptShot.h"

#include <gtest/gtest.h>

namespace {

using T = Tables;

// The relation map pinched to its largest scale over the boy and his family.
TEST(BrowseShots, TheRelationMapZoomedIn) {
    BrowseGame g;
    ASSERT_TRUE(g.reach("TitleScene"));
    for (int charNo = 1; charNo <= 11; ++charNo)
        g.setChar(charNo, T::STEP_CHAR_LOOK);
    g.setState(2, T::STEP_CLEAR);
    g.h.game().pro->setDogaScenarioKaihoFlg(2);
    ASSERT_TRUE(g.enterIdle());
    g.openChars();
    g.tapOpen(std::string(BrowseGame::CHARS) + "_CharKankeiBtn");
    const rt::Point mid{320, 560};
    g.h.down({mid.x - 40, mid.y}, 0);
    g.h.frames(1);
    g.h.down({mid.x + 40, mid.y}, 1);
    g.h.frames(1);
    for (int step = 1; step <= 8; ++step) {
        g.h.move({mid.x - 40 - 10 * step, mid.y}, 0);
        g.h.move({mid.x + 40 + 10 * step, mid.y}, 1);
        g.h.frames(1);
    }
    g.h.up(mid, 1);
    g.h.up(mid, 0);
    g.h.frames(24);
    compareOrKeep(g.h.screenshot(), "chars_map_zoom");
}

// The game scene's stage page in KINGYO's after-story: its two people and, below, the one of the
// after-story.
TEST(BrowseShots, TheStagePageOfTwoPlusOne) {
    BrowseGame g;
    ASSERT_TRUE(g.reach("TitleScene"));
    for (int charNo : {8, 9})
        g.setChar(charNo, T::STEP_CHAR_KAIHO);
    ASSERT_TRUE(g.enterStage(8, true));
    g.openGameChars();
    compareOrKeep(g.h.screenshot(), "chars_stage_page");
}

} // namespace
