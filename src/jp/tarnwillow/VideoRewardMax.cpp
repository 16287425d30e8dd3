#include "jp/tarnwillow/VideoRewardMax.h"

VideoRewardMax::VideoRewardMax(rt::Loop& owner) : loop(owner) {
    log.push_back("create");
}

bool VideoRewardMax::isAdAvailable() {
    log.push_back(std::string("isAdAvailable ") + (script.rewardReady ? "true" : "false"));
    return script.rewardReady;
}

void VideoRewardMax::playAd(Callback callback) {
    log.push_back("playAd");
    play(script.rewardReady, script.rewardResult, std::move(callback));
}

bool VideoRewardMax::isAdAvailable_Inter() {
    log.push_back(std::string("isAdAvailable_Inter ") + (script.interReady ? "true" : "false"));
    return script.interReady;
}

void VideoRewardMax::playAd_Inter(Callback callback) {
    log.push_back("playAd_Inter");
    play(script.interReady, script.interResult, std::move(callback));
}

void VideoRewardMax::setIDFA(const std::string& id) {
    idfa = id;
    log.push_back("setIDFA " + id);
}

void VideoRewardMax::resetFlg() {
    playing = false;
    pending = nullptr;
    log.push_back("resetFlg");
}

void VideoRewardMax::_fukki() {
    log.push_back("_fukki");
}

void VideoRewardMax::play(bool ready, const std::string& result, Callback callback) {
    if (!ready || playing) {
        callback(VIDEO_FAILED);
        return;
    }
    playing = true;
    pending = std::move(callback);
    // A video that cannot be shown fails at once; the others end after their length.
    const rt::Micros delay = result == VIDEO_FAILED ? 0 : script.length;
    loop.after(
        delay, [this, result] { end(result); }, life);
}

void VideoRewardMax::end(const std::string& result) {
    playing = false;
    log.push_back("end " + result);
    if (auto callback = std::move(pending)) {
        pending = nullptr;
        callback(result);
    }
}
