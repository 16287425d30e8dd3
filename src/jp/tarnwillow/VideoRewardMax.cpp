/*
 * Runs the ad videos as a chain of callbacks: the constructor sends the id request, `answered`
 * stores the ids, and `initSDK` builds the bridge once ids and identifier are both there, in
 * either order. From then on the bridge's events arrive in `onEvent`, which starts loads,
 * schedules retries and ends a play through `finish`. These paths share the playing state, the two
 * `Unit` records and a single timer slot for the request's time-out and its repeat. Work that
 * falls due during a pause is only flagged, and `_fukki` takes it up.
 */
#include "jp/tarnwillow/VideoRewardMax.h"

#include "lib/MyUtil.h"
#include "platform/UrlForm.h"

#include <algorithm>
#include <map>

namespace {

void call(const std::function<void()>& hook) {
    if (hook) hook();
}

} // namespace

VideoRewardMax::VideoRewardMax(Def definition) : def(std::move(definition)) {
    const int xram = def.random ? def.random(1, 1000) : 1;
    requestUrl = def.server + PAGE + "?app_id=" + std::to_string(def.appID) + "&xram=" + std::to_string(xram);
    request();
}

VideoRewardMax::~VideoRewardMax() {
    // The response handler holds a bare `this`, so an open request must not outlive the object.
    if (requestId != 0) def.http->cancel(requestId);
}

// The unit ids ------------------------------------------------------------------------------------

void VideoRewardMax::request() {
    log.push_back("request ids");
    requestId = def.http->send({platform::HttpRequest::Method::Get, requestUrl, ""},
                               [this](const platform::HttpResponse& response) { answered(response); });
    // Time-out and answer race: `answered` cancels this timer, `requestFailed` cancels the
    // request.
    requestTimer = def.loop->after(
        TIME_OUT, [this] { requestFailed(); }, alive);
}

void VideoRewardMax::answered(const platform::HttpResponse& response) {
    requestId = 0;
    def.loop->cancel(requestTimer);
    requestTimer = 0;
    if (!response.ok()) {
        log.push_back("ids status " + std::to_string(response.status));
        requestFailed();
        return;
    }
    const std::string body = MyUtil::trim(response.body);
    // A final end: no timer is left running, so the ids are not asked for again. The system is
    // tested only here, so Windows sends the request too.
    if (body.empty() || body == "&chd=0" || def.device.os.find("Windows") != std::string::npos) {
        log.push_back("no videos");
        return;
    }
    if (!readIds(body)) requestFailed();
}

// True when the answer could be read, whether or not it holds both ids.
bool VideoRewardMax::readIds(const std::string& body) {
    const auto fields = platform::UrlForm::decode(body, platform::UrlForm::Plus::Literal);
    if (!fields) {
        log.push_back("ids unreadable");
        return false;
    }
    const std::map<std::string, std::string> values(fields->begin(), fields->end());
    const auto value = [&values](const char* name) {
        const auto found = values.find(name);
        return found == values.end() ? std::string() : found->second;
    };
    const bool ios = def.device.isIOS();
    const std::string rewardId = value(ios ? "max_re_ios" : "max_re_and");
    const std::string interId = value(ios ? "max_in_ios" : "max_in_and");
    if (rewardId.empty() || interId.empty()) {
        log.push_back("no videos");
        return true;
    }
    // Both keys must stand before `initSDK`, which returns while one is empty. If the identifier
    // came first, this call starts the mediation; otherwise `setIDFA` does.
    reward.key = rewardId;
    interstitial.key = interId;
    log.push_back("ids");
    initSDK();
    return true;
}

// Serves the time-out, a bad status and an unreadable body. Only at the time-out is `requestId`
// still set, because `answered` clears it first.
void VideoRewardMax::requestFailed() {
    if (requestId != 0) def.http->cancel(requestId);
    requestId = 0;
    def.loop->cancel(requestTimer);
    log.push_back("ids failed");
    requestTimer = def.loop->after(
        RETRY_PAUSE, [this] { repeatRequest(); }, alive);
}

void VideoRewardMax::repeatRequest() {
    requestTimer = 0;
    if (paused()) {
        // No timer runs during the pause; `_fukki` starts a new 5 s wait, not the request itself.
        isSuspendedApi = true;
        return;
    }
    request();
}

// The mediation -----------------------------------------------------------------------------------

void VideoRewardMax::setIDFA(const std::string& id) {
    idfa = id;
    log.push_back("setIDFA"); // the identifier itself is never logged
    initSDK();
}

void VideoRewardMax::initSDK() {
    if (!idfa || reward.key.empty() || interstitial.key.empty()) return;
    if (_isPlayingVideo) {
        restartAfterPlay = true;
        return;
    }
    // Keeps `available` false until the new bridge reports that it is initialized.
    isInitializedSDK = false;
    if (extension) extension->dispose();
    // The retry is cancelled before the reset overwrites its id. The reset keeps type and key; a
    // `loading` left over from the old bridge would make `load` skip the unit.
    for (Unit* unit : {&reward, &interstitial}) {
        def.loop->cancel(unit->retry);
        *unit = Unit{unit->type, unit->key};
    }
    try {
        extension = std::make_unique<Max>(*def.extensions);
        // Listening starts before `initialize`, so that the ready event cannot be missed.
        extension->listen([this](const MaxEvent& event) { onEvent(event); });
        extension->initialize();
        log.push_back("initSDK");
    } catch (const std::exception&) {
        // If the construction throws, `extension` still holds the old, disposed bridge; without
        // this reset `load` would go on using it.
        extension.reset();
        log.push_back("initSDK failed");
    }
}

VideoRewardMax::Unit* VideoRewardMax::unitOf(const std::string& adUnitID) {
    if (adUnitID == interstitial.key) return &interstitial;
    if (adUnitID == reward.key) return &reward;
    return nullptr;
}

void VideoRewardMax::onEvent(const MaxEvent& event) {
    Unit* unit = unitOf(event.adUnitID);
    // This event and the reward are handled before the unit check, so they count whatever unit id
    // they carry.
    if (event.type == MaxEvent::DID_INITIALIZE_SDK) {
        extension->initInterstitialAd(interstitial.key);
        // `load` needs the bridge but not `isInitializedSDK`, so it works before the flag is set
        // below.
        load(interstitial);
        extension->initRewardedAd(reward.key);
        load(reward);
        isInitializedSDK = true;
        log.push_back("SDK ready");
    } else if (event.type == MaxEvent::DID_REWARD_USER) {
        // Only noted here; DID_HIDE turns it into the result.
        if (_isPlayingVideo) isGiveReward = true;
    } else if (!unit) {
        return;
    } else if (event.type == MaxEvent::DID_LOAD || event.type == MaxEvent::DID_FAIL_TO_LOAD) {
        // Stands before the playing check, because one kind may finish loading while the other
        // plays.
        loaded(*unit, event.type == MaxEvent::DID_LOAD);
    } else if (!_isPlayingVideo || playingVideoType != unit->type) {
        return; // a video of this unit is not under way
    } else if (event.type == MaxEvent::DID_CLICK) {
        isGiveReward = unit == &reward;
        call(def.videoLeft);
    } else if (event.type == MaxEvent::DID_HIDE) {
        // An interstitial has no reward to earn, so hiding it counts as finished; a rewarded video
        // hidden without its reward is canceled.
        finish(unit == &interstitial || isGiveReward ? VIDEO_FINISHED : VIDEO_CANCELED);
    } else if (event.type == MaxEvent::DID_FAIL_TO_DISPLAY) {
        finish(VIDEO_FAILED);
    }
}

// Loads -------------------------------------------------------------------------------------------

bool VideoRewardMax::ready(const Unit& unit) {
    if (!extension) return false;
    return &unit == &reward ? extension->isReadyRewardedAd() : extension->isReadyInterstitialAd();
}

void VideoRewardMax::load(Unit& unit) {
    // A waiting retry blocks the load too, so repeated asks for a video do not shorten the wait.
    if (!extension || ready(unit) || unit.loading || unit.retry != 0) return;
    if (_isPlayingVideo && playingVideoType == unit.type) return;
    unit.loading = true;
    log.push_back(std::string("load ") + unit.type);
    &unit == &reward ? extension->loadRewardedAd() : extension->loadInterstitialAd();
}

void VideoRewardMax::loaded(Unit& unit, bool ok) {
    unit.loading = false;
    log.push_back(std::string(ok ? VIDEO_LOAD_FINISHED : VIDEO_LOAD_FAILED) + " " + unit.type);
    if (ok) {
        unit.attempts = 0;
        def.loop->cancel(unit.retry);
        unit.retry = 0;
        return;
    }
    // A failure during a pause is not counted and sets no timer; the resume loads without a wait.
    if (paused()) {
        unit.suspended = true;
        return;
    }
    unit.attempts += 1;
    // One second is doubled per failure: 1 failure gives 2 s, 3 give 8 s, and from 4 on the limit
    // keeps it at 16 s.
    const rt::Micros wait = rt::Micros{1'000'000} << std::min(4, unit.attempts);
    log.push_back(std::string("retry ") + unit.type + " " + std::to_string(wait / 1'000'000) + " s");
    // The captured reference stays valid after a rebuild, because `initSDK` resets the units in
    // place.
    unit.retry = def.loop->after(
        wait, [this, &unit] { retryDue(unit); }, alive);
}

void VideoRewardMax::retryDue(Unit& unit) {
    // Cleared first, since `load` skips a unit whose retry is set.
    unit.retry = 0;
    if (ready(unit)) return;
    if (paused()) {
        unit.suspended = true;
        return;
    }
    load(unit);
}

bool VideoRewardMax::isAdAvailable() {
    return availableNow(reward, "isAdAvailable");
}

bool VideoRewardMax::isAdAvailable_Inter() {
    return availableNow(interstitial, "isAdAvailable_Inter");
}

// Not ready: a load of that kind starts, so that a later ask may find one.
bool VideoRewardMax::availableNow(Unit& unit, const char* ask) {
    const bool now = available() && ready(unit);
    log.push_back(std::string(ask) + (now ? " true" : " false"));
    if (available() && !now) load(unit);
    return now;
}

// Plays -------------------------------------------------------------------------------------------

void VideoRewardMax::playAd(Callback callback) {
    log.push_back("playAd");
    play(reward, std::move(callback));
}

void VideoRewardMax::playAd_Inter(Callback callback) {
    log.push_back("playAd_Inter");
    play(interstitial, std::move(callback));
}

// A refused request leaves a play under way alone and fails at once on its own callback.
void VideoRewardMax::play(Unit& unit, Callback callback) {
    if (_isPlayingVideo) {
        log.push_back("refused: playing");
        if (callback) callback(VIDEO_FAILED);
        return;
    }
    // Set only after the refusal above, because until then both belong to the play under way.
    // `finish` reads them, also for the immediate failure below.
    playingVideoType = unit.type;
    videoFinishedCallback = std::move(callback);
    if (!available() || !ready(unit)) {
        if (available()) load(unit);
        finish(VIDEO_FAILED);
        return;
    }
    isGiveReward = false;
    // Set before the show call, so that an event raised during it already finds the play under
    // way.
    _isPlayingVideo = true;
    call(def.videoStart);
    &unit == &reward ? extension->showRewardedAd() : extension->showInterstitialAd();
}

void VideoRewardMax::finish(const std::string& result) {
    // Must come before the steps below: while it is set, `initSDK` would only postpone itself
    // again and `load` would skip this kind.
    _isPlayingVideo = false;
    log.push_back("end " + result);
    call(def.videoEnd);
    if (auto callback = std::move(videoFinishedCallback)) {
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        videoFinishedCallback = nullptr;
        callback(result);
    }
    if (restartAfterPlay) {
        restartAfterPlay = false;
        initSDK();
    } else if (available()) {
        // Not needed after a rebuild, whose ready event loads both kinds. The type is read here,
        // so it is reset only afterwards.
        load(playingVideoType == VIDEO_TYPE_REWARD ? reward : interstitial);
    }
    playingVideoType = VIDEO_TYPE_INIT;
}

// Resume ------------------------------------------------------------------------------------------

void VideoRewardMax::_fukki() {
    log.push_back("_fukki");
    if (isSuspendedApi) {
        isSuspendedApi = false;
        requestTimer = def.loop->after(
            RETRY_PAUSE, [this] { repeatRequest(); }, alive);
    }
    for (Unit* unit : {&interstitial, &reward}) {
        if (!unit->suspended) continue;
        unit->suspended = false;
        // `load` repeats its own checks, so a unit that is ready or loading by now is left alone.
        load(*unit);
    }
}

// Drops a play without calling its callback or the hooks; its late end events are then ignored by
// `onEvent`.
void VideoRewardMax::resetFlg() {
    _isPlayingVideo = false;
    isGiveReward = false;
    videoFinishedCallback = nullptr;
    log.push_back("resetFlg");
}
