/*
 * Places a web view by handing the platform converted rectangles, and parks it outside the screen
 * until the first placement. The covering overlay is consulted only inside `viewPort`, so a change
 * of overlay takes effect at the next placement.
 */
#include "system/NativeWebViewPackage.h"

#include <cmath>

namespace {

// The nearest whole number, halves up.
double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

} // namespace

// `isAndroid` is declared before `screen`, so it reads `s` before `s` is moved from.
NativeWebViewPackage::NativeWebViewPackage(std::shared_ptr<platform::WebView> view, Screen s,
                                           std::function<bool()> overlay)
    : isAndroid(s.device.isAndroid()), webView(std::move(view)), screen(std::move(s)),
      covered(std::move(overlay)) {
    webView->setViewPort({-2000, -2000, 600, 500});
    if (isAndroid) webView->setVisible(false);
}

void NativeWebViewPackage::viewPort(const rt::Rect& r) {
    // A negative y means "put away": the rectangle goes through unconverted.
    if (r.y < 0) {
        if (isAndroid) webView->setVisible(false);
        webView->setViewPort(r);
        return;
    }
    if (view_type == TYPE_AD && covered && covered()) {
        if (isAndroid) {
            webView->setVisible(false);
            return;
        }
        webView->setViewPort(convert({r.x, -2000, r.width, r.height}, screen));
        return;
    }
    if (isAndroid) webView->setVisible(true);
    webView->setViewPort(convert(r, screen));
}

void NativeWebViewPackage::loadURL(const std::string& address) {
    nativeUrl = address;
    webView->loadURL(address);
}

rt::Rect NativeWebViewPackage::convert(const rt::Rect& r, const Screen& s) {
    if (s.device.isDesktop()) {
        const double k = s.RX / s.DW;
        return {(r.x + (s.DW - s.SW) / 2) * k, (r.y + (s.DH - s.SH) / 2) * k, r.width * k, r.height * k};
    }
    const bool tall = s.SW == s.DW && s.SH != s.DH;
    const bool wide = s.SW != s.DW && s.SH == s.DH;
    const double k = tall ? s.RX / s.DW : wide ? s.RY / s.DH : 0;
    rt::Rect out{r.x * k, r.y * k, r.width * k, r.height * k};
    if (s.device.isAndroid()) {
        // Stage edge on the screen minus the window's margin: RX 1000, WW 960, RY = SH = 1120, SW
        // 640 and x 10 give 180 + 10 - 20 = 170.
        if (wide)
            out.x = (s.RX - s.RY / s.SH * s.SW) / 2 + r.x * k - (s.RX - s.WW) / 2;
        else
            out.y = (s.RY - s.RX / s.SW * s.SH) / 2 + r.y * k - (s.RY - s.WH) / 2;
        return out;
    }
    out.y = r.y * k + (s.RY - s.DH * k) / 2;
    if (wide) {
        out.x += roundHalfUp((s.DW - s.SW) / 2 * k);
    } else {
        // Adds one stage point on long, low-density screens: k 1, DH 1400, SH 1120 shift y by 141,
        // not 140.
        const double e = s.RY / s.RX > 2 && s.device.dpi < 400 ? k : 0;
        out.y += roundHalfUp((s.DH - s.SH) / 2 * k + e);
    }
    return out;
}
