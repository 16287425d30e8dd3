#include "GameSession.h"

#include "Main.h"
#include "fake_server/FakeServer.h"
#include "harness/TestProgram.h"
#include "platform/WebViewLayer.h"
#include "runtime/Png.h"
#include "runtime/sdl/Window.h"
#include "system/AdManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

// The desktop game as `game --server` sets it up, against the loopback stand-in of the ad server, in
// a real window under Xvfb: the title shows the footer banner's panel. The outer test re-runs this
// program under xvfb-run with the DISABLED_ test, which opens the window; it skips without xvfb-run.

constexpr const char* kOutVariable = "HINATA_BANNER_OUT";
constexpr rt::Color PANEL_PAPER = rt::Color::rgb(0xfffaf0);

TEST(BannerUnderX, DISABLED_TheWindowShowsTheFooterBanner) {
    const std::filesystem::path out = TestProgram::outDir(kOutVariable);
    if (out.empty()) GTEST_SKIP() << "run by BannerUnderXvfb";
    FakeServer server;
    GameSessionDef def;
    def.saveFolder = out / "save";
    def.adjust = [&server](MainDef& game) { game.domain = server.host(); };
    GameSession session(def);
    rt::WindowDef window;
    window.width = 640;
    window.height = 1120;
    rt::Window shown(session.stage(), session, window);
    rt::Node* panel = nullptr;
    for (int frame = 0; frame < 24 * 20 && !(panel && panel->visible()); ++frame) {
        shown.handleEvents();
        session.loop().waitForPost(std::chrono::milliseconds(5));
        session.loop().runPending();
        session.loop().frames(1);
        if (const Zengamen* ad = session.game().adManager->zengamen(); ad && ad->getStat() == 2) {
            session.stage().pointerDown(0, {320, 878}); // the launch's own full-screen ad, closed
            session.stage().pointerUp(0, {320, 878});
        }
        panel = session.stage().childByName("WebViewLayer")->childByName("WebViewPanel2");
    }
    ASSERT_TRUE(panel && panel->visible());
    shown.present();
    rt::Png::write(shown.readShown(), out / "banner.png");
}

TEST(BannerUnderXvfb, TheDesktopGameShowsTheFooterBanner) {
    if (!TestProgram::hasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::filesystem::path dir = TestProgram::ownTempDir("banner-under-xvfb");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_EQ(TestProgram::rerunUnderXvfb("BannerUnderX.DISABLED_*", kOutVariable, dir), 0)
        << TestProgram::readFile(dir / "log.txt");
    const rt::Bitmap shot = rt::Png::read(dir / "banner.png");
    ASSERT_EQ(shot.width(), 640);
    ASSERT_EQ(shot.height(), 1120);
    EXPECT_EQ(shot.pixel(40, 1040), PANEL_PAPER) << "the panel over the visible area's bottom 100 points";
    EXPECT_NE(shot.pixel(40, 1000), PANEL_PAPER) << "the title above it";
    std::filesystem::remove_all(dir);
}

} // namespace
