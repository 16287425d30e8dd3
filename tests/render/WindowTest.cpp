#include "runtime/sdl/Window.h"

#include "GameSession.h"
#include "runtime/Png.h"
#include "runtime/Stage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
// tests of WindowUnderX, which open the window; it skips when xvfb-run is not installed.
// ---------------------------------------------------------------------------------------------------

constexpr const char* kScript = "wait 12\ntap 320 880\nwait 2\nshot demo\n";

std::filesystem::path outDir() {
    const char* dir = std::getenv("HINATA_WINDOW_OUT");
    return dir ? dir : "";
}

void push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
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

// The script above, played through the window's own input path at a scale of one.
TEST(WindowUnderX, DISABLED_ShowsTheFrameGameShotWrites) {
    if (outDir().empty()) GTEST_SKIP() << "run by WindowUnderXvfb";
    GameSession session;
    rt::WindowDef def;
    def.width = 640;
    def.height = 1120;
    def.shotDir = outDir();
    rt::Window window(session.stage(), session, def);
    window.handleEvents();
    session.loop().frames(12);
    pushMouse(SDL_MOUSEBUTTONDOWN, 320, 880);
    window.handleEvents();
    session.loop().frames(1);
    pushMouse(SDL_MOUSEBUTTONUP, 320, 880);
    window.handleEvents();
    session.loop().frames(3);
    window.present();
    rt::Png::write(window.readShown(), outDir() / "window.png");

    SDL_Event f12{};
    f12.type = SDL_KEYDOWN;
    f12.key.keysym.sym = SDLK_F12;
    push(f12);
    window.handleEvents();
    EXPECT_TRUE(std::filesystem::exists(outDir() / "screenshot-1.png"));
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

bool hasXvfbRun() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

int run(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(WindowUnderXvfb, ShowsExactlyWhatGameShotWrites) {
    if (!hasXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "window-under-xvfb";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "shot");
    std::ofstream(dir / "s.txt") << kScript;
    ASSERT_EQ(run("'" GAME_SHOT_PATH "' --script '" + (dir / "s.txt").string() + "' --out '" +
                  (dir / "shot").string() + "' > /dev/null"),
              0);

    // At a scale of one the window's texture copy must leave every pixel as it was. Leaks inside the
    // X and GL libraries are not ours to fix.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const int status =
        run("HINATA_WINDOW_OUT='" + dir.string() +
            "' ASAN_OPTIONS=detect_leaks=0 "
            "xvfb-run -a -s '-screen 0 800x1300x24' '" +
            self + "' --gtest_also_run_disabled_tests --gtest_filter='WindowUnderX.DISABLED_*' > '" +
            (dir / "log.txt").string() + "' 2>&1");
    ASSERT_EQ(status, 0) << readFile(dir / "log.txt");

    const rt::Bitmap shot = rt::Png::read(dir / "shot" / "demo.png");
    EXPECT_TRUE(shot == rt::Png::read(dir / "window.png")) << "the window shows another frame";
    EXPECT_TRUE(shot == rt::Png::read(dir / "screenshot-1.png")) << "F12 saved another frame";
    std::filesystem::remove_all(dir);
}

} // namespace
