#pragma once
// The video layer over the maker's ad-mediation extension ("jp.tarnwillow.Max", opened from the
// platform's extension host): a rewarded or an interstitial video is ready when the extension says
// so ("TWLMaxIsReadyRewardedAd", "TWLMaxIsReadyInterstitialAd"; a video not ready is loaded), plays
// by its show function, and ends by the extension's status events: "didRewardUser" earns the reward,
// "didHide" ends the play ("finished" for an interstitial or a rewarded video that earned its reward,
// "canceled" for one that did not), "didFailToDisplay" ends it as "failed". Events while no play is
// under way are ignored, so the hide that follows a failure ends nothing twice. Without the
// extension (the desktop) no video is ever ready and every play fails at once. Every request is
// logged in `log`. The application object creates it at start-up and owns it for the run; the
// extension host outlives it.
#include "platform/ExtensionHost.h"
#include "system/VideoRewardBase.h"

#include <memory>
#include <string>
#include <vector>

class VideoRewardMax : public VideoRewardBase {
public:
    static constexpr const char* EXTENSION_ID = "jp.tarnwillow.Max";

    explicit VideoRewardMax(platform::ExtensionHost& extensions);
    ~VideoRewardMax() override;
    VideoRewardMax(const VideoRewardMax&) = delete;
    VideoRewardMax& operator=(const VideoRewardMax&) = delete;

    bool isPlayingVideo() const override { return playing; }
    bool isAdAvailable() override;
    void playAd(Callback callback) override;
    bool isAdAvailable_Inter() override;
    void playAd_Inter(Callback callback) override;
    void setIDFA(const std::string& id) override;
    void resetFlg() override;
    void _fukki() override;

    std::string idfa;             // as given by setIDFA
    std::vector<std::string> log; // every request, in order

private:
    struct Kind {
        const char* name;  // for the log: "" or "_Inter"
        const char* ready; // the extension's functions of this kind
        const char* load;
        const char* show;
    };
    static const Kind REWARD, INTER;

    bool available(const Kind& kind);
    void play(const Kind& kind, Callback callback);
    void onStatus(const std::string& code);
    void end(const std::string& result);

    std::shared_ptr<platform::Extension> extension; // null: no video on this platform
    bool playing = false;
    bool rewarded = false;      // the rewarded video under way earned its reward
    bool playingReward = false; // the play under way is a rewarded video
    Callback pending;           // callback of the video that plays
};
