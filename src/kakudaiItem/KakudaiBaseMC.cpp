/*
 * Gives views their timing and input helpers. Delayed acts and clip watches are queued in two
 * lists that runHelpers works through once per call, while taps and presses go through the click
 * manager and need a game. _remove empties the lists and ends the bindings.
 */
#include "kakudaiItem/KakudaiBaseMC.h"

#include "GameContext.h"
#include "Tables.h"
#include "lib/MyClickManager.h"
#include "lib/Tutility.h"

#include <memory>

KakudaiBaseMC::KakudaiBaseMC(const std::any& context) : game(context) {}

KakudaiBaseMC::~KakudaiBaseMC() = default;

void KakudaiBaseMC::talkBokuSet(int item, int no) {
    talkTag = std::string(Tables::TAG_BOKU_TALK) + std::to_string(item) + "_" + std::to_string(no);
}

// With 3 the count goes 2, 1, 0 and the act runs in the third runHelpers; 0 or less runs in the
// next one, like 1.
void KakudaiBaseMC::after(int frames, std::function<void()> act) {
    timers.push_back({frames, std::move(act)});
}

void KakudaiBaseMC::onLabel(const rt::Handle& clip, std::string label, std::function<void()> act) {
    watches.push_back({clip, std::move(label), std::move(act)});
}

// If the clip is already gone, nothing is locked and `done` never runs. If it goes during the
// play, the watch still fires, so the lock is released and `done` runs. The lock is cleared before
// `done`, which may therefore start another locked play.
void KakudaiBaseMC::playLocked(const rt::Handle& clip, const std::string& label, std::function<void()> done) {
    auto mc = clip.as<rt::Clip>();
    if (!mc) return;
    animFlg = 1;
    mc->setVisible(true);
    mc->playFrom(label);
    watches.push_back({clip, "",
                       [this, done = std::move(done)] {
                           animFlg = 0;
                           if (done) done();
                       },
                       true});
}

void KakudaiBaseMC::bindTap(rt::Node& area, std::function<void()> act) {
    if (!game || !game->myClickManager) return;
    game->myClickManager->addEventListener(area, [act = std::move(act)](const rt::PointerEvent&) { act(); });
}

// A release is delivered once for each release listener of the binding; the press's end is reported
// once, and only moves of a press that began on the view.
void KakudaiBaseMC::bindTouch(std::function<void(Touch, rt::Point)> act) {
    if (!game || !game->myClickManager) return;
    // The four listeners share this one flag. Down sets it and Up or Out clears it before acting,
    // so a repeated Up, or an Out after the Up, is dropped.
    auto held = std::make_shared<bool>(false);
    const auto on = [&act, held](Touch touch) {
        return [act, held, touch](const rt::PointerEvent& e) {
            if (touch != Touch::Down && !*held) return;
            *held = touch == Touch::Down || touch == Touch::Move;
            act(touch, e.stagePoint);
        };
    };
    MyClickManager& clicks = *game->myClickManager;
    clicks.addEventListenerDown(*this, on(Touch::Down));
    clicks.addEventListenerMove(*this, on(Touch::Move));
    clicks.addEventListenerUP(*this, on(Touch::Up));
    clicks.addEventListenerOut(*this, on(Touch::Out));
}

bool KakudaiBaseMC::shows(const rt::Clip& clip, std::string_view label) {
    if (label.empty()) return clip.currentFrame() == clip.totalFrames();
    const int frame = clip.frameOfLabel(label);
    return frame > 0 && frame == clip.currentFrame();
}

// Acts are taken out before they run, so that an act may start new timers and watches.
void KakudaiBaseMC::runHelpers() {
    std::vector<std::function<void()>> due;
    for (auto it = timers.begin(); it != timers.end();)
        if (--it->left <= 0) {
            due.push_back(std::move(it->act));
            it = timers.erase(it);
        } else {
            ++it;
        }
    for (auto it = watches.begin(); it != watches.end();) {
        auto mc = it->clip.as<rt::Clip>();
        const bool reached = mc && (it->label.empty() ? mc->currentFrame() == mc->totalFrames()
                                                      : mc->currentLabel() == it->label);
        if (!mc || reached) {
            // A plain onLabel watch whose clip has gone is discarded without acting.
            if (mc || it->actIfGone) due.push_back(std::move(it->act));
            it = watches.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& act : due)
        act();
}

// Queued acts are dropped unrun. The game goes last because the click manager is reached through
// it.
void KakudaiBaseMC::_remove() {
    timers.clear();
    watches.clear();
    Tutility::_stopAllMovieClips(*this);
    itemHitAreaMC = {};
    if (game && game->myClickManager) game->myClickManager->removeEventListenerAll(*this);
    game = GameRef();
}
