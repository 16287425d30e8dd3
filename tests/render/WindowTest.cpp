#include "runtime/sdl/Window.h"

#include "GameSession.h"
#include "ShotScript.h"
#include "harness/TestProgram.h"
#include "platform/AdServerHttp.h"
#include "runtime/Png.h"
#include "runtime/Stage.h"
#include "shots/ShotSave.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

TEST(Window, ShowAllFitsWholeAndCentres) {
    struct Case {
        const char* name;
        double contentW, contentH, outW, outH;
        rt::Rect expected;
    };
    const Case cases[] = {
        {"same size", 640, 1120, 640, 1120, {0, 0, 640, 1120}},
        {"half size", 640, 1120, 320, 560, {0, 0, 320, 560}},
        {"wide window: bars left and right", 640, 1120, 1000, 1120, {180, 0, 640, 1120}},
        {"tall window: bars above and below", 640, 1120, 640, 1400, {0, 140, 640, 1120}},
        {"tall stage in a square", 640, 1270, 635, 635, {157, 0, 320, 635}},
        {"nothing to show", 0, 0, 640, 1120, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rt::Window::showAll(c.contentW, c.contentH, c.outW, c.outH), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------------
// The real window under Xvfb. The test below re-runs this program under xvfb-run with the DISABLED_
// tests of WindowUnderX, which open the window; it skips when xvfb-run is not installed. Both play
// examples of docs/shots: game_shot headless, the window through its own input path. The title's, and
// the after-story offer's video overlay after stage 2's clear, on a save with stage 2 open.
// ---------------------------------------------------------------------------------------------------

struct Example {
    const char* name; // NAME.txt, whose one shot is NAME.png
    int openTo;       // the save: past the tutorial with stages up to this one open; 0: a new save
};
const Example kExamples[] = {{"tomato_title", 0}, {"zarigani_offer_video", 2}};
const std::filesystem::path kShots = HINATA_SHOTS;
constexpr const char* kOutVariable = "HINATA_WINDOW_OUT";

std::filesystem::path outDir() {
    return TestProgram::outDir(kOutVariable);
}

void push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void pushMouse(Uint32 type, rt::Point p) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(std::lround(p.x));
    e.button.y = static_cast<int>(std::lround(p.y));
    push(e);
}

void pushMotion(rt::Point p) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = static_cast<int>(std::lround(p.x));
    e.motion.y = static_cast<int>(std::lround(p.y));
    push(e);
}

void pushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    push(e);
}

class RecordingListener : public rt::WindowListener {
public:
    void windowPaused() override { log += "pause "; }
    void windowResumed() override { log += "resume "; }
    void windowClosed() override { log += "close "; }
    std::string log;
};

// A script's steps given as the desktop's events to the window; each shot is what the window shows,
// saved as NAME.png in the out folder.
class WindowPlayer : public ShotScript::Player {
public:
    WindowPlayer(rt::Window& window, rt::Loop& loop) : m_window(window), m_loop(loop) {}

    void down(rt::Point p) override {
        pushMouse(SDL_MOUSEBUTTONDOWN, p);
        m_window.handleEvents();
    }
    void move(rt::Point p) override {
        pushMotion(p);
        m_window.handleEvents();
    }
    void up(rt::Point p) override {
        pushMouse(SDL_MOUSEBUTTONUP, p);
        m_window.handleEvents();
    }
    void frames(int n) override { m_loop.frames(n); }
    void shot(const std::string& name) override {
        m_window.present();
        rt::Png::write(m_window.readShown(), outDir() / (name + ".png"));
    }

private:
    rt::Window& m_window;
    rt::Loop& m_loop;
};

// At a scale of one: the window is the stage's size, so its points are the stage's.
// Each example on the save its parent made; the first one's window also takes the F12 shot.
TEST(WindowUnderX, DISABLED_ShowsTheFrameGameShotWrites) {
    if (outDir().empty()) GTEST_SKIP() << "run by WindowUnderXvfb";
    for (const Example& example : kExamples) {
        SCOPED_TRACE(example.name);
        GameSessionDef game;
        game.saveFolder = outDir() / example.name / "window";
        game.replayable = true;
        game.http = platform::AdServerHttp::on;
        GameSession session(game);
        rt::WindowDef def;
        def.width = 640;
        def.height = 1120;
        def.shotDir = outDir();
        rt::Window window(session.stage(), session, def);
        window.handleEvents();
        WindowPlayer player(window, session.loop());
        ShotScript::load(kShots / (std::string(example.name) + ".txt")).play(player);
        if (&example != &kExamples[0]) continue;

        SDL_Event f12{};
        f12.type = SDL_KEYDOWN;
        f12.key.keysym.sym = SDLK_F12;
        push(f12);
        window.handleEvents();
        EXPECT_TRUE(std::filesystem::exists(outDir() / "screenshot-1.png"));
    }
}

TEST(WindowUnderX, DISABLED_ReportsPauseResumeAndClose) {
    if (outDir().empty()) GTEST_SKIP() << "run by WindowUnderXvfb";
    rt::Loop loop;
    auto stage = std::make_shared<rt::Stage>(loop);
    RecordingListener listener;
    rt::Window window(*stage, listener);
    window.handleEvents();
    listener.log.clear(); // whatever focus the window got when it appeared
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(window.handleEvents());
    EXPECT_EQ(listener.log, "pause resume ");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(window.handleEvents());
    EXPECT_EQ(listener.log, "pause resume pause close ");
}

// At a scale of one the window's texture copy must leave every pixel as it was.
TEST(WindowUnderXvfb, ShowsExactlyWhatGameShotWrites) {
    if (!TestProgram::hasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::filesystem::path dir = TestProgram::ownTempDir("window-under-xvfb");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "shot");
    for (const Example& example : kExamples) {
        SCOPED_TRACE(example.name);
        for (const char* player : {"window", "shot"}) {
            const std::filesystem::path save = dir / example.name / player;
            std::filesystem::create_directories(save);
            if (example.openTo > 0) ShotSave::finishTutorial(save, example.openTo);
        }
        const std::string script = (kShots / (std::string(example.name) + ".txt")).string();
        ASSERT_EQ(TestProgram::run("'" GAME_SHOT_PATH "' --script '" + script + "' --out '" +
                                   (dir / "shot").string() + "' --save '" +
                                   (dir / example.name / "shot").string() + "' > /dev/null"),
                  0);
    }
    ASSERT_EQ(TestProgram::rerunUnderXvfb("WindowUnderX.DISABLED_*", kOutVariable, dir), 0)
        << TestProgram::readFile(dir / "log.txt");

    for (const Example& example : kExamples) {
        SCOPED_TRACE(example.name);
        const std::string file = std::string(example.name) + ".png";
        const rt::Bitmap shot = rt::Png::read(dir / "shot" / file);
        EXPECT_TRUE(shot == rt::Png::read(dir / file)) << "the window shows another frame";
        if (&example == &kExamples[0]) {
            EXPECT_TRUE(shot == rt::Png::read(dir / "screenshot-1.png")) << "F12 saved another frame";
        }
    }
    std::filesystem::remove_all(dir);
}

} // namespace
