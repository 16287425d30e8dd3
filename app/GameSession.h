#pragma once
// What `game` and `game_shot` share: the loop at 24 frames a second, the stage sized for the device,
// the text metrics of the shipped font, and the content on the stage. Each program makes one session
// at start-up and drives it: the window by wall time (rt::Window), game_shot by script (ShotScript).
//
// The content is the game itself (`Main`, with the real HTTP client, the sound backend that `sound`
// makes or a silent one, saves in `saveFolder`), or the demo scene of the drawn library
// (assets/library/demo): a title, a turning sun, three photos and a button that counts its taps. With the
// game, pause, resume and close go to Main's onDeactivate, onActivate and onExiting.
#include "runtime/Clip.h"
#include "runtime/Library.h"
#include "runtime/Loop.h"
#include "runtime/NullAudio.h"
#include "runtime/Stage.h"
#include "runtime/sdl/WindowListener.h"

#include <filesystem>
#include <functional>
#include <memory>

class Main;
namespace platform {
class HttpClient;
}

struct GameSessionDef {
    int screenWidth = 640;            // the device's screen, any unit: only its aspect matters
    int screenHeight = 1120;          //
    bool game = false;                // the game (Main) in place of the demo
    std::filesystem::path saveFolder; // the game's saves; empty: the user's data folder
    // Makes the game's sound backend on the session's loop; null: silent.
    std::function<std::unique_ptr<rt::AudioOut>(rt::Loop&)> sound;
};

class GameSession : public rt::WindowListener {
public:
    static constexpr int kFrameRate = 24;

    // Loads the library and puts the content on the stage; throws rt::LibraryError for a broken library.
    explicit GameSession(const GameSessionDef& def = {});
    ~GameSession() override;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    rt::Loop& loop() { return m_loop; }
    rt::Stage& stage() { return *m_stage; }

    // The visible height for a device screen: the stage is 640 wide, and a taller screen shows more
    // of it, up to rt::Stage::kMaxVisibleHeight; a wider one shows the 1120 points whole.
    static double visibleHeight(int screenWidth, int screenHeight);

    // Application events (from the window; game_shot has none).
    void windowPaused() override;
    void windowResumed() override;
    void windowClosed() override;

private:
    void start();
    void startGame(const GameSessionDef& def);
    void countTap();

    rt::Loop m_loop{kFrameRate};                  // the one event stream
    std::shared_ptr<rt::Stage> m_stage;           // display root, bound to m_loop
    rt::Library m_library;                        // the drawn library
    std::shared_ptr<rt::Node> m_demo;             // the content
    int m_taps = 0;                               // taps on the demo's button
    std::unique_ptr<platform::HttpClient> m_http; // the game's server requests
    rt::NullAudio m_silent;                       // the game's sound backend without `sound`
    std::unique_ptr<rt::AudioOut> m_sound;        // the one `sound` made
    std::shared_ptr<Main> m_main;                 // the game, when it is the content
};
