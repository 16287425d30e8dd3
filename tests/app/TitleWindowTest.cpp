#include "GameSession.h"

#include "Main.h"
#include "harness/TestProgram.h"
#include "runtime/Png.h"
#include "runtime/sdl/Window.h"
#include "system/AdManager.h"
#include "system/SceneController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// The desktop game as `game` sets it up (the real server, clock and randomness) in a real window
// under Xvfb. The test below re-runs this program under xvfb-run with the DISABLED_ test, which opens
// the window; it skips when xvfb-run is not installed.

constexpr rt::Color TITLE_BACKGROUND = rt::Color::rgb(0xcfeaf6); // the sky
constexpr const char* kOutVariable = "HINATA_TITLE_OUT";

TEST(TitleUnderX, DISABLED_TheWindowShowsTheTitle) {
    const std::filesystem::path out = TestProgram::outDir(kOutVariable);
    if (out.empty()) GTEST_SKIP() << "run by TitleUnderXvfb";
    GameSessionDef def;
    def.saveFolder = out / "save";
    GameSession session(def);
    rt::WindowDef window;
    window.width = 640;
    window.height = 1120;
    rt::Window shown(session.stage(), session, window);
    shown.handleEvents();
    session.loop().frames(30); // the first change: title started on tick 11, curtain gone on tick 18
    ASSERT_EQ(session.game().sceneController->getStartSceneClass(), "TitleScene");
    // The launch's own full-screen ad shows the embedded default's page: the player closes it.
    for (int frame = 0; frame < 24 * 4 && session.game().adManager->_is_disp_jishaZengamen(); ++frame) {
        session.loop().waitForPost(std::chrono::milliseconds(5));
        session.loop().runPending();
        session.loop().frames(1);
        if (const Zengamen* ad = session.game().adManager->zengamen(); ad && ad->getStat() == 2) {
            session.stage().pointerDown(0, {320, 878});
            session.stage().pointerUp(0, {320, 878});
        }
    }
    session.loop().frames(1);
    shown.present();
    rt::Png::write(shown.readShown(), out / "title.png");
}

TEST(TitleUnderXvfb, TheDesktopGameShowsTheTitle) {
    if (!TestProgram::hasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::filesystem::path dir = TestProgram::ownTempDir("title-under-xvfb");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_EQ(TestProgram::rerunUnderXvfb("TitleUnderX.DISABLED_*", kOutVariable, dir), 0)
        << TestProgram::readFile(dir / "log.txt");
    const rt::Bitmap shot = rt::Png::read(dir / "title.png");
    std::cout << "title screenshot: " << (dir / "title.png").string() << "\n";
    RecordProperty("screenshot", (dir / "title.png").string());
    ASSERT_EQ(shot.width(), 640);
    ASSERT_EQ(shot.height(), 1120);
    EXPECT_EQ(shot.pixel(10, 10), TITLE_BACKGROUND);
}

} // namespace
