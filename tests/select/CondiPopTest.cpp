// The conditions of one extra story: what the pop-up shows for its state, its rows that open the
// stage confirmation, and its start button, which plays the story after one rewarded video.
#include "pop/CondiPop.h"

#include "BrowseGame.h"
#include "jp/tarnwillow/VideoRewardMax.h"
#include "mc/CharStageMC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using T = Tables;
constexpr int VIDEO_MS = 5'100; // past the scripted video's length
const std::string D = BrowseGame::CONDI;

class CondiGame : public BrowseGame {
public:
    // Extra story 1 (conditions: stages 2 and 3) in `state`, with `done` of its conditions' after-stories
    // open, its conditions opened from the list by touches.
    bool open(int state, int done) {
        if (!reach("TitleScene")) return false;
        setChar(1, T::STEP_CHAR_KAIHO); // the grandmother; the grandfather stays locked
        setAdd(1, state);
        for (int stageNo = 2; stageNo < 2 + done; ++stageNo) {
            setState(stageNo, T::STEP_CLEAR);
            h.game().pro->setDogaScenarioKaihoFlg(stageNo);
        }
        if (!enterIdle()) return false;
        openAdd();
        tapOpen(addBox(1, 1) + "/_condiHitAreaMC");
        return condi().getStat() == 1;
    }
    long plays() const {
        const auto& log = dynamic_cast<VideoRewardMax&>(*h.game().videoRewards).log;
        return std::count(log.begin(), log.end(), "playAd");
    }
    std::string row(int n) const { return D + "_containerMC/_stage" + std::to_string(n) + "Btn"; }
};

TEST(CondiPopTest, ThePopUpByTheStorysState) {
    struct Case {
        const char* name;
        int state, done;
        int icon;
        bool arrows, described;
        const char* numerator;
        int stamps; // "SE_PON_SMALL" at the end of the opening
        bool ng;    // the start button opens the not-yet notice
    } const cases[] = {
        {"locked, nothing done", T::STEP_ADD_MIKAIHO, 0, 1, false, false, "0", 0, true},
        {"locked, one done", T::STEP_ADD_MIKAIHO, 1, 1, false, false, "1", 1, true},
        {"announced, both done", T::STEP_ADD_TAIKI, 2, 2, true, true, "2", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CondiGame g;
        g.h.game().TEST_MODE = 1; // the notice opens in the test mode too
        ASSERT_TRUE(g.open(c.state, c.done));
        EXPECT_EQ(g.h.frame(D + "_iconMC"), c.icon);
        EXPECT_EQ(g.h.at(D + "_arrow1MC").visible(), c.arrows);
        EXPECT_EQ(!g.h.text(D + "_setsumeiTxt").empty(), c.described);
        EXPECT_EQ(g.h.text(D + "_storyNameTxt"), "朝の田んぼ道");
        EXPECT_EQ(g.h.text(D + "_condiBunshiTxt"), c.numerator);
        EXPECT_EQ(g.h.text(D + "_condiBunboTxt"), "2");
        EXPECT_EQ(g.count("SE_PON"), c.stamps); // the small stamp sound plays the "pon"
        EXPECT_TRUE(g.h.at(D + "_waku2MC").visible());
        EXPECT_FALSE(g.h.at(D + "_waku3MC").visible()) << "two characters";
        EXPECT_EQ(g.h.text(D + "_waku1MC/_charNameText"), "おばあちゃん");
        EXPECT_EQ(g.h.text(D + "_waku2MC/_charNameText"), "？？？");
        EXPECT_EQ(g.h.label(g.row(1)), c.done > 0 ? "AFTER_KAIHO" : "AFTER_MIKAIHO");
        EXPECT_EQ(g.h.label(g.row(3)), "NOTHING") << "the rows end at the first none";
        g.h.tap(D + "_startBtn");
        g.h.frames(BrowseGame::OPEN_FRAMES);
        EXPECT_EQ(g.h.at("SelectScene/_condiPop/_ngPop").visible(), c.ng);
        if (c.ng) {
            g.tapOpen("SelectScene/_condiPop/_ngPop/_dialogMC/_closeBtn");
            g.tapOpen(g.row(1) + "/_goStageBtn");
            EXPECT_EQ(dynamic_cast<BasePop&>(g.h.at("SelectScene/_confirmPop")).getStat(), c.done > 0 ? 1 : 0)
                << "a locked story's open rows still open the confirmation";
        }
    }
}

// A finished video starts the story over the waiting selection; back from it, the overlay is gone, the
// box shows the story watched, and the conditions are still open. Every viewing costs a video.
TEST(CondiPopTest, AFinishedVideoPlaysTheStoryOverTheWaitingSelection) {
    CondiGame g;
    ASSERT_TRUE(g.open(T::STEP_ADD_TAIKI, 2));
    for (int viewing = 1; viewing <= 2; ++viewing) {
        SCOPED_TRACE(viewing);
        g.h.videos().rewardReady = true;
        g.h.tap(D + "_startBtn");
        EXPECT_TRUE(g.h.at("SelectScene/_taikiPop").visible());
        g.h.ms(VIDEO_MS);
        EXPECT_EQ(g.plays(), viewing);
        ASSERT_TRUE(g.h.reach("SpecialScene", 480));
        EXPECT_EQ(g.h.game().pro->getAddStatFlg(1), T::STEP_ADD_CLEAR);
        g.h.game().sceneController->toTaikiFukki();
        ASSERT_TRUE(g.h.reach("SelectScene", 480));
        g.h.frames(4);
        EXPECT_FALSE(g.h.at("SelectScene/_taikiPop").visible());
        EXPECT_EQ(g.condi().getStat(), 1);
        EXPECT_TRUE(g.h.shown(D + "_startBtn"));
        EXPECT_EQ(g.h.frame(g.addBox(1, 1) + "/_tagMC"), 3) << "watched";
        EXPECT_FALSE(g.h.at(g.addBox(1, 1) + "/_newMarkMC").visible());
    }
}

} // namespace
