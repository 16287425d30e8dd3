// The video layer's hooks reach the ad manager in the game: a play's start, a tap on the playing ad
// (which on Android marks that the player left through it) and its end, in that order.
#include "harness/Harness.h"
#include "system/AdManager.h"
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

} // namespace
