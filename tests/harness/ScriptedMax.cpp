#include "harness/ScriptedMax.h"

std::string ScriptedMax::call(const std::string& function, const std::vector<std::string>&) {
    if (m_disposed) return "";
    calls.push_back(function);
    if (function == "TWLMaxIsReadyRewardedAd") return script.rewardReady ? "true" : "false";
    if (function == "TWLMaxIsReadyInterstitialAd") return script.interReady ? "true" : "false";
    if (function == "TWLMaxShowRewardedAd") show(true);
    if (function == "TWLMaxShowInterstitialAd") show(false);
    return "";
}

void ScriptedMax::show(bool reward) {
    const std::string& result = reward ? script.rewardResult : script.interResult;
    if (result == "failed") {
        emit("didFailToDisplay", 0);
        emit("didHide", 0);
        return;
    }
    if (reward && result == "finished") emit("didRewardUser", script.length);
    emit("didHide", script.length);
}

void ScriptedMax::dispose() {
    m_disposed = true;
    m_status = nullptr;
    m_alive = std::make_shared<int>(0); // drops the events still queued
}

void ScriptedMax::emit(const std::string& code, rt::Micros delay) {
    m_loop.after(
        delay,
        [this, code] {
            if (!m_disposed && m_status) m_status(code, "");
        },
        m_alive);
}
