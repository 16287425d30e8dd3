#include "platform/HttpWebViewPage.h"

#include <cctype>
#include <cstring>

namespace platform {

namespace {

std::string trimmed(const std::string& text, std::size_t from, std::size_t to) {
    while (from < to && std::isspace(static_cast<unsigned char>(text[from])))
        ++from;
    while (to > from && std::isspace(static_cast<unsigned char>(text[to - 1])))
        --to;
    return text.substr(from, to - from);
}

// "http://host:port" of an address, "" when it has none.
std::string origin(const std::string& address) {
    const std::size_t mark = address.find("://");
    if (mark == std::string::npos) return "";
    return address.substr(0, address.find('/', mark + 3));
}

} // namespace

HttpWebViewPage::HttpWebViewPage(std::string html, std::string base)
    : m_html(std::move(html)), m_base(std::move(base)) {}

bool HttpWebViewPage::done() const {
    return m_next >= m_html.size() || (m_titleState == TitleState::Done && m_linkState == LinkState::Done);
}

// Only a few bytes can move either find on; the others are passed over at once.
bool HttpWebViewPage::read(std::size_t bytes) {
    const std::size_t end = m_html.size() - m_next > bytes ? m_next + bytes : m_html.size();
    const char* html = m_html.data();
    for (; m_next < end && !done(); ++m_next) {
        while (m_next < end && !std::strchr("<>hH\"'", html[m_next]))
            ++m_next;
        if (m_next == end) break;
        stepTitle(m_next);
        stepLink(m_next);
    }
    return done();
}

bool HttpWebViewPage::at(std::size_t i, const char* token) const {
    for (; *token != '\0'; ++token, ++i)
        if (i >= m_html.size() || std::tolower(static_cast<unsigned char>(m_html[i])) != *token) return false;
    return true;
}

// "<title", then its ">", then "</title": the text between, trimmed. A page that ends before any of
// them has no title.
void HttpWebViewPage::stepTitle(std::size_t i) {
    switch (m_titleState) {
    case TitleState::Open:
        if (m_html[i] == '<' && at(i, "<title")) m_titleState = TitleState::OpenEnd;
        return;
    case TitleState::OpenEnd:
        if (m_html[i] == '>') {
            m_titleFrom = i + 1;
            m_titleState = TitleState::Close;
        }
        return;
    case TitleState::Close:
        if (m_html[i] == '<' && at(i, "</title")) {
            m_title = trimmed(m_html, m_titleFrom, i);
            m_titleState = TitleState::Done;
        }
        return;
    case TitleState::Done:
        return;
    }
}

// "<a", then a quoted "href=" before the tag's ">", then its closing quote. A tag that closes
// without one leaves the search for the next "<a"; a page cut inside the value has no link.
void HttpWebViewPage::stepLink(std::size_t i) {
    const char c = m_html[i];
    switch (m_linkState) {
    case LinkState::Tag:
        if (c == '<' && at(i, "<a")) m_linkState = LinkState::InTag;
        return;
    case LinkState::InTag:
        if (c == '>') {
            m_linkState = LinkState::Tag;
        } else if (at(i, "href=") && i + 5 < m_html.size() &&
                   (m_html[i + 5] == '"' || m_html[i + 5] == '\'')) {
            m_quote = m_html[i + 5];
            m_linkFrom = i + 6;
            m_linkState = LinkState::Value;
        }
        return;
    case LinkState::Value:
        if (c == m_quote && i >= m_linkFrom) {
            const std::string link = m_html.substr(m_linkFrom, i - m_linkFrom);
            m_link = link.rfind('/', 0) == 0 && link.rfind("//", 0) != 0 ? origin(m_base) + link : link;
            m_linkState = LinkState::Done;
        }
        return;
    case LinkState::Done:
        return;
    }
}

} // namespace platform
