#pragma once
// The seam to the system's browser: opens a web address outside the game. Only plain web addresses
// are ever handed on (`isWebAddress`): http or https, no blank or control character, nothing that a
// program could read as an option. The desktop side is XdgBrowserOpener; tests and headless runs use
// RecordingBrowserOpener. Used on the loop's thread only.
#include <string>

namespace platform {

class BrowserOpener {
public:
    virtual ~BrowserOpener() = default;

    // Opens the address; false when it is refused or the system could not be asked.
    virtual bool open(const std::string& address) = 0;

    // "http://" or "https://" (any case) and more, with no byte at or below the blank and no DEL.
    static bool isWebAddress(const std::string& address);
};

} // namespace platform
