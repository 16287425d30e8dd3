#pragma once
// The bridge to the ad-mediation service's videos. There is no such service on the desktop, so this
// is the scripted stand-in that tests and the desktop build use: `script` says whether a video is
// ready and how it ends, and the end is delivered on the loop `script.length` after the start, as a
// real video's end would arrive. Every request is logged in `log`. The application object creates
// it at start-up and owns it for the run; the loop must outlive it.
#include "runtime/Loop.h"
#include "system/VideoRewardBase.h"

#include <memory>
#include <string>
#include <vector>

class VideoRewardMax : public VideoRewardBase {
public:
    struct Script {
        bool rewardReady = false;                  // a rewarded video is loaded
        std::string rewardResult = VIDEO_FINISHED; // how it ends
        bool interReady = false;                   // an interstitial video is loaded
        std::string interResult = VIDEO_FINISHED;  // how it ends ("failed": it could not be shown)
        rt::Micros length = 5'000'000;             // from the start to its end, on the loop's clock
    };

    explicit VideoRewardMax(rt::Loop& loop);

    bool isPlayingVideo() const override { return playing; }
    bool isAdAvailable() override;
    void playAd(Callback callback) override;
    bool isAdAvailable_Inter() override;
    void playAd_Inter(Callback callback) override;
    void setIDFA(const std::string& id) override;
    void resetFlg() override;
    void _fukki() override;

    Script script;
    std::string idfa;             // as given by setIDFA
    std::vector<std::string> log; // every request, in order

private:
    void play(bool ready, const std::string& result, Callback callback);
    void end(const std::string& result);

    rt::Loop& loop;
    bool playing = false;
    Callback pending;                                     // callback of the video that plays
    std::shared_ptr<int> life = std::make_shared<int>(0); // owner of the delivery timer
};
