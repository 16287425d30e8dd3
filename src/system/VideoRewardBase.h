#pragma once
// The video service as the rest of the game sees it: rewarded videos and interstitial videos, each
// played with a callback that receives one result text. The application object holds one for the
// run (`videoRewards`); the instance is the layer over the ad-mediation service, `VideoRewardMax`.
//
// Results are delivered once per play, never inside the call that starts it except when nothing can
// be played ("failed" at once).
#include <functional>
#include <string>

class VideoRewardBase {
public:
    using Callback = std::function<void(const std::string& result)>;

    static constexpr const char* VIDEO_TYPE_INIT = "init"; // no play under way
    static constexpr const char* VIDEO_TYPE_REWARD = "reward";
    static constexpr const char* VIDEO_TYPE_INTERSTITIAL = "interstitial";
    static constexpr const char* VIDEO_LOAD_FINISHED = "video_load_finished";
    static constexpr const char* VIDEO_LOAD_FAILED = "video_load_failed";
    static constexpr const char* VIDEO_FINISHED = "finished";
    static constexpr const char* VIDEO_CANCELED = "canceled";
    static constexpr const char* VIDEO_FAILED = "failed";

    virtual ~VideoRewardBase() = default;

    virtual bool isPlayingVideo() const = 0; // from a start until its callback has run
    virtual bool isAdAvailable() = 0;        // a rewarded video is ready; if not, starts loading one
    virtual void playAd(Callback callback) = 0;
    virtual bool isAdAvailable_Inter() = 0; // an interstitial video is ready; if not, starts loading
    virtual void playAd_Inter(Callback callback) = 0;
    virtual void setIDFA(const std::string& idfa) = 0; // "" is an answer too: no identifier available
    virtual void resetFlg() = 0; // clears the playing and reward marks, drops the callback
    // The resume (`_fukki` of the service, its `videoNG`): the key request and the loads that a pause
    // held back go on.
    virtual void _fukki() = 0;
};
