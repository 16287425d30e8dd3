#pragma once
// What `game`, `game_shot`, the test harness and the benchmarks share: the loop at 24 frames a
// second, the stage sized for the device, the text metrics (the shipped font's unless given), and the
// game (`Main`) on the stage. Each program makes one session at start-up and drives it: the window by
// wall time (rt::Window), game_shot by script (ShotScript), the harness by frames and touches. Pause,
// resume and close go to Main's onDeactivate, onActivate and onExiting.
//
// Main gets the sound backend that `sound` makes (silent without one), the HTTP client that `http`
// makes, saves in `saveFolder` (when the save database can't be used, its error panel covers
// the game: SqlErrorPanelClip) and reaches the platform through `services`. By default it opens pages
// in the desktop's browser, reads the system's clock and randomness, and talks to the `server` set or,
// with none, to the desktop's embedded default (platform::AdServerHttp::embedded: the video units of
// the desktop's own mediation, the game's own panels in the ad slots). A `replayable` session plays
// the same on every run: the wall clock starts at kReplayClock and runs with the loop's clock, random
// numbers come from kReplaySeed, no server request is ever answered and no page is opened. `adjust`
// makes the last changes to Main's settings (the harness's clock).
#include "MainDef.h"
#include "platform/Services.h"
#include "runtime/Loop.h"
#include "runtime/NullAudio.h"
#include "runtime/Stage.h"
#include "runtime/TextMetrics.h"
#include "runtime/sdl/WindowListener.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class GameContext;
class Main;
class SqlErrorPanelClip;

struct GameSessionDef {
    int screenWidth = 640;            // the device's screen, any unit: only its aspect matters
    int screenHeight = 1120;          //
    std::filesystem::path saveFolder; // the game's saves; empty: the user's data folder
    // Makes the game's sound backend on the session's loop; null: silent.
    std::function<std::unique_ptr<rt::AudioOut>(rt::Loop&)> sound;
    // Makes the game's HTTP client on the session's loop; null: the real one to `server`, else the
    // embedded default (replayable: silent).
    std::function<std::unique_ptr<platform::HttpClient>(rt::Loop&)> http;
    std::optional<std::string> server; // the game's ad and API server ("127.0.0.1:8080"); none: not set
    std::shared_ptr<const rt::TextMetrics> metrics; // for every text field; null: the shipped font's
    std::function<void(MainDef&)> adjust;           // last changes to Main's settings before it starts
    bool replayable = false;                        // the same play on every run (game_shot and the tests)
    // Makes the platform's services on the session's loop; unset seams: the desktop's browser (none
    // when replayable), the rest headless (see platform::Services).
    std::function<platform::Services(rt::Loop&)> services;
};

// "1125x2436" as a device's screen (both sides positive) in a def that is otherwise the default; none
// for anything else. What `game --device` and `game_shot --device` take.
std::optional<GameSessionDef> parseDevice(std::string_view text);

// "127.0.0.1:8080" as a server host: letters, digits, '.', '-' and one port; none for anything else
// (a scheme included). What `game --server` takes.
std::optional<std::string> parseServer(std::string_view text);

class GameSession : public rt::WindowListener {
public:
    static constexpr int kFrameRate = 24;
    static constexpr std::int64_t kReplayClock = 1'782'864'000; // Unix seconds: 1 July 2026, 00:00 UTC
    static constexpr std::uint64_t kReplaySeed = 1;

    // Starts the game; the title comes behind the curtain as the loop runs.
    explicit GameSession(const GameSessionDef& def = {});
    ~GameSession() override;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    rt::Loop& loop() { return m_loop; }
    rt::Stage& stage() { return *m_stage; }
    Main& main() { return *m_main; }
    GameContext& game();

    // Application events (from the window; game_shot has none).
    void windowPaused() override;
    void windowResumed() override;
    void windowClosed() override;

private:
    rt::Loop m_loop{kFrameRate};                   // the one event stream
    std::shared_ptr<rt::Stage> m_stage;            // display root, bound to m_loop
    std::unique_ptr<platform::HttpClient> m_http;  // the game's server requests
    rt::NullAudio m_silent;                        // the game's sound backend without `sound`
    std::unique_ptr<rt::AudioOut> m_sound;         // the one `sound` made
    std::shared_ptr<SqlErrorPanelClip> m_sqlPanel; // the save database's error panel, on top of Main
    std::shared_ptr<Main> m_main;                  // the game
};
