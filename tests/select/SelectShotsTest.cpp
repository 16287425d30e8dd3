#include "SelectScene.h"

#include "ExtraStoryGame.h"
#include "SelectTestGame.h"
#include "SpecialScene.h"
#include "runtime/Png.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

// Pictures of screens that no game_shot script reaches by touches yet (an unlock on a tall phone, an
// extra story), taken through the harness and kept under docs/shots; the drawing is deterministic,
// so they must match to the byte. HINATA_UPDATE_GOLDEN=1 rewrites them instead of comparing.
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
