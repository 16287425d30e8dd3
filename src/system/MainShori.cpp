#include "system/MainShori.h"

#include "Main.h"
#include "system/SceneController.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? text.str() : std::string();
}

// The visible area from the screen's pixels: a relatively wider screen widens the area, a relatively
// taller one heightens it (each cut to a whole number); the stage's own ratio keeps 640 x 1120.
void applyVisibleArea(Main& main, double x, double y) {
    const double ratio = y / x;
    const double stageRatio = static_cast<double>(main.stageHeight) / main.stageWidth;
    if (ratio < stageRatio)
        main.displayWidth = static_cast<int>(x / y * main.stageHeight);
    else if (ratio > stageRatio)
        main.displayHeight = static_cast<int>(y / x * main.stageWidth);
    if (main.displayHeight > main.displayHeightMax) main.displayHeight = main.displayHeightMax;
}

} // namespace

void MainShori::_constract(Main& main) {
    STAGE_WIDTH = main.def.screenWidth;
    STAGE_HEIGHT = main.def.screenHeight;
    main.fps = main.loop().frameRate();
    main.vNo = versionOf(readFile(main.def.assets / "app.xml"));
    applyVisibleArea(main, STAGE_WIDTH, STAGE_HEIGHT);
    main.def.stage->setVisibleSize(main.displayWidth, main.displayHeight);
}

std::string MainShori::versionOf(const std::string& descriptor) {
    static const std::regex pattern("<versionNumber>(.*)</versionNumber>");
    std::smatch match;
    if (!std::regex_search(descriptor, match, pattern)) return "";
    return match[1].str();
}

void MainShori::_chudan(Main& main) {
    if (main.chudanFlg == 1) return;
    main.chudanFlg = 1;
    main.sceneController->_chudan();
    main.fps = main.loop().frameRate();
    main.loop().setFrameRate(0);
}

void MainShori::_active(Main& main) {
    if (main.chudanFlg == 0 || chudanSystemFlg == 1) return;
    main.chudanFlg = 0;
    main.loop().setFrameRate(main.fps);
    main.sceneController->_active();
}

void MainShori::_exit(Main& main) {
    if (main.def.exit) main.def.exit(0);
}
