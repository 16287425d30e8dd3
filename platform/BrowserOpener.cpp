/*
 * Decides by text alone whether an address may go to a browser.
 */
#include "platform/BrowserOpener.h"

#include <cctype>

namespace platform {

bool BrowserOpener::isWebAddress(const std::string& address) {
    const std::size_t mark = address.find("://");
    // Refuses an address with nothing after the mark.
    if (mark == std::string::npos || mark + 3 == address.size()) return false;
    std::string scheme = address.substr(0, mark);
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return false;
    // Unsigned, so bytes above 0x7f are not mistaken for control characters.
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

} // namespace platform
