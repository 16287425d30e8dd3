// The press of a video button: the Windows test mode grants at once, no video ready opens the
// notice, otherwise the caller's start step runs and the video plays with its result.
#include "pop/VideoGate.h"
#include "harness/Harness.h"
#include "jp/tarnwillow/VideoRewardMax.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

TEST(VideoGateTest, EachPressGoesOneWay) {
    struct Case {
        const char* name;
        const char* os;
        int testMode;
        bool ready;
        Log atOnce; // steps inside the press
        Log later;  // after the video's length
    };
    const Case cases[] = {
        {"Windows in test mode", "Windows 10", 1, false, {"result finished"}, {"result finished"}},
        {"Windows without the test mode", "Windows 10", 0, false, {"noVideo"}, {"noVideo"}},
        {"test mode elsewhere, no video", "Linux", 1, false, {"noVideo"}, {"noVideo"}},
        {"a video ready", "Linux", 0, true, {"starting"}, {"starting", "result finished"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HarnessDef def;
        def.adjust = [&c](MainDef& game) { game.services.device.os = c.os; };
        Harness h(def);
        h.frames(2);
        h.game().TEST_MODE = c.testMode;
        h.videos().rewardReady = c.ready;
        Log steps;
        VideoGate::press(h.game(),
                         {.noVideo = [&steps] { steps.push_back("noVideo"); },
                          .starting = [&steps] { steps.push_back("starting"); },
                          .result = [&steps](const std::string& r) { steps.push_back("result " + r); }});
        EXPECT_EQ(steps, c.atOnce);
        h.ms(5'100);
        EXPECT_EQ(steps, c.later);
        const Log& log = dynamic_cast<VideoRewardMax&>(*h.game().videoRewards).log;
        EXPECT_EQ(std::count(log.begin(), log.end(), "playAd"), c.ready ? 1 : 0);
    }
}

} // namespace
