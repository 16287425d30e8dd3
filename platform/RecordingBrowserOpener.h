#pragma once
// The browser opener of tests and headless runs: opens nothing, keeps every address it accepted.
// Refuses what the desktop side refuses, so a test sees the same addresses a player's browser would.
#include "platform/BrowserOpener.h"

#include <vector>

namespace platform {

class RecordingBrowserOpener : public BrowserOpener {
public:
    bool open(const std::string& address) override {
        if (!isWebAddress(address)) return false;
        m_opened.push_back(address);
        return true;
    }
    const std::vector<std::string>& opened() const { return m_opened; } // in order

private:
    std::vector<std::string> m_opened;
};

} // namespace platform
