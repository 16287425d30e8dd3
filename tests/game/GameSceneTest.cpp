/*
 * Checks the opening of stage 1 frame by frame: the title with its sounds, the typed dialogue, and
 * the black fade into the puzzle. The fixture enters the stage through the selection and notes the
 * clock on the frame the scene starts, and sound times are measured from that mark. Every test
 * must therefore enter the stage first, and an extra frame stepped on the way in would shift all
 * the frame numbers.
 */
#include "GameScene.h"

#include "harness/Harness.h"
#include "harness/SelectionPlayer.h"
#include "system/SceneController.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Stage 1 (TOMATO), entered from the stage selection as a player does, on the virtual clock.
class GameSceneTest : public ::testing::Test {
protected:
    bool reach(const std::string& cls) { return h.reach(cls); }
    bool started(const std::string& cls) const {
        return h.game().sceneController->getStartSceneClass() == cls;
    }
    GameScene& scene() { return dynamic_cast<GameScene&>(h.at("GameScene")); }

    // Returns on the frame on which the game scene started.
    void enterTomato() {
        ASSERT_TRUE(reach("TitleScene"));
        h.game().sceneController->toScene("SelectScene");
        ASSERT_TRUE(reach("SelectScene"));
        ASSERT_TRUE(SelectionPlayer(h).choose(1));
        ASSERT_TRUE(h.until([&] { return started("GameScene"); }, 240));
        // The clock counts microseconds. The cast comes before the division so that the fraction
        // survives: 1234567 becomes 1234.567 ms.
        startMs = static_cast<double>(h.loop().now()) / 1000;
    }

    // Milliseconds after the scene's start at which `sound` started; -1 if never.
    double startedAt(const std::string& sound) const {
        // std::stod reads the time at the head of the line and ignores the rest. Starts before the
        // scene's own are skipped, so a sound played on the way in is not taken for the scene's.
        for (const auto& line : h.audio())
            if (line.find(" start ") != std::string::npos &&
                line.find(" " + sound + " ") != std::string::npos)
                if (std::stod(line) >= startMs) return std::stod(line) - startMs;
        return -1;
    }
    int count(const std::string& sound) const { return h.soundStarts(sound); }
    void tapWindow() { h.tap("GameScene/_kaiwaWindowMC/_hitAreaMC"); }
    // The window can be visible and yet parked to the side, so its x must also be below 1000.
    bool windowShown() const {
        const rt::Node& window = h.at("GameScene/_kaiwaWindowMC");
        return window.visible() && window.x() < 1000;
    }
    std::string shownText() const { return h.text("GameScene/_kaiwaWindowMC/_kaiwaTxt"); }
    double kuroAlpha() const { return h.at("GameScene/_kuroFadeMC").alpha(); }

    Harness h;
    double startMs = 0;
};

TEST_F(GameSceneTest, TheTitleFadesInDuringTheSecondSecondWithItsSounds) {
    enterTomato();
    struct Case {
        int frame;
        double alpha;
    } const cases[] = {{1, 0}, {24, 0}, {25, 0.05}, {34, 0.5}, {44, 1}, {48, 1}};
    int frame = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        // The table gives frames from the start, so only the difference is stepped. Opacity grows
        // by 0.05 a frame from frame 25: frame 34 is the tenth step, 0.5, and frame 44 the
        // twentieth, 1.
        h.frames(c.frame - frame);
        frame = c.frame;
        EXPECT_DOUBLE_EQ(h.at("GameScene/_titleMC").alpha(), c.alpha);
    }
    // With the 48 frames above this makes 120, or 5 seconds, past the later sound at 3500 ms.
    h.frames(24 * 3);
    // The log writes times to the microsecond, and the scene starts between whole milliseconds.
    constexpr double LOG_STEP_MS = 0.001;
    EXPECT_NEAR(startedAt("SE_STAGE_1"), 2000, LOG_STEP_MS);
    EXPECT_NEAR(startedAt("BGM_SCENARIO"), 3500, LOG_STEP_MS);
    EXPECT_EQ(h.text("GameScene/_titleMC/_stageNoTxt"), "01");
    EXPECT_EQ(h.text("GameScene/_titleMC/_stageNameTxt"), "おばあちゃんのトマト");
    EXPECT_EQ(h.text("GameScene/_miniTitleMC/_stageNameTxt"), "ステージ01\u3000おばあちゃんのトマト");
}

TEST_F(GameSceneTest, TheOpeningDialogueTypesCompletesSilentlyAndAdvancesWithATap) {
    enterTomato();
    ASSERT_TRUE(h.until([&] { return windowShown(); }, 24 * 6));
    EXPECT_EQ(scene().getStageStat(), GameScene::STEP_SCENARIO_1);
    // One character a frame: three frames show the first three.
    h.frames(3);
    EXPECT_EQ(shownText(), "おや、");
    const int taps = count("SE_TAP");
    // A tap on a line still being typed only completes it, without a sound; the tap on the full
    // line plays SE_TAP and moves on.
    tapWindow();
    EXPECT_EQ(shownText(), "おや、よく来たねえ。\n遠かったろう？");
    EXPECT_EQ(count("SE_TAP"), taps);
    tapWindow();
    EXPECT_EQ(count("SE_TAP"), taps + 1);
    EXPECT_EQ(h.text("GameScene/_kaiwaWindowMC/_nameMC/_nameTxt"), "ぼく");
    h.frames(2);
    EXPECT_EQ(shownText(), "うん");
}

TEST_F(GameSceneTest, TheBlackFadeHoldsThirtySixFramesIntoThePuzzleAndTakesNoTaps) {
    enterTomato();
    ASSERT_TRUE(h.until([&] { return windowShown(); }, 24 * 6));
    for (int i = 0; i < 6 && scene().getStageStat() == GameScene::STEP_SCENARIO_1; ++i)
        tapWindow();
    ASSERT_EQ(scene().getStageStat(), GameScene::STEP_NAZOTOKI);
    ASSERT_TRUE(h.until([&] { return kuroAlpha() >= 1 && h.shown("GameScene/_kuroFadeMC"); }, 40));
    const int taps = count("SE_TAP");
    // The count starts on the first fully black frame, and every frame stepped adds one, including
    // the one on which the black begins to lift.
    int black = 0;
    while (kuroAlpha() >= 1 && black < 100) {
        // True only once, since the tap takes the count from 10 to 12.
        if (black == 10) { // a tap during the hold, two frames long
            tapWindow();
            black += 2;
        } else {
            h.frames(1);
            ++black;
        }
    }
    EXPECT_EQ(black, 37); // the frame it turned black, then the hold of 36
    EXPECT_EQ(count("SE_TAP"), taps);
    EXPECT_EQ(scene().getStageStat(), GameScene::STEP_TALK); // "talk_1_1" as the black lifts
    EXPECT_TRUE(h.shown("GameScene/_headerMC"));
    EXPECT_TRUE(h.shown("GameScene/_hintBtn"));
    EXPECT_NE(scene().getLogTxt().find("\n―――――――――――――――――\n"), std::string::npos);
}

} // namespace
