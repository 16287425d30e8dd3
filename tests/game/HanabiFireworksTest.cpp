#include "StagePlayer.h"

#include "lib/Pro.h"
#include "runtime/Clip.h"
#include "select/KeptShot.h"

namespace {

// HANABI's after-story replayed alone, as the selection's replay asks for it: the line that starts the
// show is read, and the sky is pictured with its fireworks opening. The picture is kept under
// docs/shots (no touches reach the replay yet); HINATA_UPDATE_GOLDEN=1 rewrites it instead of comparing.
TEST(HanabiFireworks, TheAfterStorysShowOpensInTheSkyAndKeepsToFourSounds) {
    Harness h;
    Player p(h);
    constexpr int HANABI_ROW = 12;
    ASSERT_TRUE(p.startStage(HANABI_ROW, true));
    p.playTo(GameScene::STEP_SCENARIO_3);
    const std::string red = "GameScene/_gameAreaMC/STAGE_HANABI/_hanabiRedAnim";
    for (int i = 0; i < 600 && !h.shown(red); ++i) {
        const rt::Node& window = h.at("GameScene/_kaiwaWindowMC");
        if (window.visible() && window.x() < 1000 && !h.at("GameScene/_kuroFadeMC").visible())
            h.tap("GameScene/_kaiwaWindowMC/_hitAreaMC");
        else
            h.frames(1);
    }
    ASSERT_TRUE(h.shown(red)) << "the show did not start";
    h.frames(30); // the first burst open and the second rising
    compareOrKeep(h.screenshot(), "hanabi_fireworks");
    h.frames(24 * 20); // many passes of the show: four sounds in all
    EXPECT_EQ(h.soundStarts("SE_HANABI_HYU") + h.soundStarts("SE_HANABI_DOKAN"), 4);
}

} // namespace
