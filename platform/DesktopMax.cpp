/*
 * Turns named calls into changes of two ad units and into queued status events. A load marks a
 * unit ready, `show` spends that readiness on an overlay, and the overlay's end comes back through
 * `ended`, which reports the result and schedules the removal. Every event goes through `emit`,
 * and `m_alive` owns the queued work.
 */
#include "platform/DesktopMax.h"

#include "runtime/Stage.h"

namespace platform {

DesktopMax::DesktopMax(rt::Loop& loop, rt::Stage* stage) : m_loop(loop), m_stage(stage) {}

DesktopMax::~DesktopMax() {
    takeOverlayAway();
}

std::string DesktopMax::call(const std::string& function, const std::vector<std::string>& arguments) {
    if (m_disposed) return "";
    const std::string argument = arguments.empty() ? "" : arguments.front();
    if (function == "TWLMaxInitialize") emit("didInitializeSdk", Unit{});
    // Initialising again replaces the id and drops a loaded video. Loads and shows ignore their
    // argument and use this id.
    if (function == "TWLMaxInitRewardedAd") m_reward = {argument, false};
    if (function == "TWLMaxInitInterstitialAd") m_inter = {argument, false};
    for (auto [unit, kind] : {std::pair{&m_reward, "RewardedAd"}, std::pair{&m_inter, "InterstitialAd"}}) {
        const std::string name(kind);
        // The names are put together from verb and kind: "TWLMaxShow" and "RewardedAd" make
        // "TWLMaxShowRewardedAd".
        if (function == "TWLMaxIsReady" + name) return unit->ready ? "true" : "false";
        if (function == "TWLMaxLoad" + name) {
            unit->ready = true;
            emit("didLoad", *unit);
        }
        if (function == "TWLMaxShow" + name) return show(*unit, unit == &m_reward);
    }
    return "";
}

std::string DesktopMax::show(Unit& unit, bool reward) {
    // A refusal leaves `ready` as it was, so a loaded video can still be shown later.
    if (!unit.ready || m_overlay || !m_stage) {
        emit("didFailToDisplay", unit);
        emit("didHide", unit);
        return "false";
    }
    // One load pays for one show.
    unit.ready = false;
    m_overlay =
        std::make_shared<DesktopVideoOverlay>(m_loop, m_stage->visibleArea(), VIDEO_LENGTH,
                                              [this, reward](bool watched) { ended(reward, watched); });
    m_stage->addChild(m_overlay);
    m_overlay->start();
    emit("didDisplay", unit);
    return "true";
}

void DesktopMax::ended(bool reward, bool watched) {
    const Unit& unit = reward ? m_reward : m_inter;
    // A rewarded video left early emits only "didHide", without the reward.
    if (reward && watched) {
        emit("didRewardUser", unit);
        emit("didCompleteRewardedVideo", unit);
    }
    emit("didHide", unit);
    // Taken off at the next turn of the loop: the overlay is still running its own handler.
    m_loop.after(
        0, [this] { takeOverlayAway(); }, m_alive);
}

void DesktopMax::takeOverlayAway() {
    if (!m_overlay) return;
    m_overlay->removeFromParent();
    m_overlay.reset();
}

void DesktopMax::emit(const std::string& code, const Unit& unit) {
    // Built now, so the event keeps the unit's id of this moment even if the unit is initialised
    // again before delivery.
    const std::string level =
        code == "didInitializeSdk"
            ? ""
            : "AdUnitID:" + unit.id + ",AdNetworkName:Desktop,Placement:,CreativeId:desktop";
    m_loop.after(
        0,
        [this, code, level] {
            // The handler is looked up at delivery, so one set after the call still gets the
            // event.
            if (!m_disposed && m_status) m_status(code, level);
        },
        m_alive);
}

void DesktopMax::dispose() {
    m_disposed = true;
    m_status = nullptr;
    m_alive = std::make_shared<int>(0); // drops the events still queued
    takeOverlayAway();
}

} // namespace platform
