#pragma once
// The application-wide handling that belongs to no scene: the display settings applied once at
// start-up, and the pause, resume and exit of the application. Class-level operations on the
// application object. Glossary: chudan pause, constract (sic) set-up.
//
// The application object calls them from its start-up and its activate, deactivate and exiting
// events; the share service and the ad manager's video hooks call the pause and the resume around a
// screen the system opens (`chudanSystemFlg`). One pause is matched by exactly one effective resume.
// The time of the pause is kept in the save store ("lastAppData", Unix seconds), so an absence of
// `TITLE_RETURN_SEC` or more sends the player back to the title, unless the pause came from a video
// or the share sheet.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

class GameContext;

class MainShori {
public:
    MainShori() = delete;

    static constexpr int TITLE_RETURN_SEC = 900; // an absence this long returns to the title

    static void _constract(GameContext& main); // the start-up settings, before any manager but the save store
    static void _chudan(GameContext& main);    // pause; again while paused does nothing
    // Resume; does nothing while running, and is declined while a system screen or a video holds
    // the pause. `sec`: the absence that returns to the title.
    static void _active(GameContext& main, int sec = TITLE_RETURN_SEC);
    static void _exit(GameContext& main); // ends the application with exit code 0

    static inline int chudanSystemFlg = 0; // 1 while a system screen holds the pause
    static inline double STAGE_WIDTH = 0;  // display size in device pixels, taken at start-up
    static inline double STAGE_HEIGHT = 0; //

    // The version in an application descriptor's text: the first <versionNumber> element's text, or
    // "" when there is none.
    static std::string versionOf(const std::string& descriptor);
    // A stored time as whole seconds: a number, or its text after a restart; 0 for anything else.
    static std::int64_t storedSeconds(const nlohmann::json& value);
};
