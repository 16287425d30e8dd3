#pragma once
// "Watch a video to open this": the press of every rewarded-video button (the after-story offer, the
// hint view, the conditions of the extra stories, the stage confirmation). On a Windows desktop with
// the test mode on, the reward is granted at once ("finished", no video); with no video ready the
// caller's no-video notice opens; otherwise the caller's `starting` runs (its buttons off, its
// waiting overlay) and the video plays, its one result going to `result`. Stateless.
#include "system/VideoRewardBase.h"

#include <functional>
#include <string>

class GameContext;

class VideoGate {
public:
    struct Steps {
        std::function<void()> noVideo;  // opens the caller's no-video notice
        std::function<void()> starting; // just before the video plays; may be empty
        VideoRewardBase::Callback result;
    };

    static void press(GameContext& game, const Steps& steps);
    // A result for a caller with a waiting overlay: a failure opens its no-video notice, a failure
    // or a cancel ends the wait; whether the video was watched to its end.
    static bool finished(const std::string& result, const std::function<void()>& noVideo,
                         const std::function<void()>& endWait);
};
