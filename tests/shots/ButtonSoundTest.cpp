#include "GameSession.h"

#include "ButtonManager.h"
#include "Main.h"
#include "harness/TestProgram.h"
#include "lib/SoundMaster.h"
#include "runtime/RecordingAudio.h"
#include "system/SceneController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The window's way into the game without a display: a replayable session whose sound backend is a
// recorder, touched on its stage as rt::Window touches it (down, a frame, up).
class ButtonSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(m_folder);
        GameSessionDef def;
        def.saveFolder = m_folder;
        def.replayable = true;
        def.sound = [this](rt::Loop& loop) {
            auto audio = std::make_unique<rt::RecordingAudio>(loop);
            m_sound = audio.get();
            return audio;
        };
        m_session = std::make_unique<GameSession>(def);
        m_session->loop().frames(90); // past the launch's own full-screen ad, whose page never comes (3 s)
        ASSERT_EQ(game().sceneController->getStartSceneClass(), "TitleScene");
        m_sound->clear();
    }
    void TearDown() override {
        m_session.reset();
        std::filesystem::remove_all(m_folder);
    }

    Main& main() { return m_session->main(); }
    GameContext& game() { return m_session->game(); }
    rt::Loop& loop() { return m_session->loop(); }

    // Returns just after the release, before anything it queued has run.
    void tap(rt::Point p) {
        m_session->stage().pointerDown(0, p);
        loop().frames(1);
        m_session->stage().pointerUp(0, p);
        loop().runPending();
    }
    // The sounds started since the title, in order, as "NAME at MS" after `release`.
    std::vector<std::string> started(rt::Micros release) const {
        std::vector<std::string> names;
        for (const auto& call : m_sound->calls())
            if (call.op == rt::RecordingAudio::Op::Start)
                names.push_back(call.sound + " at " + std::to_string((call.at - release) / 1000));
        return names;
    }

    // One per test: ctest runs the tests of a program side by side.
    const std::filesystem::path m_folder = TestProgram::ownTempDir(
        "button-sound-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    rt::RecordingAudio* m_sound = nullptr; // made by the session, which owns it
    std::unique_ptr<GameSession> m_session;
};

// The share button plays the standard press sound; the start button is silent, and what it starts
// plays its own sound on the next frame.
TEST_F(ButtonSoundTest, TheTitlesButtonsSoundOneMillisecondAfterTheRelease) {
    tap({122, 970});
    rt::Micros release = loop().now();
    EXPECT_EQ(started(release), std::vector<std::string>{}) << "nothing runs while the touch is delivered";
    loop().advanceBy(1000);
    EXPECT_EQ(started(release), std::vector<std::string>{"SE_TAP at 1"});
    loop().frames(12); // the share pop-up opens, and is closed again
    tap({320, 800});
    loop().frames(12);
    m_sound->clear();
    tap({320, 870});
    release = loop().now();
    loop().advanceBy(1000);
    EXPECT_EQ(started(release), std::vector<std::string>{}) << "silent";
    loop().frames(1);
    ASSERT_EQ(started(release).size(), 1u);
    EXPECT_EQ(started(release)[0].substr(0, 15), "SE_SELECT_START");
    loop().frames(48); // the loading curtain
    EXPECT_EQ(game().sceneController->getStartSceneClass(), "GameScene") << "the handler ran";
}

TEST_F(ButtonSoundTest, ThePressSoundFollowsTheHandler) {
    auto button = game().library().create("StartButton");
    button->setPosition({320, 400});
    main().addChild(button);
    game().buttonManager->addEventListenerDownUp(
        *button, [this](const rt::PointerEvent&) { game().soundMaster->playSE("SE_MEKURU"); });
    loop().frames(3); // past the 100 ms in which a new button takes no press
    tap({320, 400});
    const rt::Micros release = loop().now();
    loop().advanceBy(1000);
    EXPECT_EQ(started(release), (std::vector<std::string>{"SE_MEKURU at 1", "SE_TAP at 1"}));
}

} // namespace
