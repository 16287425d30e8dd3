#pragma once
// One ad web view laid over the game, placed by rectangles in stage points: it converts them into the
// screen's pixels for the platform and the screen's shape, keeps a banner ("ad") off the screen while
// one of the own overlays covers the display, and passes loads, stops, the title, the location and
// the events through. Every ad web view of the game is one of these: the banner slots and the
// interstitial's slot, the own full-screen ad, the own app wall.
//
// The conversion (`convert`): k, native pixels per stage point, is RX / DW on a tall screen (the
// visible width is the stage's) and RY / DH on a wide one (the visible height is the stage's); on a
// desktop, where neither need hold and a zero scale would leave every view without size, the window's
// own scale RX / DW places the visible area's top-left corner at pixel (0, 0).
//
// Made by its user (a slot) with the web view of the platform's host; lives as long as its user.
#include "platform/DeviceInfo.h"
#include "platform/WebView.h"
#include "runtime/Geometry.h"

#include <functional>
#include <memory>
#include <string>

class NativeWebViewPackage {
public:
    static constexpr const char* TYPE_AD = "ad";
    static constexpr const char* TYPE_ADHOUCHI = "ad_houchi";
    static constexpr const char* TYPE_ZENGAMEN = "zengamen";
    static constexpr const char* TYPE_WALL = "wall";

    // The quantities of the conversion.
    struct Screen {
        platform::DeviceInfo device;
        double SW = 640, SH = 1120; // the stage, points
        double DW = 640, DH = 1120; // the visible area, points
        double RX = 640, RY = 1120; // the screen, pixels
        double WW = 640, WH = 1120; // the application window at start-up, pixels
    };

    // `covered`: an own overlay shows (the interstitial, the wall or the full-screen ad).
    NativeWebViewPackage(std::shared_ptr<platform::WebView> view, Screen screen,
                         std::function<bool()> covered);

    void setType(const std::string& type) { view_type = type; }
    void viewPort(const rt::Rect& stagePoints);
    void loadURL(const std::string& address);
    void stop() { webView->stop(); }
    std::string title() const { return webView->title(); }
    std::string location() const { return webView->location(); }
    void listen(platform::WebView::Handlers handlers) { webView->listen(std::move(handlers)); }
    platform::WebView& native() const { return *webView; }

    static rt::Rect convert(const rt::Rect& stagePoints, const Screen& screen);

    std::string view_type = TYPE_AD;
    const bool isAndroid;
    std::string nativeUrl; // the address last loaded

private:
    std::shared_ptr<platform::WebView> webView;
    Screen screen;
    std::function<bool()> covered;
};
