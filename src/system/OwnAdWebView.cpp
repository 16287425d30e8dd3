/*
 * Loads an ad page into a native web view, judges it by its title and reports the outcome to the
 * owner. The view is created on the first load; judge then either places it and calls
 * owner._complete, or goes through fail to owner._error. compFlg ties loading to navigation: load
 * clears it, a good verdict sets it, and only then can a navigation be diverted to openBrowser.
 */
#include "system/OwnAdWebView.h"

#include <exception>

OwnAdWebView::OwnAdWebView(Owner& o, Def d, const char* type)
    : adUrl(d.adUrl), owner(o), def(std::move(d)), viewType(type) {}

// Only the side that exceeds the 640x1120 shape is changed: a 1536x2048 screen gives width 840, a
// 1080x2160 one gives height 1280.
OwnAdWebView::Size OwnAdWebView::visibleSize(const NativeWebViewPackage::Screen& screen) {
    Size size;
    if (screen.device.isDesktop() || screen.RX <= 0 || screen.RY <= 0) return size;
    const double shape = screen.RY / screen.RX;
    if (shape < 1120.0 / 640.0) size.width = static_cast<int>(screen.RX / screen.RY * 1120);
    if (shape > 1120.0 / 640.0) size.height = static_cast<int>(screen.RY / screen.RX * 640);
    return size;
}

bool OwnAdWebView::pageFailed(const std::string& title) {
    return title.empty() || title.find("404") != std::string::npos ||
           title.find("Not") != std::string::npos || title.find("ページが") != std::string::npos;
}

void OwnAdWebView::createWebView() {
    if (webView) return;
    webView = std::make_unique<NativeWebViewPackage>(def.webViews->createWebView(), def.screen,
                                                     [] { return false; });
    webView->setType(viewType);
    webView->listen({[this] { onConmplete(); }, [this] { onWebViewError(); },
                     [this](platform::WebView::Navigation& n) { onWebViewLocChanging(n); }});
    ngFlg = 99;
    compFlg = 0;
}

void OwnAdWebView::place(int y) {
    if (webView)
        webView->viewPort({static_cast<double>(adX), static_cast<double>(y), static_cast<double>(adW),
                           static_cast<double>(adH)});
}

void OwnAdWebView::judge(int failedY) {
    if (pageFailed(view().title())) {
        fail(failedY);
        return;
    }
    ngFlg = 0;
    compFlg = 1;
    // Before the start the verdict is only stored; a failure is reported regardless of startFlg.
    if (startFlg != 1) return;
    place(adY);
    owner._complete();
}

void OwnAdWebView::fail(int failedY) {
    ngFlg = 1;
    place(failedY);
    owner._error();
}

bool OwnAdWebView::load() {
    createWebView();
    adUrl_ram = adUrl + "&xram=" + std::to_string(def.random ? def.random(1, 1000) : 1);
    compFlg = 0;
    try {
        webView->loadURL(adUrl_ram);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void OwnAdWebView::onWebViewLocChanging(platform::WebView::Navigation& navigation) {
    const std::string current = webView->location();
    const std::size_t mark = current.find("&xram=");
    // Without its xram suffix the location can be compared with adUrl, which never carries the
    // number added by load.
    const std::string base = mark != std::string::npos && mark > 0 ? current.substr(0, mark) : current;
    const std::string& target = navigation.target;
    // Targets containing outsideHost stay in the view; an empty host would match every target,
    // hence the check.
    if (!def.outsideHost.empty() && target.find(def.outsideHost) != std::string::npos) return;
    if (base != adUrl || target == current || target == base || compFlg != 1 || current != adUrl_ram) return;
    navigation.cancelled = true;
    if (def.openBrowser) def.openBrowser(target);
}
