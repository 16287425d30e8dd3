// `game` started where no display can be reached stops at once and says how to play headless.
#include "harness/TestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(NoDisplay, GameStopsAtOnceAndPointsToTheHeadlessPlayer) {
    const std::filesystem::path dir = TestProgram::ownTempDir("no_display");
    std::filesystem::create_directories(dir);
    const std::filesystem::path err = dir / "stderr.txt";
    // The timeout only catches a game that opens anyway and keeps running unseen (it exits 124).
    const int status = TestProgram::run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 '" +
                                        std::string(HINATA_GAME_BINARY) + "' 2>'" + err.string() + "'");
    const std::string message = TestProgram::readFile(err);
    EXPECT_EQ(status, 1) << message;
    EXPECT_NE(message.find("no display"), std::string::npos) << message;
    EXPECT_NE(message.find("game_shot"), std::string::npos) << message;
}

} // namespace
