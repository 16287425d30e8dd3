/*
 * Runs a full-screen ad layer from loading to its close. `setUp` has to come before `_start`,
 * `call_zengamen_stop` and `_remove`, which use the ad object it makes. `_start` attaches the
 * layer and loads the page; the outcome arrives through `_complete`, `_error`, the time-out or the
 * close button. These share `stat` and a single timer, which is cleared before an outcome is
 * reported.
 */
#include "system/Zengamen.h"

#include "lib/DrawnPath.h"
#include "lib/MyClickManager.h"

rt::Contract Zengamen::contract() {
    rt::Contract c;
    c.symbol = SYMBOL;
    c.children = {{"haikei", rt::ChildKind::Any},
                  {"ad_waku", rt::ChildKind::Symbol, 2},
                  {"ad_waku/close_btn", rt::ChildKind::Symbol},
                  {"loading", rt::ChildKind::Symbol}};
    return c;
}

void Zengamen::drawn() {
    stop();
    haikei = DrawnPath::at(*this, "haikei").handle();
    adWaku = DrawnPath::at(*this, "ad_waku").handle();
    closeBtn = DrawnPath::at(*this, "ad_waku/close_btn").handle();
    loading = DrawnPath::at(*this, "loading").handle();
}

void Zengamen::setUp(Def given) {
    def = std::move(given);
    // The address must be in `def.view` before the ad object is built from it below.
    def.view.adUrl = AdZengamen::pageUrl(def.page);
    setName("Zengamen");
    if (auto waku = adWaku.as<rt::Clip>()) waku->showFrame(def.jp_en == 0 || def.jp_en == 1 ? 1 : 2);
    if (auto waku = adWaku.lock()) waku->setVisible(false);
    setPosition({OFF_SCREEN, OFF_SCREEN});
    OwnAdWebView::Owner& self = *this; // the base is private
    adZengamen = std::make_unique<AdZengamen>(self, def.view);
    if (auto indicator = loading.as<rt::Clip>()) indicator->stop();
}

void Zengamen::set_alpha(double alpha) {
    if (auto backdrop = haikei.lock()) backdrop->setAlpha(alpha);
}

void Zengamen::_start() {
    adZengamen->_set(AdZengamen::AD_X, AdZengamen::AD_Y);
    setVisible(true);
    if (auto waku = adWaku.lock()) waku->setVisible(false);
    if (auto indicator = loading.as<rt::Clip>()) {
        indicator->setVisible(true);
        indicator->play();
    }
    def.app->addChild(shared_from_this()); // on top of the application object's children
    bindClose();
    if (stat == 9) return; // failed before: stays off the screen, loads and reports nothing
    setPosition({0, 0});
    adZengamen->_start();
    // Drops a timer left by an earlier start, so that at most one is armed.
    disarm();
    timer = def.loop->after(
        TIMEOUT, [this] { _abortLoading(); }, life);
    timerFlg = 1;
}

// Pressed, not tapped: the frame that holds it shows only with the page.
void Zengamen::bindClose() {
    auto button = closeBtn.lock();
    MyClickManager* touches = def.touches ? def.touches() : nullptr;
    if (!touches || !button) return;
    // `_start` can run again on the same layer, so the old listener goes before the new one is
    // added.
    touches->removeEventListener(*button);
    touches->addEventListenerDown(*button, [this, alive = std::weak_ptr<int>(life)](const rt::PointerEvent&) {
        if (!alive.expired()) call_zengamen_stop(0);
    });
}

void Zengamen::_complete() {
    if (auto waku = adWaku.lock()) waku->setVisible(true);
    disarm();
    if (auto indicator = loading.as<rt::Clip>()) {
        indicator->setVisible(false);
        indicator->stop();
    }
    stat = 2;
    setPosition({0, 0});
    if (def.reports.ok) def.reports.ok();
}

// The layer keeps its parent here and is only moved away; `call_zengamen_stop` and `_remove`
// detach it.
void Zengamen::_error() {
    stat = 9;
    disarm();
    setPosition({OFF_SCREEN, OFF_SCREEN});
    adZengamen->_stop();
    if (def.reports.ng) def.reports.ng();
}

void Zengamen::_abortLoading() {
    // The timer has just fired, so it is marked spent before `call_zengamen_stop` reaches
    // `disarm`, which would otherwise cancel it.
    timer = 0;
    timerFlg = 0;
    // `_start` arms the timer even when `stat` is already 2 from an earlier showing; that page
    // must stay open after 3 s.
    if (stat == 2 || stat == 9) return;
    call_zengamen_stop(0);
}

void Zengamen::disarm() {
    if (timerFlg == 1) def.loop->cancel(timer);
    timer = 0;
    timerFlg = 0;
}

// The report comes last, when the layer is already detached and its ad stopped. `stat` is not
// changed, so a layer closed while loading still reads 0.
void Zengamen::call_zengamen_stop(int flg) {
    disarm();
    removeFromParent();
    setVisible(false);
    setPosition({OFF_SCREEN, OFF_SCREEN});
    if (auto indicator = loading.as<rt::Clip>()) indicator->stop();
    adZengamen->_stop();
    if (def.reports.stop) def.reports.stop(flg);
}

// Closes without a report and also takes off the button's listener, which `call_zengamen_stop`
// leaves bound.
void Zengamen::_remove() {
    MyClickManager* touches = def.touches ? def.touches() : nullptr;
    if (auto button = closeBtn.lock(); button && touches) touches->removeEventListener(*button);
    disarm();
    removeFromParent();
    adZengamen->_stop();
}
