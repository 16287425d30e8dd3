#pragma once
// One fetched ad page as the desktop web view reads it: the text of its first <title> and the
// address of its first <a href>. Reading is one pass over the page, resumable in slices, so that a
// huge page costs a bounded slice of each frame instead of freezing one: `read` goes on for at most
// the given number of bytes and says whether the page is done.
//
// Both finds run side by side on every byte, each a small state machine that looks at most a few
// bytes ahead, so the cost is linear in the page's size whatever the page holds. Made by
// `HttpWebView` for each answer it reads and dropped when the load ends or is stopped.
#include <cstddef>
#include <string>

namespace platform {

class HttpWebViewPage {
public:
    // A real ad page is a few kilobytes of markup (its pictures load apart), so 8 MiB is far beyond
    // any page the server sends; a longer answer is a failed load, never read.
    static constexpr std::size_t MAX_BYTES = 8u << 20;
    // Bytes read per frame: well under a millisecond of work, so the longest page allowed takes 32
    // frames (1.3 s at 24 fps) and every frame stays far below its budget.
    static constexpr std::size_t BYTES_PER_FRAME = 256u << 10;

    // `base` resolves a root-relative link ("/click.php" on "http://host:8080/ad" gives
    // "http://host:8080/click.php"); any other form is kept as written.
    HttpWebViewPage(std::string html, std::string base);

    bool read(std::size_t bytes); // reads on for at most `bytes`; true once the page is done
    bool done() const;
    const std::string& title() const { return m_title; } // "" when none, or until done
    const std::string& link() const { return m_link; }   // "" when none, or until done

private:
    enum class TitleState { Open, OpenEnd, Close, Done };
    enum class LinkState { Tag, InTag, Value, Done };

    bool at(std::size_t i, const char* token) const; // `token` (lower case) at i, case folded
    void stepTitle(std::size_t i);
    void stepLink(std::size_t i);

    std::string m_html, m_base;
    std::size_t m_next = 0; // first byte not yet read
    TitleState m_titleState = TitleState::Open;
    LinkState m_linkState = LinkState::Tag;
    std::size_t m_titleFrom = 0; // first byte of the title's text
    std::size_t m_linkFrom = 0;  // first byte of the link's value
    char m_quote = '"';          // the quote that closes the link's value
    std::string m_title, m_link;
};

} // namespace platform
