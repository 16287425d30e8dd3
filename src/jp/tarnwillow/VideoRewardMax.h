#pragma once
// The video layer over the ad-mediation bridge (`Max`). It asks the maker's ad server once for the
// two mediation unit ids of this platform ("/api_v1/get_max.php?app_id=..&xram=..": "max_re_ios" and
// "max_in_ios" on iOS, "max_re_and" and "max_in_and" elsewhere), starts the mediation once those and
// an advertising identifier (the consent answer; "" counts) have come, keeps one video of each kind
// loaded, plays one on request and reports each play's end once to its callback: "finished",
// "canceled" or "failed".
//
// - The ids: an empty answer, "&chd=0", a Windows system or a missing id leave the run without
//   videos. No answer in 10 s, a transport fault, an HTTP error status (never read as ids) or an
//   answer that is not "a=b&c=d" asks again after 5 s; a repeat due while the application is paused
//   waits for the resume (`_fukki`).
// - Loads: one at a time per kind, skipped while ready, loading, waiting or playing that kind. Failed
//   loads in a row wait 2, 4, 8, 16, 16 ... s; a success starts again at 2. A failure or a due retry
//   while paused waits for the resume.
// - A play sets the playing state and tells the ad manager (`videoStart`) before it shows; a refused
//   play fails at once. Its end clears the playing state, tells the ad manager (`videoEnd`), then calls
//   the callback once, loads the next video of that kind. A tap on a rewarded video earns its reward.
//   Events of other units, or an end while nothing plays, are ignored. A new identifier while a video
//   plays rebuilds the bridge only after the play has ended, so the play still ends through its events.
//
// Every step is logged in `log`, never the identifier. Made by the application object for the run;
// the loop, the HTTP client and the extension host outlive it.
#include "jp/tarnwillow/Max.h"
#include "platform/DeviceInfo.h"
#include "platform/HttpClient.h"
#include "runtime/Loop.h"
#include "system/EventLog.h"
#include "system/VideoRewardBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class VideoRewardMax : public VideoRewardBase {
public:
    static constexpr rt::Micros TIME_OUT = 10'000'000;   // one unit-id request
    static constexpr rt::Micros RETRY_PAUSE = 5'000'000; // before a repeat of it
    static constexpr const char* PAGE = "/api_v1/get_max.php";

    struct Def {
        rt::Loop* loop = nullptr;
        platform::HttpClient* http = nullptr;
        platform::ExtensionHost* extensions = nullptr;
        std::string server; // "http://host" of the ad server
        int appID = 0;
        platform::DeviceInfo device;
        std::function<bool()> paused;        // the application is paused
        std::function<int(int, int)> random; // a whole number, both ends included
        std::function<void()> videoStart;    // the ad manager's hooks
        std::function<void()> videoEnd;
        std::function<void()> videoLeft;
    };

    explicit VideoRewardMax(Def def);
    ~VideoRewardMax() override;
    VideoRewardMax(const VideoRewardMax&) = delete;
    VideoRewardMax& operator=(const VideoRewardMax&) = delete;

    bool isPlayingVideo() const override { return _isPlayingVideo; }
    bool isAdAvailable() override;
    void playAd(Callback callback) override;
    bool isAdAvailable_Inter() override;
    void playAd_Inter(Callback callback) override;
    void setIDFA(const std::string& id) override;
    void resetFlg() override;
    void _fukki() override;

    std::optional<std::string> idfa; // none until the consent answer
    std::string requestUrl;          // the unit-id request, the same on every repeat
    EventLog log;                    // every step, in order

private:
    struct Unit {
        const char* type; // VIDEO_TYPE_REWARD or VIDEO_TYPE_INTERSTITIAL
        std::string key;  // the mediation unit id, "" when none
        bool loading = false;
        int attempts = 0;       // failed loads in a row
        rt::Loop::Id retry = 0; // the wait before the next load, 0 when none
        bool suspended = false; // a load was held back by a pause
    };

    void request();
    void answered(const platform::HttpResponse& response);
    void requestFailed();
    void repeatRequest();
    bool readIds(const std::string& body);
    void initSDK();
    void onEvent(const MaxEvent& event);
    Unit* unitOf(const std::string& adUnitID);
    bool ready(const Unit& unit);
    void load(Unit& unit);
    void loaded(Unit& unit, bool ok);
    void retryDue(Unit& unit);
    bool availableNow(Unit& unit, const char* ask);
    bool available() const { return extension && isInitializedSDK; }
    void play(Unit& unit, Callback callback);
    void finish(const std::string& result);
    bool paused() const { return def.paused && def.paused(); }

    Def def;
    std::unique_ptr<Max> extension;
    bool isInitializedSDK = false;
    Unit reward{VIDEO_TYPE_REWARD};
    Unit interstitial{VIDEO_TYPE_INTERSTITIAL};
    bool _isPlayingVideo = false;
    bool isGiveReward = false;
    std::string playingVideoType = VIDEO_TYPE_INIT;
    Callback videoFinishedCallback;
    bool restartAfterPlay = false; // an identifier came while a video played
    platform::HttpClient::Id requestId = 0;
    rt::Loop::Id requestTimer = 0; // the time-out, or the pause before a repeat
    bool isSuspendedApi = false;
    std::shared_ptr<int> alive = std::make_shared<int>(0); // owner of the timers
};
