/*
 * Drives a whole game session through the window's paused, resumed and closed events and checks
 * what they do to the pause flag, the sound backend, the frame rate and the save on disk. Each
 * test starts from a session that has already reached the title scene and keeps its save in a
 * folder of its own, emptied before the session is made and removed after it is gone.
 */
#include "GameSession.h"

#include "Main.h"
#include "harness/TestProgram.h"
#include "runtime/RecordingAudio.h"
#include "system/MainShori.h"
#include "system/MySqlLite.h"
#include "system/SceneController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

// The desktop game's window events, through the session the window reports to (no display needed).
class GameSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(folder);
        def.saveFolder = folder;
        // Ownership of the backend goes to the caller of this function. The pointer kept in sound
        // is only borrowed, for reading the recorded lines while the session lives.
        def.sound = [this](rt::Loop& loop) {
            auto audio = std::make_unique<rt::RecordingAudio>(loop);
            sound = audio.get();
            return audio;
        };
        session = std::make_unique<GameSession>(def);
        session->loop().frames(30); // the title has started
        ASSERT_EQ(game().sceneController->getStartSceneClass(), "TitleScene");
    }
    void TearDown() override {
        // The session goes first, so that nothing it may still write while ending lands in a
        // folder already removed.
        session.reset();
        std::filesystem::remove_all(folder);
    }

    GameContext& game() { return session->game(); }
    static std::int64_t now() {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    // One per test: ctest runs the tests of a program side by side.
    const std::filesystem::path folder = TestProgram::ownTempDir(
        "pause-game-session-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    GameSessionDef def;
    rt::RecordingAudio* sound = nullptr; // the game's backend, made by the session
    std::unique_ptr<GameSession> session;
};

TEST_F(GameSessionTest, FocusLossPausesAndFocusGainResumes) {
    session->windowPaused();
    EXPECT_EQ(game().chudanFlg, 1);
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(sound->lines().back().find("stopAll"), std::string::npos)
        << "the program's backend is silenced";
    EXPECT_EQ(session->loop().frameRate(), 0);
    session->windowResumed();
    EXPECT_EQ(game().chudanFlg, 0);
    EXPECT_EQ(session->loop().frameRate(), GameSession::kFrameRate);
}

TEST_F(GameSessionTest, ClosingTheWindowFlushesTheSave) {
    // The stored time is taken from the real clock somewhere inside windowClosed, so it is
    // bracketed by two readings instead of compared with one.
    const std::int64_t before = now();
    session->windowClosed();
    const std::int64_t after = now();
    OneSQLDef store;
    store.storageFolder = folder;
    store.installedFolder = HINATA_ASSETS;
    const auto reread = MySqlLite::getLocal(store);
    // A save without the key gives a null value here, which storedSeconds reads as 0, and the
    // lower bound then fails.
    const std::int64_t stored = MainShori::storedSeconds(reread->data.value("lastAppData", nlohmann::json()));
    EXPECT_GE(stored, before);
    EXPECT_LE(stored, after);
}

} // namespace
