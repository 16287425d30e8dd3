// The video layer over the ad-mediation extension: what each way a video ends gives the caller, once,
// and that without the extension (the desktop) nothing is ever ready and every play fails at once.
#include "jp/tarnwillow/VideoRewardMax.h"
#include "harness/Harness.h"
#include "jp/tarnwillow/MyTenjin.h"
#include "platform/DesktopExtensionHost.h"
#include "platform/ScriptedConsent.h"
#include "system/AdManager.h"
#include "system/MyFireBase.h"
#include "system/MyOptIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Results = std::vector<std::string>;

TEST(VideoRewardMaxTest, EachEndingGivesItsResultOnceAndLeavesNothingPlaying) {
    struct Case {
        const char* name;
        bool reward; // a rewarded video, else an interstitial
        bool ready;
        const char* ending; // as the extension ends the show
        Results results;    // given to the callback, in order
        bool atOnce;        // inside the play call
    };
    const Case cases[] = {
        {"reward earned, then hidden", true, true, "finished", {"finished"}, false},
        {"hidden without the reward", true, true, "canceled", {"canceled"}, false},
        {"failed to display, then hidden", true, true, "failed", {"failed"}, false},
        {"no rewarded video ready", true, false, "finished", {"failed"}, true},
        {"interstitial hidden", false, true, "finished", {"finished"}, false},
        {"interstitial failed to display", false, true, "failed", {"failed"}, false},
        {"no interstitial ready", false, false, "finished", {"failed"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        VideoScript& script = h.videos();
        (c.reward ? script.rewardReady : script.interReady) = c.ready;
        (c.reward ? script.rewardResult : script.interResult) = c.ending;
        VideoRewardBase& video = *h.game().videoRewards;
        EXPECT_EQ(c.reward ? video.isAdAvailable() : video.isAdAvailable_Inter(), c.ready);
        Results results;
        const auto collect = [&results](const std::string& result) { results.push_back(result); };
        c.reward ? video.playAd(collect) : video.playAd_Inter(collect);
        EXPECT_EQ(results.empty(), !c.atOnce);
        EXPECT_EQ(video.isPlayingVideo(), !c.atOnce);
        h.ms(6'000);
        EXPECT_EQ(results, c.results);
        EXPECT_FALSE(video.isPlayingVideo());
    }
}

TEST(VideoRewardMaxTest, WithoutTheExtensionNoVideoIsReadyAndPlaysFailAtOnce) {
    platform::DesktopExtensionHost desktop;
    VideoRewardMax video(desktop);
    EXPECT_FALSE(video.isAdAvailable());
    EXPECT_FALSE(video.isAdAvailable_Inter());
    Results results;
    video.playAd([&results](const std::string& result) { results.push_back(result); });
    video.playAd_Inter([&results](const std::string& result) { results.push_back(result); });
    EXPECT_EQ(results, (Results{"failed", "failed"}));
    EXPECT_FALSE(video.isPlayingVideo());
}

// The advertising identifier reaches the ads and the videos but none of the services' logs.
TEST(VideoRewardMaxTest, TheAdvertisingIdentifierIsNeverLogged) {
    const std::string identifier =
        "ID-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-7F3A";
    HarnessDef def;
    def.adjust = [&identifier](MainDef& game) {
        game.services.consent = std::make_shared<platform::ScriptedConsent>(
            *game.loop, platform::ScriptedConsent::Script{.identifier = identifier});
    };
    Harness h(def);
    h.frames(2);
    GameContext& game = h.game();
    ASSERT_EQ(game.adManager->ad_id, identifier);
    ASSERT_EQ(dynamic_cast<VideoRewardMax&>(*game.videoRewards).idfa, identifier);
    for (const std::vector<std::string>* log :
         {&game.adManager->log, &dynamic_cast<VideoRewardMax&>(*game.videoRewards).log, &game.myOptIn->log,
          &game.myTenjin->log, &game.myFireBase->log})
        for (const std::string& line : *log)
            EXPECT_EQ(line.find(identifier), std::string::npos) << line;
}

} // namespace
