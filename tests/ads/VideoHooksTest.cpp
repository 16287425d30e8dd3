// The video layer in the game: its hooks reach the ad manager (a play's start, a tap on the playing
// ad, which on Android marks that the player left through it, and its end, in that order), and the
// advertising identifier reaches the ads and the videos but no log.
#include "harness/Harness.h"
#include "jp/tarnwillow/MyTenjin.h"
#include "jp/tarnwillow/VideoRewardMax.h"
#include "platform/ScriptedConsent.h"
#include "system/AdManager.h"
#include "system/MyFireBase.h"
#include "system/MyOptIn.h"
#include "system/VideoRewardBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

TEST(VideoHooksTest, APlaysHooksReachTheAdManagerInOrder) {
    struct Case {
        const char* name;
        const char* manufacturer;
        const char* result; // how the rewarded video ends
        Log hooks;
        bool left; // the tap is marked
    };
    const Case cases[] = {
        {"tapped, Android", "Android 12", "clicked", {"_videoStart", "_videoLeft", "_videoEnd"}, true},
        {"tapped, desktop", "Linux", "clicked", {"_videoStart", "_videoLeft", "_videoEnd"}, false},
        {"watched, Android", "Android 12", "finished", {"_videoStart", "_videoEnd"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HarnessDef def;
        def.adjust = [&c](MainDef& game) { game.services.device.manufacturer = c.manufacturer; };
        Harness h(def);
        h.frames(2);
        h.videos().rewardReady = true;
        h.videos().rewardResult = c.result;
        ASSERT_TRUE(h.game().videoRewards->isAdAvailable());
        std::string result;
        h.game().videoRewards->playAd([&result](const std::string& r) { result = r; });
        h.ms(5'100);
        EXPECT_EQ(result, VideoRewardBase::VIDEO_FINISHED);
        Log hooks;
        for (const std::string& line : h.game().adManager->log)
            if (line.starts_with("_video")) hooks.push_back(line);
        EXPECT_EQ(hooks, c.hooks);
        EXPECT_EQ(h.game().adManager->videoLeftFlg, c.left);
    }
}

TEST(VideoHooksTest, TheAdvertisingIdentifierIsInNoLog) {
    const std::string id = "ID-7c1e-made-for-this-run";
    HarnessDef def;
    std::shared_ptr<platform::ScriptedConsent> consent;
    def.adjust = [&](MainDef& game) {
        game.services.device.manufacturer = "Android 12";
        consent = std::make_shared<platform::ScriptedConsent>(
            *game.loop, platform::ScriptedConsent::Script{.identifier = id});
        game.services.consent = consent;
    };
    Harness h(def);
    h.videos().rewardReady = true;
    h.frames(30);
    GameContext& m = h.game();
    auto& video = dynamic_cast<VideoRewardMax&>(*m.videoRewards);
    ASSERT_EQ(video.idfa, id);
    ASSERT_EQ(m.adManager->ad_id, id);
    m.videoRewards->playAd([](const std::string&) {});
    h.ms(5'100);
    const std::vector<const EventLog*> logs = {&video.log,       &m.adManager->log,  &m.myOptIn->log,
                                          &m.myTenjin->log, &m.myFireBase->log, &m.ad_fotter->log};
    for (const EventLog* log : logs)
        for (const std::string& line : *log)
            EXPECT_EQ(line.find(id), std::string::npos) << line;
}

} // namespace
