#include "GameSession.h"

#include "Main.h"
#include "runtime/Png.h"
#include "runtime/sdl/Window.h"
#include "system/SceneController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// The desktop game in a real window under Xvfb. The test below re-runs this program under xvfb-run
// with the DISABLED_ test, which opens the window; it skips when xvfb-run is not installed.

constexpr rt::Color TITLE_BACKGROUND = rt::Color::rgb(0xbfe3f0);

std::filesystem::path outDir() {
    const char* dir = std::getenv("HINATA_TITLE_OUT");
    return dir ? dir : "";
}

TEST(TitleUnderX, DISABLED_TheWindowShowsTheTitle) {
    if (outDir().empty()) GTEST_SKIP() << "run by TitleUnderXvfb";
    GameSessionDef def;
    def.game = true;
    def.saveFolder = outDir() / "save";
    GameSession session(def);
    rt::WindowDef window;
    window.width = 640;
    window.height = 1120;
    rt::Window shown(session.stage(), session, window);
    shown.handleEvents();
    session.loop().frames(30); // the first change: title started on tick 11, curtain gone on tick 18
    ASSERT_EQ(Main::getInstance()->sceneController->getStartSceneClass(), "TitleScene");
    shown.present();
    rt::Png::write(shown.readShown(), outDir() / "title.png");
}

int run(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(TitleUnderXvfb, TheDesktopGameShowsTheTitle) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "title-under-xvfb";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Leaks inside the X and GL libraries are not ours to fix.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const int status = run("HINATA_TITLE_OUT='" + dir.string() +
                           "' ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 800x1300x24' '" + self +
                           "' --gtest_also_run_disabled_tests --gtest_filter='TitleUnderX.DISABLED_*' > '" +
                           (dir / "log.txt").string() + "' 2>&1");
    ASSERT_EQ(status, 0) << readFile(dir / "log.txt");
    const rt::Bitmap shot = rt::Png::read(dir / "title.png");
    std::cout << "title screenshot: " << (dir / "title.png").string() << "\n";
    RecordProperty("screenshot", (dir / "title.png").string());
    ASSERT_EQ(shot.width(), 640);
    ASSERT_EQ(shot.height(), 1120);
    EXPECT_EQ(shot.pixel(10, 10), TITLE_BACKGROUND);
}

} // namespace
