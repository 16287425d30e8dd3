// `game`: the game in a desktop window.
//
//     game [--device WxH] [--server HOST:PORT]
//
// --device emulates a phone screen: the window takes its aspect and the stage shows as much of its
// height as that phone would (the game works it out at start-up). --server points the game's ad and
// API server setting at another host, such as the loopback stand-in `fake_server` prints; without
// it the game plays against the desktop's embedded default (see GameSession). The install attribution's key
// comes from the environment variable HINATA_ATTRIBUTION_KEY, taken out of it at once. The mouse is the
// finger; Ctrl adds a mirrored second finger; F12 saves a screenshot in the current folder; F3 shows the
// drawings' debugging names.
//
// With no display to show on (no X or Wayland display named, no SDL video driver chosen) it stops at
// once with a message pointing to `game_shot`, rather than starting a session nobody can see.
#include "GameSession.h"
#include "platform/AttributionKey.h"
#include "platform/FolderShareSheet.h"
#include "platform/XdgStorageFolder.h"
#include "runtime/SoundBank.h"
#include "runtime/sdl/SdlAudio.h"
#include "runtime/sdl/SdlClipboard.h"
#include "runtime/sdl/SdlTextInput.h"
#include "runtime/sdl/Window.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

// True when some display can be reached: X, Wayland, or a video driver chosen on purpose (the
// tests' silent driver, a framebuffer console).
bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

int usage() {
    std::cerr << "usage: game [--device WIDTHxHEIGHT] [--server HOST:PORT]   e.g. --device 1125x2436\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Taken first, before anything can start another program.
    const std::string attributionKey = platform::takeAttributionKey();
    GameSessionDef def;
    for (int i = 1; i < argc; ++i) {
        if (i + 1 == argc) return usage();
        const std::string_view flag = argv[i], value = argv[++i];
        if (flag == "--server") {
            def.server = parseServer(value);
            if (!def.server) return usage();
            continue;
        }
        const std::optional<GameSessionDef> device = flag == "--device" ? parseDevice(value) : std::nullopt;
        if (!device) return usage();
        def.screenWidth = device->screenWidth;
        def.screenHeight = device->screenHeight;
    }
    def.adjust = [key = attributionKey](MainDef& game) { game.attributionKey = key; };
    if (!hasDisplay()) {
        std::cerr << "game: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot "
                     "open.\nTo play without a display, run the headless player: game_shot --script FILE "
                     "--out DIR (see docs/shots/README.md).\n";
        return 1;
    }
    try {
        // The generated tones of the build; the bank outlives the session's backend.
        const rt::SoundBank bank = rt::SoundBank::load(std::string(HINATA_ASSETS) + "/sounds.json");
        def.sound = [&bank](rt::Loop& loop) {
            return std::make_unique<rt::SdlAudio>(loop, bank, HINATA_SOUND_DIR);
        };
        // The system's clipboard, and the window's keys as the text entry of the code fields.
        rt::SdlTextInput* keys = nullptr;
        def.services = [&keys](rt::Loop& loop) {
            platform::Services services;
            services.clipboard = std::make_shared<rt::SdlClipboard>();
            services.share = std::make_shared<platform::FolderShareSheet>(
                loop, platform::XdgStorageFolder("hinatamichinoki").path() / "share");
            auto typing = std::make_shared<rt::SdlTextInput>(loop, *services.clipboard);
            keys = typing.get();
            services.textInput = std::move(typing);
            return services;
        };
        GameSession session(def);
        rt::WindowDef window;
        window.screenWidth = def.screenWidth;
        window.screenHeight = def.screenHeight;
        rt::Window shown(session.stage(), session, window);
        shown.setTextInput(keys);
        shown.run();
    } catch (const std::exception& e) {
        std::cerr << "game: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
