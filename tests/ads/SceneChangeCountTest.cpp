// The ad manager's count of scene changes since the last interstitial, as the scene controller keeps
// it: every change that has a scene before it adds one (a replacement, a scene added over a waiting
// one, the return to the waiting one); an interstitial on a scene change and the reset after a long
// absence set it back to 0.
#include "Main.h"
#include "harness/Harness.h"
#include "lib/Pro.h"
#include "system/AdManager.h"
#include "system/SceneController.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Counting {
    Counting() { started("TitleScene"); }
    AdManager& ads() { return *h.game().adManager; }
    SceneController& controller() { return *h.game().sceneController; }
    void started(const std::string& scene) {
        ASSERT_TRUE(h.until([&] { return controller().getStartSceneClass() == scene; }, 300)) << scene;
    }
    Harness h;
};

TEST(SceneChangeCountTest, EachChangeAfterTheFirstCountsAndAnInterstitialResetsIt) {
    struct Step {
        const char* name;
        std::function<void(Counting&)> act;
        int count; // kirikaeCntNow after it
    };
    const Step steps[] = {
        {"the first scene", [](Counting&) {}, 0},
        {"title to selection",
         [](Counting& c) {
             c.controller().toScene("SelectScene");
             c.started("SelectScene");
         },
         1},
        {"selection to title",
         [](Counting& c) {
             c.controller().toScene("TitleScene");
             c.started("TitleScene");
         },
         2},
        {"the long absence's reset", [](Counting& c) { c.ads().interAdMC->timeReset(); }, 0},
        {"title to a stage",
         [](Counting& c) {
             c.h.game().pro->setSelectStageNo(1);
             c.controller().toScene("GameScene");
             c.started("GameScene");
         },
         1},
        {"a cleared stage to the selection, with a video interstitial",
         [](Counting& c) {
             Pro& pro = *c.h.game().pro;
             for (int stageNo = 1; stageNo <= 3; ++stageNo)
                 for (int state = pro.getStageStatFlg(stageNo); state < 3; ++state)
                     pro.changeStageStat(stageNo, state + 1);
             pro.stageClearFlg = 1;
             c.ads().lastCMTime = c.h.game().unixSeconds() - 200;
             VideoScript& video = c.h.videos();
             video.interReady = true;
             c.controller().toScene("SelectScene");
             EXPECT_EQ(c.ads().kirikaeCntNow, 2) << "counted when the change begins";
             c.started("SelectScene");
         },
         0},
    };
    Counting c;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(c);
        EXPECT_EQ(c.ads().kirikaeCntNow, step.count);
        EXPECT_EQ(c.ads().getLastInterChangeCnt(), step.count);
    }
}

} // namespace
