/*
 * Switches SDL's text input on and off with the entry and turns events into the base class's type,
 * erase and confirm calls.
 */
#include "runtime/sdl/SdlTextInput.h"

#include <SDL.h>

namespace rt {

SdlTextInput::SdlTextInput(Loop& loop, const platform::Clipboard& clipboard)
    : QueuedTextInput(loop), m_clipboard(clipboard) {}

void SdlTextInput::entryStarted() {
    SDL_StartTextInput();
}

void SdlTextInput::entryEnded() {
    SDL_StopTextInput();
}

bool SdlTextInput::handle(const SDL_Event& e) {
    if (!active()) return false;
    if (e.type == SDL_TEXTINPUT) {
        typeKey(e.text.text);
        return true;
    }
    if (e.type != SDL_KEYDOWN) return false;
    // A plain letter's key-down ends in false below; its character comes separately as
    // SDL_TEXTINPUT, so it is typed once.
    const SDL_Keycode key = e.key.keysym.sym;
    if (key == SDLK_BACKSPACE)
        eraseKey();
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        confirmKey();
    else if (key == SDLK_v && (e.key.keysym.mod & KMOD_CTRL))
        typeKey(m_clipboard.text());
    else
        return false;
    return true;
}

} // namespace rt
