#pragma once
// A clipboard that keeps its text in memory: the clipboard of headless runs and tests, where what a
// player copies can be read back and what they paste can be set beforehand.
#include "platform/Clipboard.h"

namespace platform {

class MemoryClipboard : public Clipboard {
public:
    void setText(const std::string& text) override { m_text = text; }
    std::string text() const override { return m_text; }

private:
    std::string m_text; // the content
};

} // namespace platform
