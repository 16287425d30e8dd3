#pragma once
// A web view of our own for the desktop and the tests: fetches the page over the HTTP client and
// keeps of it what a banner needs: the text of its first <title> and the address of its first link.
// Any HTTP answer, a 404 or 500 included, completes the load with the location equal to the exact
// address asked for; a transport failure is an error. `follow` is a tap on the page: it navigates to
// the first link, firing the cancellable locationChanging first. Only http and https are loaded;
// other addresses are errors (a load) or cancelled (a navigation).
//
// An answer is read by `HttpWebViewPage`, one slice per frame tick: a page up to one slice long
// completes as soon as it arrives, a longer one some frames later, and one longer than
// `HttpWebViewPage::MAX_BYTES` is an error, so no page ever holds up a frame. While the loop has no
// ticks (the app paused) a long page waits.
//
// Owned by its user (through WebViewLayer); the HTTP client and the loop outlive it.
#include "platform/HttpClient.h"
#include "platform/HttpWebViewPage.h"
#include "platform/WebView.h"
#include "runtime/Loop.h"

#include <memory>

namespace platform {

class HttpWebView : public WebView {
public:
    HttpWebView(HttpClient& http, rt::Loop& loop);
    ~HttpWebView() override;
    HttpWebView(const HttpWebView&) = delete;
    HttpWebView& operator=(const HttpWebView&) = delete;

    void listen(Handlers handlers) override { m_handlers = std::move(handlers); }
    void loadURL(const std::string& address) override;
    void stop() override;
    std::string title() const override { return m_title; }
    std::string location() const override { return m_location; }
    void setViewPort(const rt::Rect& pixels) override { m_viewPort = pixels; }
    rt::Rect viewPort() const override { return m_viewPort; }
    void setVisible(bool on) override { m_visible = on; }
    bool visible() const override { return m_visible; }

    // A tap on the page: navigates to its first link; false when it has none or the tap was cancelled.
    bool follow();
    std::string firstLink() const { return m_link; }

private:
    void answered(const std::string& address, const HttpResponse& response);
    void readOn();
    void stopReading();
    void later(std::function<void()> event);

    HttpClient& m_http;
    rt::Loop& m_loop;
    Handlers m_handlers;
    HttpClient::Id m_request = 0;            // the running load, 0 when none
    std::uint64_t m_loads = 0;               // loads stopped so far: names the running one
    std::unique_ptr<HttpWebViewPage> m_page; // the answer being read, null when none
    std::string m_pageAddress;               // the address that answered with it
    rt::Loop::Id m_reading = 0;              // the tick listener that reads it on, 0 when none
    std::string m_title, m_location, m_link;
    rt::Rect m_viewPort{-2000, -2000, 600, 500};
    bool m_visible = true;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // owner of the queued events
};

} // namespace platform
