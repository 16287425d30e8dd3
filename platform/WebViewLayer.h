#pragma once
// The desktop's web views on screen: a node kept just above the game on the stage that draws each
// HttpWebView it made as a framed panel with the page's title, at the view's rectangle, and turns a
// tap on a panel into the page's tap (`HttpWebView::follow`), so that the touch never reaches the
// game. A panel shows while its view is visible, on-screen (y not negative), of some size and has a
// page. Being part of the stage, the panels are in every frame the renderer draws: in the window and
// in game_shot's pictures alike.
//
// What the stage holds above the game (the desktop's video overlay, the save's error panel) covers
// the panels. So do the game's own pop-ups, which lie inside the game: while `covered` says so, no
// panel shows, and every touch goes to the pop-up.
//
// Screen pixels map to stage points by the scale and origin given: point = origin + pixel / scale.
// Made by the application object and put on the stage; the HTTP client and the loop outlive it.
#include "platform/HttpWebView.h"
#include "platform/WebViewHost.h"
#include "runtime/Handle.h"
#include "runtime/Node.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class WebViewLayer : public rt::Node, public WebViewHost {
public:
    WebViewLayer(HttpClient& http, rt::Loop& loop, double pixelsPerPoint, rt::Point origin);
    const char* kind() const override { return "WebViewLayer"; }

    std::shared_ptr<WebView> createWebView() override;
    void refresh(); // panels follow their views; runs on every tick, and keeps the layer in its place

    void lieAbove(rt::Handle game);              // the node the layer stays just above, in their parent
    void setCovered(std::function<bool()> test); // true while the game covers the panels

    const std::vector<std::weak_ptr<HttpWebView>>& views() const { return m_views; } // made, in order

private:
    struct Panel;
    void place(Panel& panel, const HttpWebView& view);

    void keepPlace();

    HttpClient& m_http;
    rt::Loop& m_loop;
    rt::Handle m_game;               // lain just above; none: on top
    std::function<bool()> m_covered; // null: never covered
    double m_scale;
    rt::Point m_origin;
    std::vector<std::weak_ptr<HttpWebView>> m_views;
    std::vector<std::shared_ptr<Panel>> m_panels; // one per view, same order
};

} // namespace platform
