/*
 * Counts idle frames and shows or hides the own interstitial, keeping the other ads and the music
 * in step through the ad manager. `frame` drives the idle display, `startDisp` the other displays,
 * and both go through `show`; `_stop` undoes it. The setters only note a `change`, which the next
 * unpaused frame carries out.
 */
#include "system/BaseInterAdMC.h"

#include "lib/MyClickManager.h"

#include <utility>

// The two nodes are borrowed, not owned, and `setUp` uses the area at once, so this must come
// first.
void BaseInterAdMC::setParts(rt::Node& area, rt::Node& closeButton) {
    adArea = &area;
    closeBtn = &closeButton;
}

void BaseInterAdMC::setUp(InterAdLink& adManager, rt::Node& application, rt::Loop& loop, int framesPerSecond,
                          Ad::Def slot) {
    manager = &adManager;
    app = &application;
    fps = framesPerSecond;
    setName("InterAdMC");
    setVisible(false);
    showFrame(FRAME_NORMAL);
    // Measured in the parent's coordinates, so the area's own scale counts; fractions are cut off,
    // 600.7 giving 600.
    const rt::Rect area = adArea->boundsIn(adArea->parent());
    slot.urlWidth = static_cast<int>(area.width);
    slot.urlHeight = static_cast<int>(area.height);
    ad = std::make_unique<Ad>(std::move(slot));
    ad->_reload();
    ad->shurui = 1;
    ad->_set_position(*adArea);
    loop.onTick([this] { frame(); }, life);
}

void BaseInterAdMC::setHouchiDispSec(int sec) {
    // At 24 frames a second, 30 seconds become 720 frames.
    houchiFPSCntMax = sec * fps;
    log.push_back("setHouchiDispSec " + std::to_string(sec));
}

void BaseInterAdMC::setHouchiOn(bool flg) {
    houchiOn = flg;
    log.push_back(std::string("setHouchiOn ") + (flg ? "true" : "false"));
    if (flg) {
        change = Change::Bind;
    } else {
        idleCount() = 0;
        change = Change::Off;
    }
}

void BaseInterAdMC::setChudanFukkiOn(bool flg) {
    chudanFukkiOn = flg;
    log.push_back(std::string("setChudanFukkiOn ") + (flg ? "true" : "false"));
}

void BaseInterAdMC::timeReset() {
    log.push_back("timeReset");
    manager->resetSinceInter();
    idleCount() = 0;
}

// The count lives in the manager and is returned by reference, so the assignments here change the
// manager's own value.
int& BaseInterAdMC::idleCount() const {
    return manager->idleTicks();
}

void BaseInterAdMC::frame() {
    // A pause leaves both the count and a pending `change` untouched until the application runs
    // again.
    if (manager->appPaused()) return;
    if (change == Change::Bind) bindTouches();
    if (change != Change::None) idleCount() = 0;
    change = Change::None;
    if (dispFlg == 1) return;
    // These cases hold the count where it is; they do not set it back to 0.
    if (houchiFPSCntMax == 0 || !houchiOn || !manager->sinsaCheck() || manager->_is_disp_jishaZengamen())
        return;
    // With a limit of 720, the 720th counted frame starts the display.
    if (++idleCount() < houchiFPSCntMax || !idleDisplay()) return;
    idleCount() = 0;
    manager->warapCallInterFunctionStart(false, 1);
}

// Every touch of the game passes the application object on its way up, so these two see them all.
void BaseInterAdMC::bindTouches() {
    // Switching on again binds anew, so the old pair goes first.
    app->removePointerListener(pressListener);
    app->removePointerListener(dragListener);
    const auto restart = [this, alive = std::weak_ptr<int>(life)](const rt::PointerEvent&) {
        if (!alive.expired()) idleCount() = 0;
    };
    pressListener = app->addPointerListener(rt::PointerEvent::Type::Down, restart);
    dragListener = app->addPointerListener(rt::PointerEvent::Type::Move, restart);
}

void BaseInterAdMC::show(int frame) {
    ad->_reload_sec_over();
    manager->_stop_jishaWall();
    manager->_stop_jishaZengamen();
    manager->_adChudanAll();
    dispFlg = 1;
    setVisible(true);
    ad->_start(*adArea);
    app->addChild(shared_from_this()); // on top of the application object, the curtain included
    bindClose();
    showFrame(frame);
}

// The touch manager replaces nothing by itself, so the old binding goes first.
void BaseInterAdMC::bindClose() {
    MyClickManager* touches = manager->touches();
    if (!touches) return;
    touches->removeEventListener(*closeBtn);
    touches->addEventListener(*closeBtn, [this, alive = std::weak_ptr<int>(life)](const rt::PointerEvent&) {
        if (!alive.expired() && dispFlg == 1) onClose();
    });
}

bool BaseInterAdMC::idleDisplay() {
    if (!manager->sinsaCheck()) return false;
    idleCount() = 0;
    log.push_back("idle");
    show(FRAME_HOUCHI);
    houtiDisp = 1;
    manager->holdMusic(true);
    musicHeld = true;
    return true;
}

bool BaseInterAdMC::startDisp() {
    if (!manager->sinsaCheck()) return false;
    log.push_back("startDisp");
    houtiDisp = 0;
    // Already showing, perhaps as an idle display: only the frame changes, without a second load
    // or start. `musicHeld` stays set, so `_stop` still gives the music back.
    if (dispFlg == 1) {
        showFrame(FRAME_NORMAL);
        return true;
    }
    show(FRAME_NORMAL);
    return true;
}

void BaseInterAdMC::onClose() {
    log.push_back("onClose");
    _stop();
    manager->_adActiveAll();
}

void BaseInterAdMC::_stop() {
    // A second stop does nothing, so the end is reported once for each display.
    if (dispFlg == 0) return;
    log.push_back("stop");
    // The idle display held the music: every way it ends gives it back, a resume display shown over
    // it or a scene change included.
    if (std::exchange(musicHeld, false)) manager->holdMusic(false);
    setVisible(false);
    ad->_stop();
    ad->_chudan();
    // The state is cleared before the end is reported, so a manager that looks at it then finds
    // the display closed.
    dispFlg = 0;
    houtiDisp = 0;
    idleCount() = 0;
    manager->wrapCallInterFunctionEnd();
}
