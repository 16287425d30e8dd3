#pragma once
// The seam to the system clipboard, text only: the transfer dialog copies its codes to it and pastes
// codes from it. The desktop window binds the system's clipboard behind it; headless runs and tests
// use MemoryClipboard. Used on the loop's thread only.
#include <string>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const std::string& text) = 0; // replaces the clipboard's content
    virtual std::string text() const = 0;              // "" when it holds no text
};

} // namespace platform
