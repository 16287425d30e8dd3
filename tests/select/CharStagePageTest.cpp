// The game scene's character pop-up: the stage page's rows as the stage and its after-story lay them
// out, what a tap on them or on the relation map opens, and a player who reaches an after-story's
// replay from a profile in the selection and browses its characters there.
#include "BrowseGame.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using T = Tables;
constexpr int BOY_ROW = 4;
constexpr int SAKURA = 8;                  // in KINGYO's story and its after-story; save slot 7
constexpr int VIDEO_MS = 5'100;            // past the scripted video's length
constexpr double TWO_APART = 82 + 2 / 3.0; // two frames 146 wide spread over the row's 350 pt

// A frame's place on its page, from the page's middle.
double offsetOf(const BrowseGame& g, const std::string& frame) {
    return g.h.at(frame).x();
}

void openCharsOf(BrowseGame& g, int stageNo) {
    for (int charNo : g.h.game()._tables->getCharOfMainStage(stageNo))
        g.setChar(charNo, T::STEP_CHAR_KAIHO);
    for (int charNo : g.h.game()._tables->getCharOfAfterStage(stageNo))
        g.setChar(charNo, T::STEP_CHAR_KAIHO);
}

TEST(CharStagePageTest, TheRowsOfTheStageAndItsAfterStory) {
    struct Case {
        const char* name;
        int stageNo;
        bool afterReplay;                // its characters opened too
        std::vector<double> main, after; // the shown frames' offsets from the middle
        const char* firstName;
    } const cases[] = {
        {"ZARIGANI's opening: one in the middle", 2, false, {0}, {}, "？？？"},
        {"KINGYO's opening: two, its after row hidden", 8, false, {-TWO_APART, TWO_APART}, {}, "？？？"},
        {"KINGYO's after-story: two plus one", 8, true, {-TWO_APART, TWO_APART}, {0}, "サクラ"},
        {"SUIKA's after-story: one plus two", 4, true, {0}, {-TWO_APART, TWO_APART}, "ハルカ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrowseGame g;
        ASSERT_TRUE(g.reach("TitleScene"));
        if (c.afterReplay) openCharsOf(g, c.stageNo);
        ASSERT_TRUE(g.enterStage(c.stageNo, c.afterReplay));
        g.openGameChars();
        ASSERT_EQ(g.gameChars().getStat(), 1);
        EXPECT_EQ(g.gameChars().getMode(), CharSelectPop::CHAR_STAGE_TAB);
        const std::string D = BrowseGame::GAME_CHARS;
        EXPECT_EQ(g.h.text(D + "_charStagePage/_titleMC/_stageNoTxt"), T::getTwoDigitNo(c.stageNo));
        EXPECT_EQ(g.h.text(D + "_charStagePage/_titleMC/_stageNameTxt"),
                  g.h.game()._tables->getStageName(c.stageNo));
        EXPECT_EQ(g.h.text(g.stageFrame(false, 1) + "/_charNameText"), c.firstName);
        EXPECT_EQ(g.h.shown(D + "_charStagePage/_afterText"), !c.after.empty());
        for (bool after : {false, true}) {
            const std::vector<double>& row = after ? c.after : c.main;
            for (int no = 1; no <= 3; ++no) {
                SCOPED_TRACE(std::string(after ? "after " : "main ") + std::to_string(no));
                const bool shown = no <= static_cast<int>(row.size());
                EXPECT_EQ(g.h.shown(g.stageFrame(after, no)), shown);
                if (shown) {
                    EXPECT_NEAR(offsetOf(g, g.stageFrame(after, no)), row[no - 1], 1e-6);
                }
            }
        }
        EXPECT_FALSE(g.h.at(D + "_CharListBtn").visible());
        EXPECT_EQ(g.h.at(D + "_CharBtn").x(), 95);
        EXPECT_EQ(g.h.at(D + "_CharKankeiBtn").x(), 273);
        EXPECT_EQ(g.h.at(D + "_leftBtn").alpha(), 0);
        EXPECT_EQ(g.h.at(D + "_rightBtn").alpha(), 0);
    }
}

// A tap on the stage page or on the relation map of the game scene: the first frame hit decides;
// a pick opens the game scene's profile and clears the tapped frame's mark, or from the map the
// marks of every frame that shows the character.
TEST(CharStagePageTest, APickOpensTheGameScenesProfile) {
    const std::string D = BrowseGame::GAME_CHARS;
    struct Case {
        const char* name;
        bool afterReplay;
        const char* tapped;                         // a frame of the page, or "map" for Sakura's place
        int picked;                                 // 0: none
        std::vector<std::pair<bool, int>> unmarked; // after row?, frame
    } const cases[] = {
        {"a locked frame", false, "main 1", 0, {}},
        {"the after row's place before it shows", false, "after 1", 0, {}},
        {"the after row's frame", true, "after 1", SAKURA, {{true, 1}}},
        {"the main row's frame", true, "main 2", SAKURA + 1, {{false, 2}}},
        {"her place on the map", true, "map", SAKURA, {{false, 1}, {true, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrowseGame g;
        ASSERT_TRUE(g.reach("TitleScene"));
        if (c.afterReplay) openCharsOf(g, 8);
        ASSERT_TRUE(g.enterStage(8, c.afterReplay));
        g.openGameChars();
        const std::string tapped = c.tapped;
        if (tapped == "map") {
            g.tapOpen(D + "_CharKankeiBtn");
            g.h.tap(D + "_charKankeiMC/_zoomMC/_charWaku7MC");
        } else {
            g.h.tap(g.stageFrame(tapped.rfind("after", 0) == 0, tapped.back() - '0'));
        }
        g.h.frames(BrowseGame::OPEN_FRAMES);
        EXPECT_EQ(g.gameProfile().getStat(), c.picked > 0 ? 1 : 0);
        if (c.picked == 0) continue;
        EXPECT_EQ(g.gameProfile().getCharNo(), c.picked);
        EXPECT_EQ(g.h.game().pro->getCharStatFlg(c.picked), T::STEP_CHAR_LOOK);
        EXPECT_EQ(g.h.game().pro->getLastCharNo(), c.picked);
        for (const auto& [after, no] : c.unmarked)
            EXPECT_FALSE(g.h.at(g.stageFrame(after, no) + "/_newMarkMC").visible()) << after << no;
        g.h.tap(D + "_closeBtn"); // under the open profile: the pop-up stands still
        g.h.frames(BrowseGame::OPEN_FRAMES);
        EXPECT_EQ(g.gameChars().getStat(), 1);
        g.tapOpen(std::string(BrowseGame::GAME_PROFILE) + "_closeBtn");
        EXPECT_EQ(g.gameProfile().getStat(), 0);
        g.tapOpen(D + "_closeBtn");
        EXPECT_EQ(g.gameChars().getStat(), 0);
    }
}

// KINGYO cleared: from the selection's character list, Sakura's profile, its after row, the
// confirmation and its video lead into the after-story, where the character button shows the stage
// page with its after row and her game profile; the after-story read to its end. Touches only.
TEST(CharStagePageTest, APlayerReplaysAnAfterStoryFromAProfileAndBrowsesItsCharacters) {
    BrowseGame g;
    ASSERT_TRUE(g.reach("TitleScene"));
    g.finishTutorial();
    g.setChar(BOY_ROW, T::STEP_CHAR_LOOK);
    g.setState(8, T::STEP_CLEAR);
    openCharsOf(g, 8);
    ASSERT_TRUE(g.enterIdle());
    g.openChars();
    g.tapOpen(std::string(BrowseGame::CHARS) + "_CharKankeiBtn");
    EXPECT_TRUE(g.h.shown(std::string(BrowseGame::CHARS) + "_charKankeiMC"));
    g.tapOpen(std::string(BrowseGame::CHARS) + "_CharListBtn");
    g.tapOpen(g.listFrame(1, SAKURA));
    ASSERT_EQ(g.profile().getCharNo(), SAKURA);
    const std::string row = g.profileRow(3); // her extra story, KINGYO, KINGYO's after-story
    ASSERT_EQ(g.h.label(row), "AFTER_KAIHO");
    g.tapOpen(row + "/_goStageBtn");
    ASSERT_EQ(dynamic_cast<BasePop&>(g.h.at("SelectScene/_confirmPop")).getStat(), 1);
    ASSERT_EQ(g.h.frame("SelectScene/_confirmPop/_dialogMC/_goAfterBtn"), 2)
        << "the after-story can be watched";
    g.h.videos().rewardReady = true;
    g.h.tap("SelectScene/_confirmPop/_dialogMC/_goAfterBtn");
    g.h.ms(VIDEO_MS);
    ASSERT_TRUE(g.waitStageDialogue(true));
    g.openGameChars();
    EXPECT_TRUE(g.h.shown(g.stageFrame(true, 1)));
    g.tapOpen(g.stageFrame(true, 1));
    ASSERT_EQ(g.gameProfile().getStat(), 1);
    EXPECT_EQ(g.gameProfile().getCharNo(), SAKURA);
    EXPECT_EQ(g.h.text(std::string(BrowseGame::GAME_PROFILE) + "_charNameText"), "サクラ");
    g.tapOpen(std::string(BrowseGame::GAME_PROFILE) + "_closeBtn");
    g.tapOpen(std::string(BrowseGame::GAME_CHARS) + "_CharKankeiBtn");
    EXPECT_TRUE(g.h.shown(std::string(BrowseGame::GAME_CHARS) + "_charKankeiMC"));
    g.tapOpen(std::string(BrowseGame::GAME_CHARS) + "_closeBtn");
    EXPECT_EQ(g.gameChars().getStat(), 0);
    // The after-story read to its end: its result opens.
    const auto& result = dynamic_cast<BasePop&>(g.h.at("GameScene/_resultPop"));
    for (int i = 0; i < 2000 && result.getStat() == 0; ++i) {
        const rt::Node& window = g.h.at("GameScene/_kaiwaWindowMC");
        if (window.visible() && window.x() < 1000 && !g.h.at("GameScene/_kuroFadeMC").visible())
            g.h.tap("GameScene/_kaiwaWindowMC/_hitAreaMC");
        else
            g.h.frames(1);
    }
    EXPECT_EQ(result.getStat(), 1);
}

} // namespace
