#include "platform/HttpWebView.h"

#include "platform/BrowserOpener.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// "http://host:port" of an address, "" when it has none.
std::string origin(const std::string& address) {
    const std::size_t mark = address.find("://");
    if (mark == std::string::npos) return "";
    return address.substr(0, address.find('/', mark + 3));
}

} // namespace

HttpWebView::HttpWebView(HttpClient& http, rt::Loop& loop) : m_http(http), m_loop(loop) {}

HttpWebView::~HttpWebView() {
    stop();
}

void HttpWebView::loadURL(const std::string& address) {
    stop();
    if (!BrowserOpener::isWebAddress(address)) {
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
    ++m_loads;
}

void HttpWebView::answered(const std::string& address, const HttpResponse& response) {
    m_request = 0;
    const Handlers handlers = m_handlers; // a handler may replace them
    if (response.outcome != HttpResponse::Outcome::Answered) {
        if (handlers.error) handlers.error();
        return;
    }
    m_title = titleOf(response.body);
    m_location = address;
    m_link = linkOf(response.body, address);
    if (handlers.complete) handlers.complete();
}

bool HttpWebView::follow() {
    Navigation navigation{m_link};
    if (m_link.empty()) return false;
    if (m_handlers.locationChanging) m_handlers.locationChanging(navigation);
    if (navigation.cancelled || !BrowserOpener::isWebAddress(m_link)) return false;
    loadURL(m_link);
    return true;
}

void HttpWebView::later(std::function<void()> event) {
    m_loop.after(0, std::move(event), m_alive);
}

std::string HttpWebView::titleOf(const std::string& html) {
    const std::string folded = lower(html);
    const std::size_t open = folded.find("<title");
    if (open == std::string::npos) return "";
    const std::size_t start = folded.find('>', open);
    if (start == std::string::npos) return "";
    const std::size_t end = folded.find("</title", start);
    if (end == std::string::npos) return "";
    return trimmed(html.substr(start + 1, end - start - 1));
}

// Absolute and root-relative links; any other form is kept as written, and no page loads it.
std::string HttpWebView::linkOf(const std::string& html, const std::string& base) {
    const std::string folded = lower(html);
    for (std::size_t at = folded.find("<a"); at != std::string::npos; at = folded.find("<a", at + 2)) {
        const std::size_t close = folded.find('>', at);
        const std::size_t href = folded.find("href=", at);
        if (href == std::string::npos || href > close) continue;
        const char quote = html[href + 5];
        if (quote != '"' && quote != '\'') continue;
        const std::size_t end = html.find(quote, href + 6);
        if (end == std::string::npos) return "";
        const std::string link = html.substr(href + 6, end - href - 6);
        return link.rfind('/', 0) == 0 && link.rfind("//", 0) != 0 ? origin(base) + link : link;
    }
    return "";
}

} // namespace platform
