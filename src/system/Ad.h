#pragma once
// One web-view ad slot: a rectangle of the display where the page the ad server gives for the slot
// shows in a web view laid over the game (NativeWebViewPackage). The slot loads the page, reloads it
// on a 10-second clock, hides itself when the page fails or comes back as a review page (a title that
// is empty or holds "404", "Not" or "ページが"), raises the review flag at the first good page, hides
// while an own overlay covers the display, opens a tap on its own page in the system's browser unless
// the blocked-ad list keeps it inside, and reports its display by events (DISPLAY_OK, DISPLAY_NG,
// CLICK). The ad manager makes the footer and the rectangle, the interstitial one more for itself;
// each lives for the run.
//
// States: never loaded (ngFlg 99), loading, ready (ngFlg 0 and compFlg 1), failed (ngFlg 1). A load
// asked within 5000 ms of a running one is refused, later it stops it. A failed slot retries on every
// tick of its clock, started or not; a ready one reloads after `reload_sec` ticks while started. The
// clock is made at the first start and runs from then on, stopped only by the application's pause.
// Rectangles are in stage points, cut to whole points; a negative y puts the view off the screen.
#include "platform/WebViewHost.h"
#include "runtime/Geometry.h"
#include "runtime/Loop.h"
#include "system/EventLog.h"
#include "system/NativeWebViewPackage.h"
#include "system/RepeatTimer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Node;
}

class Ad {
public:
    static constexpr const char* CLICK = "CLICK";
    static constexpr const char* DISPLAY_OK = "DISPLAY_OK";
    static constexpr const char* DISPLAY_NG = "DISPLAY_NG";
    static constexpr rt::Micros TICK = 10'000'000;     // the slot's clock
    static constexpr std::int64_t LOAD_HOLD_MS = 5000; // a running load blocks new ones this long

    // What the slot asks of the ad manager and the application.
    struct Hooks {
        std::function<bool(bool ownSlot)> covered;           // an own overlay covers the display
        std::function<void()> pageOk;                        // a good page came: the review flag
        std::function<std::string()> adId;                   // the advertising identifier
        std::function<std::vector<std::string>()> ngList;    // the blocked-ad list
        std::function<bool()> paused;                        // the application is paused
        std::function<int(int min, int max)> random;         // whole numbers, both ends included
        std::function<void(const std::string&)> openBrowser; // a tapped ad, outside the game
    };
    struct Def {
        rt::Loop* loop = nullptr;
        platform::WebViewHost* webViews = nullptr;
        NativeWebViewPackage::Screen screen;
        Hooks hooks;
        std::string adUrl;  // the slot's page, with its query
        int reloadSec = 60; // reload period
        int urlWidth = 0;   // the size the page is made for, points
        int urlHeight = 0;  //
        std::string viewType = NativeWebViewPackage::TYPE_AD;
    };
    using Listener = std::function<void(const std::string& type)>;

    explicit Ad(Def def);
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    void _start();                            // where it was last placed
    void _start(const rt::Rect& placeholder); // the placeholder's stage box first
    void _start(const rt::Node& placeholder);
    void _stop();
    void _chudan();
    void _onActive();
    void _reload_sec_over(); // loads when failed, never loaded or due
    void _reload();          // loads now, unless a load began less than 5000 ms ago
    void _set_position(const rt::Node& placeholder);
    void _set_position_old(double x, double y, double width, double height);
    void _setOnlyDisplayFotter(double displayWidth,
                               double displayHeight); // the visible area's bottom 100 points

    int addEventListener(const std::string& type, Listener listener); // returns an id for removal
    void removeEventListener(int id);

    NativeWebViewPackage& webView() { return *m_webView; }
    rt::Rect rect() const { return {double(adX), double(adY), double(adW), double(adH)}; }
    bool isReady() const { return ngFlg == 0 && compFlg == 1; }

    const std::string adUrl;
    std::string adUrl_ram; // the address of the latest load
    int ngFlg = 99, compFlg = 0, load_chu_flg = 0;
    std::int64_t load_time = 0; // ms on the loop's clock
    int startFlg = 0, chudanFlg = 0, timerFlg = 0, timerCnt = 0;
    const int reload_sec;        // ticks
    const int reload_sec_ng = 1; // ticks between the retries of a failed slot
    int adX = -1000, adY = -1000, adW = 0, adH = 0;
    const int url_width, url_height;
    int shurui = 0; // 1: the interstitial's own slot, which the interstitial does not cover
    EventLog log;   // the events dispatched, in order

private:
    void createWebView();
    void tick();
    void onComplete();
    void onError();
    void onLocationChanging(platform::WebView::Navigation& navigation);
    void dispatch(const std::string& type);
    bool failed() const { return ngFlg == 1; }
    bool unloaded() const { return ngFlg == 99; }
    bool covered() const;
    void showRect() { m_webView->viewPort(rect()); }
    void hideRect() { m_webView->viewPort({double(adX), -2000, double(adW), double(adH)}); }
    void parkRect() { m_webView->viewPort({-1000, -1000, double(url_width), double(url_height)}); }
    std::int64_t nowMs() const { return m_loop.now() / 1000; }

    rt::Loop& m_loop;
    Hooks m_hooks;
    std::unique_ptr<NativeWebViewPackage> m_webView;
    std::unique_ptr<RepeatTimer> m_timer; // made at the first start
    std::map<int, std::pair<std::string, Listener>> m_listeners;
    int m_nextListener = 1;
};
