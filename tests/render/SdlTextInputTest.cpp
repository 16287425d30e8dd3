// The window's text entry over SDL's events, which need no display: while a field takes text the
// composed text, Backspace, Enter and Ctrl+V (the clipboard's text) reach the field's handlers on
// the loop; other keys and every key while no field takes text go on to the game.
#include "runtime/sdl/SdlTextInput.h"
#include "platform/MemoryClipboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

SDL_Event typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

SDL_Event key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

TEST(SdlTextInput, AFieldTakesTypedErasedConfirmedAndPastedKeysOnly) {
    struct Case {
        const char* name;
        SDL_Event event;
        bool taken;
        Log handled;
    };
    const Case cases[] = {
        {"composed text", typed("あa"), true, {"typed あa"}},
        {"backspace", key(SDLK_BACKSPACE), true, {"erased"}},
        {"enter", key(SDLK_RETURN), true, {"done"}},
        {"keypad enter", key(SDLK_KP_ENTER), true, {"done"}},
        {"ctrl+v", key(SDLK_v, KMOD_LCTRL), true, {"typed CODE-12"}},
        {"v alone", key(SDLK_v), false, {}},
        {"another key", key(SDLK_ESCAPE), false, {}},
    };
    platform::MemoryClipboard clipboard;
    clipboard.setText("CODE-12");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Loop loop(24);
        rt::SdlTextInput keys(loop, clipboard);
        Log log;
        EXPECT_FALSE(keys.handle(c.event)) << "no field takes text yet";
        keys.begin({[&log](const std::string& t) { log.push_back("typed " + t); },
                    [&log] { log.push_back("erased"); }, [&log] { log.push_back("done"); }});
        EXPECT_EQ(keys.handle(c.event), c.taken);
        EXPECT_TRUE(log.empty()) << "keys reach the field on the loop, not inside the event";
        loop.runPending();
        EXPECT_EQ(log, c.handled);
        keys.end();
        EXPECT_FALSE(keys.handle(c.event)) << "after the field lets go";
        loop.runPending();
        EXPECT_EQ(log, c.handled);
    }
}

} // namespace
