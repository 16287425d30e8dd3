/*
 * Decides what a press on a rewarded-video button leads to, and sorts the result that comes back.
 * The result step is called without a check, so it must be set; the other steps may be empty.
 */
#include "pop/VideoGate.h"

#include "GameContext.h"

void VideoGate::press(GameContext& game, const Steps& steps) {
    if (game.def.services.device.os.find("Windows") != std::string::npos && game.TEST_MODE > 0) {
        steps.result(VideoRewardBase::VIDEO_FINISHED);
        return;
    }
    if (!game.videoRewards->isAdAvailable()) {
        if (steps.noVideo) steps.noVideo();
        return;
    }
    if (steps.starting) steps.starting();
    game.videoRewards->playAd(steps.result);
}

bool VideoGate::finished(const std::string& result, const std::function<void()>& noVideo,
                         const std::function<void()>& endWait) {
    if (result == VideoRewardBase::VIDEO_FINISHED) return true;
    if (result == VideoRewardBase::VIDEO_FAILED && noVideo) noVideo();
    // Not reached for a finished video: that caller ends its own wait.
    if (endWait) endWait();
    return false;
}
