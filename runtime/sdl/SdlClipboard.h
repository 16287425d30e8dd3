#pragma once
// The system clipboard through SDL, for the desktop window: what the transfer dialog copies can be
// pasted in any other program, and what the player copied elsewhere can be pasted into its fields.
// Needs SDL's video (the window) to be up; used on the game's thread.
#include "platform/Clipboard.h"

namespace rt {

class SdlClipboard : public platform::Clipboard {
public:
    void setText(const std::string& text) override;
    std::string text() const override;
};

} // namespace rt
