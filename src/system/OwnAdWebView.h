#pragma once
// The web view that the own full-screen ad (AdZengamen) and the own app wall (AdAppJisha) share: it
// loads the overlay's page from the ad server with a new random part at each load, judges each
// completed page by its title, places the view by rectangles in stage points (a negative y is off
// the screen), and turns a tap on a link of the page it last loaded into the system's browser.
// Neither sends the advertising identifier nor reads the blocked-ad list.
//
// Page check: a page fails when its title is empty or holds "404", "Not" or "ページが" anywhere, an
// error page's title ("ページが見つかりません", "Not Found") included wherever the word stands.
//
// Link rule: a navigation is opened in the browser, and kept out of the view, only while the view
// still shows the page of its latest load (its location is `adUrl_ram`, whose address before
// "&xram=" is `adUrl`), that page is good (`compFlg` 1) and the target is another address. A target
// holding the outside ad network's host fragment (a setting; none by default) stays inside.
//
// Made by its overlay, which owns it and outlives it; the web-view host outlives both.
#include "platform/WebViewHost.h"
#include "system/NativeWebViewPackage.h"

#include <functional>
#include <memory>
#include <string>

class OwnAdWebView {
public:
    // What the view reports to its overlay.
    class Owner {
    public:
        virtual void _complete() = 0; // the page is shown
        virtual void _error() = 0;    // the page failed
    protected:
        ~Owner() = default;
    };

    struct Def {
        platform::WebViewHost* webViews = nullptr;
        NativeWebViewPackage::Screen screen;
        std::string adUrl;                                   // the page, without its random part
        std::function<int(int min, int max)> random;         // whole numbers, both ends included
        std::function<void(const std::string&)> openBrowser; // a tapped link, outside the game
        std::string outsideHost;                             // an outside ad network's host fragment
    };

    // The visible area in points as the overlays count it: on a phone the screen's shape widens or
    // heightens the stage (cut to whole points, no upper limit); a desktop counts the stage itself.
    struct Size {
        int width = 640;
        int height = 1120;
    };
    static Size visibleSize(const NativeWebViewPackage::Screen& screen);

    static bool pageFailed(const std::string& title);

    OwnAdWebView(Owner& o, Def d, const char* type);
    virtual ~OwnAdWebView() = default;
    OwnAdWebView(const OwnAdWebView&) = delete;
    OwnAdWebView& operator=(const OwnAdWebView&) = delete;

    bool hasWebView() const { return webView != nullptr; }
    const NativeWebViewPackage& view() const { return *webView; } // only while hasWebView

    std::string adUrl;                      // the page, without its random part
    std::string adUrl_ram;                  // the latest load's address
    int ngFlg = 99;                         // 99 not judged, 0 good, 1 failed
    int compFlg = 0;                        // 1 while a good page is loaded
    int startFlg = 0;                       // 1 while the overlay wants the page on the screen
    int setFlg = 0;                         // 1 once the area is set
    int adX = 0, adY = 0, adW = 0, adH = 0; // the area, stage points

protected:
    void createWebView();
    void place(int y); // the area at height y: the area's own y shows it, a negative y hides it
    // Loads the page with a new random part; false when the load could not start.
    bool load();
    // The completed page judged by its title: a failed one is `fail`; a good one shows at once
    // where the overlay wants it on the screen.
    void judge(int failedY);
    void fail(int failedY); // the page failed: the area waits at `failedY` and the owner hears it

    Owner& owner;

private:
    virtual void onConmplete() = 0;
    virtual void onWebViewError() = 0;
    void onWebViewLocChanging(platform::WebView::Navigation& navigation);

    Def def;
    const char* viewType;
    std::unique_ptr<NativeWebViewPackage> webView; // made at the first need
};
