#include "SpecialScene.h"

#include "ExtraStoryGame.h"
#include "pop/LogHintPop.h"

#include <gtest/gtest.h>

namespace {

constexpr int ADD01_ROW = 13; // the row of ADD01 in the extra-story table
constexpr int ADD04_ROW = 11;

// The start and the talk: the title card's phases, the music, the slide, the typewriter and "##".
TEST(SpecialSceneTest, TheTitleCardTakesEightyFourFramesThenTheSlideAndTheDialogueTypes) {
    ExtraStoryGame x({{"ADD01", {{"story", "おばあちゃん", "一行目##二行目"}, {"+", "ぼく", "つぎ"}}}});
    ASSERT_TRUE(x.start(ADD01_ROW));
    auto& h = x.g->h;
    const double startMs = static_cast<double>(h.loop().now()) / 1000;
    EXPECT_EQ(h.text("SpecialScene/_titleMC/_stageNameTxt"), "追加STORY⑬縁側のひるね");
    EXPECT_EQ(h.text("SpecialScene/_miniTitleMC/_stageNameTxt"), "追加STORY⑬縁側のひるね");
    EXPECT_FALSE(h.at("SpecialScene/_titleMC/_stageNoTxt").visible());
    auto& log = dynamic_cast<LogHintPop&>(h.at("SpecialScene/_logHintPop"));
    int frame = 0;
    for (const int pressAt : {10, 50, 83}) { // log presses in phases 0, 1 and 2 are lost
        h.frames(pressAt - frame - 2);
        h.tap("SpecialScene/_logBtn");
        frame = pressAt;
    }
    EXPECT_EQ(log.getStat(), 0);
    EXPECT_EQ(x.scene().getHeaderStatFlg(), 2);
    double bgmAt = -1;
    for (const auto& line : h.audio())
        if (line.find(" start ") != std::string::npos && line.find(" BGM_SOTO_1 ") != std::string::npos)
            bgmAt = std::stod(line) - startMs;
    EXPECT_NEAR(bgmAt, 48 * 1000.0 / 24, 0.001); // the log writes microseconds
    ASSERT_TRUE(h.until([&] { return x.scene().getHeaderStatFlg() == 3; }, 10));
    h.tap("SpecialScene/_logBtn"); // during the slide: lost too
    ASSERT_TRUE(h.until([&] { return x.scene().getStageStat() == SpecialScene::STEP_TALK; }, 60));
    EXPECT_EQ(log.getStat(), 0);
    EXPECT_FALSE(h.at("SpecialScene/_titleMC").visible());
    EXPECT_EQ(x.shownText(), "");
    h.frames(1);
    EXPECT_EQ(x.shownText(), "一");
    const int taps = x.g->count("SE_TAP"); // the log button sounds, also when its press is lost
    x.tapWindow();                         // completes the line, silently
    EXPECT_EQ(x.g->count("SE_TAP"), taps);
    EXPECT_EQ(x.shownText(), "一行目\n二行目");
    EXPECT_NE(x.logText().find("\n[おばあちゃん]\n一行目\n二行目\n"), std::string::npos);
    x.tapWindow();
    EXPECT_EQ(x.g->count("SE_TAP"), taps + 1);
    EXPECT_EQ(h.text("SpecialScene/_kaiwaWindowMC/_nameMC/_nameTxt"), "ぼく");
    h.tap("SpecialScene/_logBtn");
    EXPECT_EQ(log.getStat(), 1);
}

// What each tag does: how long the window stays hidden after the tap that shows the line, whether
// the camera sounds, and which lines are warned about.
TEST(SpecialSceneTest, TheTagsDelayChangeAndPlainLines) {
    struct Case {
        const char* tag;
        int hiddenFrames;
        bool camera;
        bool warned;
    } const cases[] = {
        {"delay12", 12, false, false},   {"delay5change", 5, false, false}, {"change", 0, true, false},
        {"scenario_1", 0, false, false}, {"delay", 0, false, true},         {"delay0change", 0, false, true},
    };
    std::vector<StoryRow> rows = {{"+", "ぼく", "はじめ"}};
    for (const Case& c : cases)
        rows.push_back({c.tag, "ぼく", std::string("行") + c.tag});
    ExtraStoryGame x({{"ADD04", rows}, {"ADD01", {{"change", "ぼく", "ここでは音なし"}}}});
    ASSERT_TRUE(x.start(ADD04_ROW));
    auto& h = x.g->h;
    ASSERT_TRUE(h.until([&] { return x.scene().getStageStat() == SpecialScene::STEP_TALK; }, 200));
    std::size_t warnings = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        x.tapWindow(); // completes the line
        const int camera = x.g->count("SE_CAMERA_2");
        x.tapWindow(); // the next line
        EXPECT_NE(x.logText().find(std::string("\n[ぼく]\n行") + c.tag + "\n"), std::string::npos);
        int hidden = 0;
        while (!x.windowShown() && hidden < 30) {
            h.frames(1);
            ++hidden;
        }
        EXPECT_EQ(hidden, c.hiddenFrames);
        EXPECT_EQ(x.g->count("SE_CAMERA_2") - camera, c.camera ? 1 : 0);
        EXPECT_EQ(x.scene().warnings().size() - warnings, c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_NE(x.scene().warnings().back().find(c.tag), std::string::npos);
            EXPECT_NE(x.scene().warnings().back().find("row "), std::string::npos);
        }
        warnings = x.scene().warnings().size();
        h.frames(2);
        EXPECT_NE(x.shownText(), ""); // the line is written, never left hanging
    }
}

TEST(SpecialSceneTest, AChangeLineOfAnotherStoryIsSilent) {
    ExtraStoryGame x({{"ADD01", {{"change", "ぼく", "ここでは音なし"}}}});
    ASSERT_TRUE(x.start(ADD01_ROW));
    ASSERT_TRUE(x.g->h.until([&] { return x.scene().getStageStat() == SpecialScene::STEP_TALK; }, 200));
    x.g->h.frames(3);
    EXPECT_EQ(x.g->count("SE_CAMERA_2"), 0);
}

// Returns once the story's last line has been tapped away; the card starts playing.
void playToCard(ExtraStoryGame& x) {
    auto& h = x.g->h;
    ASSERT_TRUE(h.until([&] { return x.scene().getStageStat() == SpecialScene::STEP_TALK; }, 200));
    while (x.scene().getStageStat() == SpecialScene::STEP_TALK) {
        x.tapWindow();
        h.frames(1);
    }
}

// Returns with the card tapped once it took taps.
void tapCardWhenReady(ExtraStoryGame& x) {
    auto& h = x.g->h;
    auto& card = dynamic_cast<rt::Clip&>(h.at("SpecialScene/_photoAnimMC"));
    h.tap(card); // too early: inert
    EXPECT_EQ(h.game().sceneController->getStartSceneClass(), "SpecialScene");
    ASSERT_TRUE(h.until([&] { return card.currentFrame() == card.totalFrames(); }, 60));
    h.frames(1);
    EXPECT_TRUE(h.at("SpecialScene/_closeMC").visible());
    h.tap(card);
}

TEST(SpecialSceneTest, StartedByToSceneTheCardReturnsToANewSelection) {
    ExtraStoryGame x({{"ADD01", {{"story", "ぼく", "ひとこと"}}}});
    ASSERT_TRUE(x.start(ADD01_ROW));
    playToCard(x);
    EXPECT_TRUE(x.g->h.at("SpecialScene/_photoAnimMC").visible());
    EXPECT_EQ(x.g->count("SE_TAP"), 1);
    tapCardWhenReady(x);
    EXPECT_EQ(x.g->count("SE_SELECT_START"), 1);
    ASSERT_TRUE(x.g->reach("SelectScene"));
}

TEST(SpecialSceneTest, StartedByAddSceneTheCardReturnsToTheWaitingSelection) {
    ExtraStoryGame x({{"ADD01", {{"story", "ぼく", "ひとこと"}}}});
    auto& h = x.g->h;
    ASSERT_TRUE(x.g->enter());
    ASSERT_TRUE(x.g->sel.waitIdle());
    const rt::Node* waiting = &h.at("SelectScene");
    x.g->scene().taikiCallBackfunc(true); // as the condition pop-up does before its video
    const rt::Node& scene = h.at("SelectScene");
    EXPECT_EQ(scene.childAt(scene.numChildren() - 1), &h.at("SelectScene/_taikiPop")); // topmost
    h.game().pro->setSelectAddStageNo(ADD01_ROW);
    h.game().sceneController->addScene("SpecialScene");
    ASSERT_TRUE(h.until([&] { return x.started(); }, 240));
    playToCard(x);
    tapCardWhenReady(x);
    ASSERT_TRUE(x.g->reach("SelectScene"));
    EXPECT_EQ(h.find("SpecialScene"), nullptr);
    EXPECT_EQ(&h.at("SelectScene"), waiting);
    EXPECT_FALSE(h.at("SelectScene/_taikiPop").visible());
}

} // namespace
