#pragma once
// The desktop's browser opener: runs "xdg-open <address>" as a program of its own, with the address
// as its one argument and no shell in between, and reaps it off the game's thread. Addresses that are
// not plain web addresses, and any argument that begins with "-", are refused before anything runs.
// The program gets a clean environment: only what finds the user's browser and display (the path,
// the home and user, the locale, the display and session variables), none of the game's own.
#include "platform/BrowserOpener.h"

namespace platform {

class XdgBrowserOpener : public BrowserOpener {
public:
    bool open(const std::string& address) override;
};

} // namespace platform
