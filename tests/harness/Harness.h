#pragma once
// Plays the whole game headless, as a player would, for the tests: starts the game as the programs
// do (a replayable `GameSession` on the virtual clock) with fakes for everything outside (scripted
// HTTP (the video units answered, the own full-screen ad's page missing, the rest silent), recording
// audio, a temporary save folder removed at the end, a settable wall clock, the equal
// grid text metrics, a recording browser, a scripted share sheet, text entry and extensions, a
// clipboard in memory, the ad mediation's videos as `videos()` says; no consent service unless `adjust` gives
// one), drives it by frames, time, touches and keys, and reads it back by paths. Tests use this rather than
// private fields; `game()` is the game context the parts share.
//
//     Harness h;                               // Main is built; the title comes behind the curtain
//     h.until([&] { return h.shown("TitleScene"); }, 48);
//     h.tap("TitleScene/_startBtn");
//
// Paths are looked up from the application object: "SelectScene/_stage1", "GameScene/**/_backBtn"
// (see rt::NodeDebug). A failed `at` throws with the deepest match and its children. Each touch of
// `tap` and `drag` is followed by a frame, since the game reads one event per frame.
#include "GameSession.h"
#include "Main.h"
#include "harness/ScriptedMax.h"
#include "platform/FakeHttpClient.h"
#include "platform/MemoryClipboard.h"
#include "platform/RecordingBrowserOpener.h"
#include "platform/ScriptedExtensionHost.h"
#include "platform/ScriptedShareSheet.h"
#include "platform/ScriptedTextInput.h"
#include "runtime/Loop.h"
#include "runtime/RecordingAudio.h"
#include "runtime/Stage.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct HarnessDef {
    int screenWidth = 640;                  // device pixels, for the visible area
    int screenHeight = 1120;                //
    std::int64_t wallClock = 1'782'864'000; // Unix seconds at loop time 0
    std::function<void(MainDef&)> adjust;   // last changes to Main's settings before it is built
    // Empty: a temporary save folder, removed with the harness. Given: that folder, kept, so that a
    // second harness on it starts the game again over what the first one saved.
    std::filesystem::path saveFolder;
};

class Harness {
public:
    // The mediation unit ids that the scripted server gives the video layer.
    static constexpr const char* REWARD_UNIT = "test-reward-unit";
    static constexpr const char* INTER_UNIT = "test-inter-unit";

    explicit Harness(HarnessDef def = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Main& main() const { return m_session->main(); }
    GameContext& game() const { return m_session->game(); }
    rt::Loop& loop() const { return m_session->loop(); }
    rt::Stage& stage() const { return m_session->stage(); }
    const std::filesystem::path& saveFolder() const { return m_saveFolder; }

    // Driving -----------------------------------------------------------------------------------
    void frames(int n);                                           // the next n ticks
    void ms(int t);                                               // t milliseconds of the clock
    bool until(const std::function<bool()>& pred, int maxFrames); // ticks until pred holds; false if never
    // Ticks until the scene `sceneClass` has started and the loading curtain is off; false if never.
    bool reach(const std::string& sceneClass, int maxFrames = 240);
    // `until` for a game that talks to a real server: each tick comes after the answers that arrived
    // meanwhile (waiting up to 25 ms for one, so that a loaded machine's slow answer still lands
    // within the frames given).
    bool untilOverWire(const std::function<bool()>& pred, int maxFrames);
    void down(rt::Point p, int id = 0); // delivered at once, stage points
    void move(rt::Point p, int id = 0);
    void up(rt::Point p, int id = 0);
    void leaveWindow();                 // the pointer leaves the window; delivered at once
    void type(const std::string& text); // keys of the text entry, delivered at once
    void erase();
    void confirm();
    void tap(const std::string& path); // down, frame, up, frame at the node's centre
    void tap(const rt::Node& node);    // the same on a node already found
    void click(const rt::Node& node);  // `tap`, and a frame more for the handler deferred by 1 ms
    void drag(rt::Point from, rt::Point to, int steps = 4); // down, moves, up, a frame after each
    void deactivate();
    void activate();
    void wallClock(std::int64_t unixSeconds); // the wall clock reads this from now on, and runs on
    // Simulates ticks that each take `cost` of wall time: the display then manages only
    // 1'000'000 / cost ticks a second (never more than the game's rate). 0 restores full speed.
    void frameCost(rt::Micros cost);

    // Reading -----------------------------------------------------------------------------------
    rt::Node* find(const std::string& path) const;    // null when missing
    rt::Node& at(const std::string& path) const;      // throws std::runtime_error when missing
    std::string text(const std::string& path) const;  // of a text field
    int frame(const std::string& path) const;         // of a clip
    std::string label(const std::string& path) const; // of a clip
    bool shown(const std::string& path) const;        // on the stage, visible and opaque to the root, in view
    std::vector<std::string> audio() const { return m_audio->lines(); }
    int soundStarts(const std::string& sound) const; // starts of the sound of exactly that name
    const std::vector<platform::FakeHttpClient::Sent>& http() const { return m_http->sent(); }
    platform::FakeHttpClient& httpClient() { return *m_http; }
    const std::vector<std::string>& opened() const { return m_browser->opened(); } // browser pages
    platform::ScriptedShareSheet& shareSheet() { return *m_share; }
    platform::MemoryClipboard& clipboard() { return *m_clipboard; }
    platform::ScriptedTextInput& textInput() { return *m_textInput; }
    platform::ScriptedExtensionHost& extensions() { return *m_extensions; }
    VideoScript& videos() const { return m_max->script; } // how the ad mediation's videos answer
    ScriptedMax& mediation() const { return *m_max; }
    rt::Bitmap screenshot() const;                           // the visible area as drawn
    void screenshot(const std::filesystem::path& png) const; // the same, saved
    std::string dumpTree() const;

private:
    std::filesystem::path m_saveFolder;         // temporary and removed with the harness, unless given
    bool m_keepSaveFolder = false;              // given by the test: it outlives the harness
    std::int64_t m_wallBase = 0;                // wall clock: Unix ms at loop time 0
    platform::FakeHttpClient* m_http = nullptr; // scripted server, owned by the session
    rt::RecordingAudio* m_audio = nullptr;      // sound log, owned by the session
    std::shared_ptr<platform::RecordingBrowserOpener> m_browser =
        std::make_shared<platform::RecordingBrowserOpener>();
    std::shared_ptr<platform::ScriptedShareSheet> m_share; // these three on the session's loop
    std::shared_ptr<platform::ScriptedTextInput> m_textInput;
    std::shared_ptr<platform::ScriptedExtensionHost> m_extensions;
    std::shared_ptr<ScriptedMax> m_max; // the ad mediation, given as "jp.tarnwillow.Max"
    std::shared_ptr<platform::MemoryClipboard> m_clipboard = std::make_shared<platform::MemoryClipboard>();
    std::unique_ptr<GameSession> m_session; // the game on its loop and stage
};
