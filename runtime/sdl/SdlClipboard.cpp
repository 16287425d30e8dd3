/*
 * Copies text between std::string and SDL's C-string clipboard calls.
 */
#include "runtime/sdl/SdlClipboard.h"

#include <SDL.h>

namespace rt {

void SdlClipboard::setText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::string SdlClipboard::text() const {
    if (!SDL_HasClipboardText()) return "";
    char* held = SDL_GetClipboardText();
    std::string text = held ? held : "";
    // SDL's buffer is the caller's to free, once copied.
    SDL_free(held);
    return text;
}

} // namespace rt
