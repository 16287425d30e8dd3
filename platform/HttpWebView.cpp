/*
 * Takes a page from request to finished result: loadURL sends, answered checks the answer, and
 * readOn reads it in slices until it can report completion. Title, location and link are replaced
 * together at the end, so during a load, and after a failed one, they still describe the last
 * completed page.
 */
#include "platform/HttpWebView.h"

#include "platform/BrowserOpener.h"

namespace platform {

HttpWebView::HttpWebView(HttpClient& http, rt::Loop& loop) : m_http(http), m_loop(loop) {}

HttpWebView::~HttpWebView() {
    stop();
}

void HttpWebView::loadURL(const std::string& address) {
    stop();
    if (!BrowserOpener::isWebAddress(address)) {
        // Reported through the loop, so the error handler does not run inside loadURL, just as
        // with a failed request.
        later([this] {
            if (m_handlers.error) m_handlers.error();
        });
        return;
    }
    const std::uint64_t load = m_loads;
    m_request = m_http.send({HttpRequest::Method::Get, address, ""},
                            [this, load, address](const HttpResponse& response) {
                                if (load == m_loads && m_request != 0) answered(address, response);
                            });
}

// An answer already on its way when the load was stopped finds its load gone and is dropped.
void HttpWebView::stop() {
    if (m_request != 0) m_http.cancel(m_request);
    m_request = 0;
    stopReading();
    // Raising the count makes the number captured by any earlier request stale.
    ++m_loads;
}

void HttpWebView::stopReading() {
    m_page.reset();
    if (m_reading != 0) m_loop.removeTickListener(m_reading);
    m_reading = 0;
}

void HttpWebView::answered(const std::string& address, const HttpResponse& response) {
    m_request = 0;
    if (response.outcome != HttpResponse::Outcome::Answered ||
        response.body.size() > HttpWebViewPage::MAX_BYTES) {
        const Handlers handlers = m_handlers; // a handler may replace them
        if (handlers.error) handlers.error();
        return;
    }
    m_page = std::make_unique<HttpWebViewPage>(response.body, address);
    m_pageAddress = address;
    readOn();
}

// One slice now, then one per tick until the page is done.
void HttpWebView::readOn() {
    if (!m_page->read(HttpWebViewPage::BYTES_PER_FRAME)) {
        // Registered once, on the first slice that leaves something to read; later ticks find the
        // id set.
        if (m_reading == 0) m_reading = m_loop.onTick([this] { readOn(); }, m_alive);
        return;
    }
    m_title = m_page->title();
    m_link = m_page->link();
    m_location = m_pageAddress;
    // The results are copied out first, because this frees the page. It also comes before the
    // handler, which may start a new load whose state must not be cleared afterwards.
    stopReading();
    const Handlers handlers = m_handlers;
    if (handlers.complete) handlers.complete();
}

bool HttpWebView::follow() {
    Navigation navigation{m_link};
    if (m_link.empty()) return false;
    if (m_handlers.locationChanging) m_handlers.locationChanging(navigation);
    // The handler can veto the tap through the navigation object; other schemes are refused here
    // without an error event.
    if (navigation.cancelled || !BrowserOpener::isWebAddress(m_link)) return false;
    loadURL(m_link);
    return true;
}

void HttpWebView::later(std::function<void()> event) {
    m_loop.after(0, std::move(event), m_alive);
}

} // namespace platform
