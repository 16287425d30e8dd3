#include "SelectScene.h"

#include "ExtraStoryGame.h"
#include "KeptShot.h"
#include "SelectTestGame.h"
#include "SpecialScene.h"

#include <gtest/gtest.h>

#include <functional>

// Pictures of screens that no game_shot script reaches by touches yet (an unlock on a tall phone, an
// extra story), taken through the harness and kept under docs/shots (KeptShot.h).
namespace {

// A phone of 20:9 shows the most the game allows: 1270 points of height.
TEST(SelectShots, TheSelectionMidDissolveOnATallDisplay) {
    HarnessDef def;
    def.screenWidth = 1080;
    def.screenHeight = 2400;
    SelectTestGame g(def);
    ASSERT_TRUE(g.reach("TitleScene"));
    ASSERT_EQ(g.h.game().displayHeight, 1270);
    g.setState(2, Tables::STEP_KAIHO_TAIKI);
    g.setState(3, Tables::STEP_KAIHO_TAIKI);
    ASSERT_TRUE(g.enter());
    ASSERT_TRUE(g.h.until([&] { return g.scene().getSceneStat() == SelectScene::STEP_KAIHO; }, 60));
    g.h.frames(8); // halfway to "KAIHO_END"
    const rt::Bitmap shot = g.h.screenshot();
    EXPECT_EQ(shot.height(), 1270);
    compareOrKeep(shot, "selection_unlock_tall");
}

TEST(SelectShots, TheExtraStoryTitleMidSlide) {
    ExtraStoryGame x({{"ADD01", {{"story", "おばあちゃん", "縁側でひとやすみしようか。"}}}});
    ASSERT_TRUE(x.start(13));
    ASSERT_TRUE(x.g->h.until([&] { return x.scene().getHeaderStatFlg() == 3; }, 120));
    x.g->h.frames(3);
    compareOrKeep(x.g->h.screenshot(), "special_slide");
}

} // namespace
