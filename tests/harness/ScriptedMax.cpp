/*
 * Turns the game's calls into log entries, stored unit ids and events queued on the loop. `call`
 * picks its branch by function name; loads and shows take their text from `levelOf` and queue it
 * with `emit`, while `onStatus` and `dispose` decide whether a queued event still finds a handler.
 * The init call of a kind has to come before its load or show, because the unit id is read when
 * the event is queued.
 */
#include "harness/ScriptedMax.h"

std::string ScriptedMax::call(const std::string& function, const std::vector<std::string>& arguments) {
    // The test stands before the log, so a call made after `dispose` leaves no entry in `calls`.
    if (m_disposed) return "";
    calls.push_back(function);
    const std::string argument = arguments.empty() ? "" : arguments.front();
    if (function == "TWLMaxInitialize") emit("didInitializeSdk", "");
    if (function == "TWLMaxInitRewardedAd") rewardUnit = argument;
    if (function == "TWLMaxInitInterstitialAd") interUnit = argument;
    if (function == "TWLMaxLoadRewardedAd")
        emit(script.rewardLoadFails ? "didFailToLoad" : "didLoad", levelOf(true));
    if (function == "TWLMaxLoadInterstitialAd")
        emit(script.interLoadFails ? "didFailToLoad" : "didLoad", levelOf(false));
    if (function == "TWLMaxIsReadyRewardedAd") return script.rewardReady ? "true" : "false";
    if (function == "TWLMaxIsReadyInterstitialAd") return script.interReady ? "true" : "false";
    if (function == "TWLMaxShowRewardedAd") show(true);
    if (function == "TWLMaxShowInterstitialAd") show(false);
    return "";
}

std::string ScriptedMax::levelOf(bool reward) const {
    return "AdUnitID:" + (reward ? rewardUnit : interUnit) + ",AdNetworkName:Test";
}

void ScriptedMax::show(bool reward) {
    const std::string& result = reward ? script.rewardResult : script.interResult;
    const std::string level = levelOf(reward);
    if (result == "silent") return;
    if (result == "failed") {
        emit("didFailToDisplay", level);
        emit("didHide", level);
        return;
    }
    emit("didDisplay", level);
    // The reward has the same delay as "didHide" and is queued ahead of it, so it arrives first at
    // the same instant.
    if (reward && result == "finished") emit("didRewardUser", level, script.length);
    // With the default length of 5'000'000 the tap comes at 2'500'000, half way to "didHide".
    if (reward && result == "clicked") emit("didClick", level, script.length / 2);
    emit("didHide", level, script.length);
}

void ScriptedMax::onStatus(Status handler) {
    // A null handler clears `m_status` but leaves the disposed flag as it was.
    if (handler) m_disposed = false;
    m_status = std::move(handler);
}

void ScriptedMax::dispose() {
    m_disposed = true;
    m_status = nullptr;
    m_alive = std::make_shared<int>(0); // drops the events still queued
}

void ScriptedMax::emit(const std::string& code, const std::string& level, rt::Micros delay) {
    m_loop.after(
        delay,
        [this, code, level] {
            // The handler is read when the event runs, so one set after the queueing receives it.
            if (!m_disposed && m_status) m_status(code, level);
        },
        m_alive);
}
