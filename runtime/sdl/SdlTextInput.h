#pragma once
// The keyboard's text entry in the desktop window: while a field takes text, SDL's composed text
// input is on and the window hands its key events here (`handle`): typed text, Backspace (erase),
// Enter (done) and Ctrl+V, which types the clipboard's text. The window and this object live on the
// game's thread; the loop and the clipboard outlive it.
#include "platform/Clipboard.h"
#include "platform/QueuedTextInput.h"

union SDL_Event;

namespace rt {

class SdlTextInput : public platform::QueuedTextInput {
public:
    SdlTextInput(Loop& loop, const platform::Clipboard& clipboard);

    // The window's events; true when the event was text entry and is taken here.
    bool handle(const SDL_Event& event);

protected:
    void entryStarted() override;
    void entryEnded() override;

private:
    const platform::Clipboard& m_clipboard;
};

} // namespace rt
