#include "jp/tarnwillow/VideoRewardMax.h"

const VideoRewardMax::Kind VideoRewardMax::REWARD = {"", "TWLMaxIsReadyRewardedAd", "TWLMaxLoadRewardedAd",
                                                     "TWLMaxShowRewardedAd"};
const VideoRewardMax::Kind VideoRewardMax::INTER = {"_Inter", "TWLMaxIsReadyInterstitialAd",
                                                    "TWLMaxLoadInterstitialAd", "TWLMaxShowInterstitialAd"};

VideoRewardMax::VideoRewardMax(platform::ExtensionHost& extensions)
    : extension(extensions.open(EXTENSION_ID)) {
    log.push_back("create");
    if (extension)
        extension->onStatus([this](const std::string& code, const std::string&) { onStatus(code); });
}

VideoRewardMax::~VideoRewardMax() {
    if (extension) extension->dispose();
}

bool VideoRewardMax::isAdAvailable() {
    return available(REWARD);
}

bool VideoRewardMax::isAdAvailable_Inter() {
    return available(INTER);
}

void VideoRewardMax::playAd(Callback callback) {
    log.push_back("playAd");
    play(REWARD, std::move(callback));
}

void VideoRewardMax::playAd_Inter(Callback callback) {
    log.push_back("playAd_Inter");
    play(INTER, std::move(callback));
}

// A video that is not ready is loaded, so that a later ask may find one.
bool VideoRewardMax::available(const Kind& kind) {
    const bool ready = extension && extension->call(kind.ready, {}) == "true";
    log.push_back(std::string("isAdAvailable") + kind.name + (ready ? " true" : " false"));
    if (extension && !ready) extension->call(kind.load, {});
    return ready;
}

void VideoRewardMax::setIDFA(const std::string& id) {
    idfa = id;
    log.push_back("setIDFA"); // the identifier itself is never logged
}

void VideoRewardMax::resetFlg() {
    playing = false;
    rewarded = false;
    pending = nullptr;
    log.push_back("resetFlg");
}

void VideoRewardMax::_fukki() {
    log.push_back("_fukki");
}

void VideoRewardMax::play(const Kind& kind, Callback callback) {
    if (playing || !extension || extension->call(kind.ready, {}) != "true") {
        callback(VIDEO_FAILED);
        return;
    }
    playing = true;
    rewarded = false;
    playingReward = &kind == &REWARD;
    pending = std::move(callback);
    extension->call(kind.show, {});
}

void VideoRewardMax::onStatus(const std::string& code) {
    if (!playing) return;
    if (code == "didRewardUser") rewarded = true;
    if (code == "didFailToDisplay") end(VIDEO_FAILED);
    if (code == "didHide") end(!playingReward || rewarded ? VIDEO_FINISHED : VIDEO_CANCELED);
}

void VideoRewardMax::end(const std::string& result) {
    playing = false;
    log.push_back("end " + result);
    if (auto callback = std::move(pending)) {
        pending = nullptr;
        callback(result);
    }
}
