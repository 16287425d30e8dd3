/*
 * Replays one after-story from its first line to the result view and watches the fireflies on the
 * stage. The first half taps through the lines until they are lit and compares a picture; the
 * second reads on to the closing fade and compares the lights' positions before and after each
 * frame. The order matters, as the lights are sampled only while the fade runs.
 */
#include "StagePlayer.h"

#include "lib/Pro.h"
#include "mc/ItemHotaruMC.h"
#include "pop/ResultPop.h"
#include "select/KeptShot.h"

#include <vector>

namespace {

const std::string kStage = "GameScene/_gameAreaMC/STAGE_HOTARU";

// Gathered anew at each call, in child order. The pointers belong to the stage's node tree and
// must not be kept beyond it.
std::vector<const ItemHotaruMC*> fireflies(Harness& h) {
    std::vector<const ItemHotaruMC*> found;
    for (const auto& child : h.at(kStage).children())
        if (const auto* hotaru = dynamic_cast<const ItemHotaruMC*>(child.get())) found.push_back(hotaru);
    return found;
}

// Where each firefly's light stands now.
std::vector<rt::Point> lights(Harness& h) {
    std::vector<rt::Point> at;
    for (const ItemHotaruMC* hotaru : fireflies(h))
        at.push_back({hotaru->light()->x(), hotaru->light()->y()});
    return at;
}

// One light that moved is enough. Entries are paired by index, and two empty lists give false, so
// fireflies that vanish fail the test too.
bool anyMoved(const std::vector<rt::Point>& before, const std::vector<rt::Point>& after) {
    for (std::size_t n = 0; n < before.size() && n < after.size(); ++n)
        if (before[n].x != after[n].x || before[n].y != after[n].y) return true;
    return false;
}

// HOTARU's after-story replayed alone, as the selection's replay asks for it: its lines read until the
// light goes out and the fireflies have glowed up, pictured (docs/shots/hotaru_fireflies.png; no touch
// reaches the replay yet), then to its end: the fireflies drift on through the closing fade.
TEST(HotaruFireflies, TheyGlowUpInTheDarkAndKeepDriftingThroughTheClosingFade) {
    Harness h;
    Player p(h);
    constexpr int HOTARU_ROW = 17;
    ASSERT_TRUE(p.startStage(HOTARU_ROW, true));
    p.playTo(GameScene::STEP_SCENARIO_3);
    ASSERT_EQ(fireflies(h).size(), 20u);
    // Looks at the first firefly alone; `front` needs a list that is not empty, which the count of
    // 20 above ensures.
    const auto lit = [&] { return fireflies(h).front()->alpha() >= 1; };
    for (int i = 0; i < 900 && !lit(); ++i) {
        const rt::Node& window = h.at("GameScene/_kaiwaWindowMC");
        if (window.visible() && window.x() < 1000 && !h.shown(kStage + "/_fadeMC"))
            h.tap("GameScene/_kaiwaWindowMC/_hitAreaMC");
        else
            h.frames(1);
    }
    ASSERT_TRUE(lit()) << "the fireflies never glowed up";
    compareOrKeep(h.screenshot(), "hotaru_fireflies");
    const auto& result = dynamic_cast<const ResultPop&>(h.at("GameScene/_resultPop"));
    const auto closing = [&] {
        return p.scene().getStageStat() == GameScene::STEP_END && result.getStat() != 1;
    };
    for (int i = 0; i < 3000 && !closing(); ++i) {
        const rt::Node& window = h.at("GameScene/_kaiwaWindowMC");
        if (window.visible() && window.x() < 1000)
            h.tap("GameScene/_kaiwaWindowMC/_hitAreaMC");
        else
            h.frames(1);
    }
    ASSERT_TRUE(closing()) << "no closing fade";
    int fadeFrames = 0;
    // The frame that opens the result ends the fade and is not compared, though it is counted.
    for (; closing() && fadeFrames < 400; ++fadeFrames) {
        const auto before = lights(h);
        h.frames(1);
        if (closing()) {
            EXPECT_TRUE(anyMoved(before, lights(h))) << "still on fade frame " << fadeFrames;
        }
    }
    EXPECT_EQ(result.getStat(), 1);
    EXPECT_GT(fadeFrames, 5);
}

} // namespace
