/*
 * Runs the whole game in a Harness and checks what Main does at start-up and at a scene change.
 * The start-up tests compare the logs and web requests with the expected order and check that a
 * single Main owns the global instance. Others feed in screen sizes or a scripted consent service
 * and read the result from the game context. The scene change tests set up progress, clear mark
 * and ad time by hand, call callSceneChange directly and read the video service's log.
 */
#include "Main.h"

#include "harness/Harness.h"
#include "jp/tarnwillow/VideoRewardMax.h"
#include "lib/Pro.h"
#include "platform/ScriptedConsent.h"
#include "system/AdManager.h"
#include "system/MyOptIn.h"
#include "system/MySqlLite.h"
#include "system/SceneController.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

TEST(MainStartUp, RunsItsStepsInOrderAndEndsWithTheTitle) {
    Harness h;
    EXPECT_EQ(Main::getInstance(), &h.main());
    // The trace is compared as a whole, so an added, missing or swapped step fails the test.
    EXPECT_EQ(h.main().trace(),
              (Log{"MySqlLite.getLocal vemo", "MainShori._constract", "listen activate deactivate exiting",
                   "AdManager", "VideoRewardMax", "MyOptIn.getIDFA", "SceneController", "MyClickManager",
                   "TextManager Tables", "Pro", "SoundMaster", "BitmapDataMaster", "TextManager.addDataFiles",
                   "MyTenjin MyFireBase MyShare", "ButtonManager SE_TAP", "Pro.createPlayData",
                   "MyDB._install", "toScene TitleScene"}));
    EXPECT_EQ(h.game().adManager->log,
              (Log{"create api.hinatamichinoki.invalid 170 vemo 1.0.0", "useJishaZengamen 0.6",
                   "useJishaWall JishaHikei JishaCloseBtn JishaTitle", "useInterAdMC", "addFotter",
                   "addRectangle 600", "_stop_jishaZengamen", "_stop_jishaWall", "_stop_interAdMC"}));
    EXPECT_EQ(h.game().adManager->interAdMC->log,
              (Log{"setHouchiDispSec 60", "setHouchiOn false", "setChudanFukkiOn false"}));
    EXPECT_EQ(MySqlLite::getInstance(), h.game().so.get());
    // The blocked-ad list, the interstitial's own slot, the video units, the install report.
    ASSERT_EQ(h.http().size(), 4u);
    // The size check above has to be an ASSERT, because these lines index the request list
    // directly.
    EXPECT_EQ(h.http()[0].request.url, "http://api.hinatamichinoki.invalid/api_v1/ad_ng_list.php?xram=1");
    EXPECT_EQ(
        h.http()[1].request.url,
        "http://api.hinatamichinoki.invalid/ad/vemo/vemo_600_500.php?app_id=170&c_h=1120&c_w=640&s_h=1120"
        "&s_w=640&d_h=1120&d_w=640&width=600&v_no=1.0.0&airVer=1&platform=native&xram=1&ad_id=");
    EXPECT_EQ(h.http()[2].request.url,
              "http://api.hinatamichinoki.invalid/api_v1/get_max.php?app_id=170&xram=1");
    EXPECT_NE(h.http()[3].request.url.find("/install/vemo_install.php"), std::string::npos);
}

// While the first Main lives, a second one gets a context without store or scene controller, and
// neither its events nor its destruction may touch the first.
TEST(MainStartUp, ASecondMainSetsNothingUp) {
    Harness h;
    MainDef again;
    again.loop = &h.loop();
    again.stage = &h.stage();
    auto second = std::make_shared<Main>(again);
    EXPECT_EQ(Main::getInstance(), &h.main());
    EXPECT_TRUE(second->trace().empty());
    EXPECT_EQ(second->context().so, nullptr);
    EXPECT_EQ(second->context().sceneController, nullptr);
    EXPECT_EQ(GameContext::getInstance(), &h.game());
    // The pause goes to the second Main only, so the running game's chudanFlg has to stay 0.
    second->onDeactivate();
    EXPECT_EQ(h.game().chudanFlg, 0);
    second.reset();
    EXPECT_EQ(Main::getInstance(), &h.main());
}

// The inner braces destroy the first harness before the checks; only then can the next Main become
// the instance.
TEST(MainStartUp, TheInstanceIsClearedWithItsMain) {
    { Harness h; }
    EXPECT_EQ(Main::getInstance(), nullptr);
    EXPECT_EQ(GameContext::getInstance(), nullptr);
    Harness next;
    EXPECT_EQ(Main::getInstance(), &next.main());
    EXPECT_EQ(GameContext::getInstance(), &next.game());
}

TEST(MainStartUp, TheVisibleAreaFollowsTheScreensAspect) {
    struct Case {
        const char* name;
        int screenW, screenH; // device pixels
        int width, height;    // visible area, points
    };
    // The visible area grows from 640 x 1120 along one axis to match the screen. For 1080 x 1920
    // the height is 640 * 1920 / 1080 = 1137.8, cut to 1137; for 1536 x 2048 the width is 1120 *
    // 1536 / 2048 = 840. The tall phone would need 640 * 2436 / 1125 = 1385 and stops at 1270.
    const Case cases[] = {
        {"tall phone, capped", 1125, 2436, 640, 1270},
        {"tablet, wider", 1536, 2048, 840, 1120},
        {"16:9 phone", 1080, 1920, 640, 1137},
        {"the stage's own ratio", 4, 7, 640, 1120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HarnessDef def;
        def.screenWidth = c.screenW;
        def.screenHeight = c.screenH;
        Harness h(def);
        EXPECT_EQ(h.game().displayWidth, c.width);
        EXPECT_EQ(h.game().displayHeight, c.height);
        EXPECT_EQ(h.game().displaynHeight, c.height);
        EXPECT_EQ(h.stage().visibleArea().height, c.height);
    }
}

TEST(MainStartUp, AnIdentifierReloadsTheAdsOnlyWhenItChanges) {
    HarnessDef def;
    std::shared_ptr<platform::ScriptedConsent> consent;
    def.adjust = [&](MainDef& game) {
        // This runs while the harness is being built, so the game starts with the scripted
        // service; the outer pointer lets the test ask it again later.
        consent = std::make_shared<platform::ScriptedConsent>(
            *game.loop, platform::ScriptedConsent::Script{.identifier = "ID-1"});
        game.services.consent = consent;
    };
    Harness h(def);
    GameContext& m = h.game();
    auto& video = static_cast<VideoRewardMax&>(*m.videoRewards);
    auto reloads = [&] {
        return std::count(m.adManager->log.begin(), m.adManager->log.end(), "_adReloadAll");
    };
    // Counting from here leaves out any reload already logged during start-up.
    const auto before = reloads();
    h.frames(1);
    EXPECT_EQ(m.adManager->ad_id, "ID-1");
    EXPECT_EQ(reloads(), before + 1);
    // The same "ID-1" arrives a second time, so the count has to stay at before + 1.
    consent->requestIdentifier();
    h.frames(1);
    EXPECT_EQ(reloads(), before + 1);
    EXPECT_EQ(video.idfa, "ID-1");
    EXPECT_EQ(m.myOptIn->pushCnt, 1) << "the push registration is asked for once per installation";
}

// Whether a scene change asks for an interstitial (observed as the video service being asked for
// one), and whether the clear mark is used up.
TEST(MainSceneChange, InterstitialDecision) {
    struct Case {
        const char* name;
        const char* mae;
        const char* tugi;
        int clearMark;
        int solved;     // stages in the clear-waiting state or beyond
        int sinceInter; // seconds since the last interstitial
        bool asked;
        bool consumed;
    };
    // The second row meets every condition, and most rows after it change one thing. The time
    // limit lies between the 119 and 120 second rows: 120 asks, while 119 does not ask but still
    // uses up the mark.
    const Case cases[] = {
        {"first change of the run", "", "TitleScene", 1, 3, 200, false, false},
        {"game to selection", "GameScene", "SelectScene", 1, 3, 200, true, true},
        {"exactly 120 s", "GameScene", "SelectScene", 1, 3, 120, true, true},
        {"only two solved", "GameScene", "SelectScene", 1, 2, 200, false, false},
        {"from the title", "TitleScene", "SelectScene", 1, 3, 200, false, false},
        {"to the title", "GameScene", "TitleScene", 1, 3, 200, false, false},
        {"selection to game", "SelectScene", "GameScene", 1, 3, 200, false, false},
        {"extra story to selection", "SpecialScene", "SelectScene", 1, 3, 200, false, false},
        {"selection to extra story", "SelectScene", "SpecialScene", 1, 3, 200, false, false},
        {"no clear mark", "GameScene", "SelectScene", 0, 3, 200, false, false},
        {"too soon: the mark is used up", "GameScene", "SelectScene", 1, 3, 119, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        GameContext& m = h.game();
        // Raises each stage one state at a time from where it stands: a stage at 1 gets calls with
        // 2 and then 3, and one already at 3 gets none.
        for (int stageNo = 1; stageNo <= c.solved; ++stageNo)
            for (int state = m.pro->getStageStatFlg(stageNo); state < 3; ++state)
                m.pro->changeStageStat(stageNo, state + 1);
        m.pro->stageClearFlg = c.clearMark;
        m.adManager->lastCMTime = m.unixSeconds() - c.sinceInter;
        auto& video = static_cast<VideoRewardMax&>(*m.videoRewards);
        // Drops the start-up entries so that the log holds only what the scene change below
        // causes.
        video.log.clear();
        h.main().callSceneChange(c.mae, c.tugi);
        // The whole log has to be this one entry. No video is ready here, so being asked shows up
        // as an availability query answered with false.
        EXPECT_EQ(video.log == Log{"isAdAvailable_Inter false"}, c.asked);
        // The mark counts as used up only if it was set before; the row that starts with 0 also
        // ends with 0 and must not count.
        EXPECT_EQ(m.pro->stageClearFlg == 0 && c.clearMark == 1, c.consumed);
    }
}

// The start-up change to the title is the one observed here. The curtain's inner clip stays on
// frame 1, while a change with an interstitial puts it on frame 2.
TEST(MainSceneChange, TheFirstChangeNeverAsksForAnInterstitial) {
    Harness h;
    auto& video = static_cast<VideoRewardMax&>(*h.game().videoRewards);
    EXPECT_EQ(std::count(video.log.begin(), video.log.end(), "isAdAvailable_Inter false"), 0);
    EXPECT_EQ(h.game().sceneController->loading->in()->currentFrame(), 1);
}

} // namespace
