/*
 * Keeps one web view either at its display rectangle or moved out of sight, according to load
 * state, start state and overlays. `_reload` begins a load, the view's callbacks `onComplete` and
 * `onError` settle it as ready or failed, and `tick` decides when the next is due. Hiding only
 * moves the view, so a page can load while the slot is stopped and be shown by a later `_start`.
 */
#include "system/Ad.h"

#include "lib/MyUtil.h"
#include "platform/UrlForm.h"
#include "runtime/Node.h"

#include <cmath>

namespace {

// Cuts toward zero, so -50.7 becomes -50, not -51.
int cut(double value) {
    return static_cast<int>(std::trunc(value));
}

// A review page: the server answers so while the app is under review, and so do error pages.
bool isReviewTitle(const std::string& title) {
    // The search is for case-sensitive substrings: a title such as "Notes" counts as a review page
    // too, while "not" alone does not.
    return title.empty() || title.find("404") != std::string::npos ||
           title.find("Not") != std::string::npos || title.find("ページが") != std::string::npos;
}

} // namespace

// The period is turned into ticks by whole division: 60 gives 6 and 65 also gives 6. Below 10 it
// gives 0, and `_start` then never makes the clock.
Ad::Ad(Def def)
    : adUrl(def.adUrl), reload_sec(def.reloadSec / 10), url_width(def.urlWidth), url_height(def.urlHeight),
      m_loop(*def.loop), m_hooks(std::move(def.hooks)),
      m_webView(std::make_unique<NativeWebViewPackage>(def.webViews->createWebView(), def.screen,
                                                       [this] { return covered(); })) {
    m_webView->setType(def.viewType);
    m_webView->listen({[this] { onComplete(); }, [this] { onError(); },
                       [this](platform::WebView::Navigation& n) { onLocationChanging(n); }});
    parkRect();
}

bool Ad::covered() const {
    return m_hooks.covered && m_hooks.covered(shurui == 1);
}

void Ad::dispatch(const std::string& type) {
    log.push_back(type);
    // Calls follow the order of registration, and a listener removed during the dispatch is still
    // called this once, from the copy.
    const auto listeners = m_listeners; // a listener may remove itself
    for (const auto& [id, entry] : listeners)
        if (entry.first == type) entry.second(type);
}

int Ad::addEventListener(const std::string& type, Listener listener) {
    m_listeners[m_nextListener] = {type, std::move(listener)};
    return m_nextListener++;
}

void Ad::removeEventListener(int id) {
    m_listeners.erase(id);
}

// The view is made at construction, so only its placement and load are left here.
void Ad::createWebView() {
    if (startFlg == 1 && isReady()) {
        showRect();
        dispatch(DISPLAY_OK);
    } else if (startFlg == 1 && (failed() || unloaded())) {
        parkRect();
        _reload();
    } else {
        parkRect();
    }
}

void Ad::_setOnlyDisplayFotter(double displayWidth, double displayHeight) {
    // Places the strip relative to a 640 x 1120 stage centred in the display. A 740 x 1220 display
    // gives x = -50 and y = 1120 + 50 - 100 = 1070, with width 740.
    _set_position_old(-(displayWidth - 640) / 2, 1120 + (displayHeight - 1120) / 2 - 100, displayWidth, 100);
}

void Ad::_set_position(const rt::Node& placeholder) {
    const rt::Point at = MyUtil::getGlobalPoint(placeholder);
    const rt::Rect box = placeholder.boundsIn(placeholder.parent());
    _set_position_old(at.x, at.y, box.width, box.height);
}

void Ad::_set_position_old(double x, double y, double width, double height) {
    adX = cut(x);
    adY = cut(y);
    adW = cut(width);
    adH = cut(height);
    // A slot that is ready, started and not suspended moves at once and reports DISPLAY_OK again;
    // otherwise the new size is only stored and the view stays hidden.
    if (startFlg == 1 && isReady() && chudanFlg == 0)
        createWebView();
    else
        hideRect();
}

void Ad::_reload() {
    timerCnt = 0;
    if (load_chu_flg == 1) {
        // For a load begun at 10000 ms, a call at 14999 is refused and one at 15000 stops it and
        // loads anew. The tick count has restarted in either case.
        if (nowMs() - load_time < LOAD_HOLD_MS) return;
        m_webView->stop();
        load_chu_flg = 0;
    }
    // With both flags at 0 the slot is neither ready, failed nor unloaded, so a `_start` during
    // the load begins no second one and leaves the showing to `onComplete`.
    ngFlg = 0;
    compFlg = 0;
    const std::string adId = m_hooks.adId ? m_hooks.adId() : "";
    const int xram = m_hooks.random ? m_hooks.random(1, 1000) : 1;
    // `adUrl` must already hold a query, since the parameters are joined with "&".
    // `onLocationChanging` cuts at the same "&xram=" to get `adUrl` back.
    adUrl_ram = adUrl + "&xram=" + std::to_string(xram) + "&ad_id=" + platform::UrlForm::escape(adId);
    load_chu_flg = 1;
    load_time = nowMs();
    m_webView->loadURL(adUrl_ram);
}

void Ad::_reload_sec_over() {
    if (failed() || unloaded() || timerCnt >= reload_sec) _reload();
}

void Ad::_start() {
    // A slot never placed still has x and y at -1000 and is refused here. The edge itself passes:
    // -200 is accepted, -201 is not.
    if (adX < -200 || adY < -200 || adW < 1 || adH < 1) return;
    startFlg = 1;
    if (isReady()) {
        if (chudanFlg == 1) {
            hideRect();
            dispatch(DISPLAY_NG);
        } else if (covered()) {
            _chudan();
        } else {
            showRect();
            dispatch(DISPLAY_OK);
        }
    } else if (failed() || unloaded()) {
        _reload();
    }
    if (isReady() && !covered()) {
        showRect();
        dispatch(DISPLAY_OK);
    }
    if (reload_sec > 0 && timerFlg == 0) {
        if (!m_timer) m_timer = std::make_unique<RepeatTimer>(m_loop, TICK, [this] { tick(); });
        m_timer->start();
        timerFlg = 1;
    }
}

void Ad::_start(const rt::Rect& placeholder) {
    _set_position_old(placeholder.x, placeholder.y, placeholder.width, placeholder.height);
    _start();
}

void Ad::_start(const rt::Node& placeholder) {
    _set_position(placeholder);
    _start();
}

// The clock is left running: a failed slot retries while stopped, and a later start reuses it.
void Ad::_stop() {
    startFlg = 0;
    chudanFlg = 0;
    dispatch(DISPLAY_NG);
    hideRect();
    timerFlg = 0;
}

void Ad::_chudan() {
    hideRect();
    dispatch(DISPLAY_NG);
    // Suspension is recorded only while the clock counts as started; until `_onActive` clears it,
    // a page that completes stays hidden.
    if (timerFlg == 1) chudanFlg = 1;
}

void Ad::_onActive() {
    chudanFlg = 0;
    createWebView();
    if (timerFlg == 1 && m_timer && !m_timer->running()) m_timer->start();
}

void Ad::tick() {
    if (m_hooks.paused && m_hooks.paused()) {
        // `timerFlg` stays 1, which is how `_onActive` knows to start the clock again. Paused time
        // adds nothing to `timerCnt`.
        m_timer->stop();
        return;
    }
    ++timerCnt;
    if (failed()) {
        if (timerCnt >= reload_sec_ng) _reload();
        return;
    }
    if (timerCnt >= reload_sec && startFlg == 1) _reload();
}

void Ad::onComplete() {
    load_chu_flg = 0;
    const std::string title = m_webView->title();
    // A completion that follows an error must not make the slot ready; only `_reload` clears the
    // failure.
    if (failed()) {
        hideRect();
        return;
    }
    // Once a page was accepted, a further completion with an empty title is ignored instead of
    // being taken for a review page.
    if (compFlg == 1 && title.empty()) return;
    if (isReviewTitle(title)) {
        ngFlg = 1;
        hideRect();
        dispatch(DISPLAY_NG);
        return;
    }
    if (m_hooks.pageOk) m_hooks.pageOk();
    ngFlg = 0;
    compFlg = 1;
    if (startFlg == 1 && chudanFlg == 0) {
        if (covered()) {
            _chudan();
        } else {
            showRect();
            dispatch(DISPLAY_OK);
        }
        return;
    }
    // A good page for a stopped or suspended slot stays out of sight but ready, so `_start` can
    // show it without loading.
    hideRect();
    dispatch(DISPLAY_NG);
}

void Ad::onError() {
    load_chu_flg = 0;
    // An error after the page was accepted leaves it on display.
    if (isReady()) return;
    ngFlg = 1;
    hideRect();
    dispatch(DISPLAY_NG);
}

// A tap on the slot's own page leaves for the browser; anything else, and everything while the
// blocked-ad list is empty or names the target, stays inside the view.
void Ad::onLocationChanging(platform::WebView::Navigation& navigation) {
    const std::string current = m_webView->location();
    const std::size_t mark = current.find("&xram=");
    const std::string base = mark != std::string::npos && mark > 0 ? current.substr(0, mark) : current;
    const std::vector<std::string> list = m_hooks.ngList ? m_hooks.ngList() : std::vector<std::string>{};
    if (list.empty()) return;
    for (const std::string& entry : list) {
        const std::string fragment = MyUtil::trim(entry);
        // An empty fragment is found in every string, so without this test one blank entry would
        // keep all taps inside the view.
        if (!fragment.empty() && navigation.target.find(fragment) != std::string::npos) return;
    }
    // The view must still be on the exact address last loaded, with its page accepted; after a
    // redirect, navigation stays inside.
    if (base == adUrl && navigation.target != current && navigation.target != base && compFlg == 1 &&
        current == adUrl_ram) {
        navigation.cancelled = true;
        dispatch(CLICK);
        if (m_hooks.openBrowser) m_hooks.openBrowser(navigation.target);
    }
}
