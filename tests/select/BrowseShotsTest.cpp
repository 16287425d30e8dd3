// Pictures of the character screens that game_shot does not reach (two fingers on the relation map,
// an after-story's replay), taken through the harness and kept under docs/shots
// like the selection's others; HINATA_UPDATE_GOLDEN=1 rewrites them instead of comparing.
#include "BrowseGame.h"
#include "runtime/Png.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using T = Tables;
const std::filesystem::path kShots = std::filesystem::path(HINATA_ASSETS) / ".." / "docs" / "shots";

void compareOrKeep(const rt::Bitmap& shot, const std::string& name) {
    const std::filesystem::path kept = kShots / (name + ".png");
    if (std::getenv("HINATA_UPDATE_GOLDEN")) {
        rt::Png::write(shot, kept);
        return;
    }
    const rt::Bitmap expected = rt::Png::read(kept);
    ASSERT_EQ(shot.width(), expected.width());
    ASSERT_EQ(shot.height(), expected.height());
    EXPECT_TRUE(shot.pixels() == expected.pixels()) << name << " differs from " << kept;
}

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
