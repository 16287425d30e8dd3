/*
 * Plays small dialogue tables through the real game scene and checks what the player and the stage
 * get from them: the text typed, the log, the calls on the stage clip and the frames each step
 * takes. Most tests build a FixtureGame from baseRows(), play to the puzzle, start a talk by its
 * tag and tap through it. While a line is being typed a tap completes it, and the next tap moves
 * on, which is why taps come in pairs. The frame counts are exact, so an added frame or tap shifts
 * the results after it.
 */
#include "GameScene.h"

#include "FixtureGame.h"
#include "lib/Pro.h"
#include "mc/ItemWakuMC.h"
#include "pop/ItemPop.h"
#include "runtime/TextField.h"
#include "runtime/Utf8.h"
#include "system/SceneController.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

// Stands in the log after the opening dialogue and again after the clear dialogue. Its own line
// breaks and those of the speaker blocks leave a blank line on both sides.
const char* const SEPARATOR = "\n―――――――――――――――――\n";
// Stands between the closing dialogue and the after-story.
const char* const AFTER_SEPARATOR = "\n―――＊アフターストーリー＊―――\n";

// One block for each step of the stage, with "+" continuing the block above it. The first speech
// has two coloured spans and two line breaks; the second has markup characters and a single
// unpaired $, which disappears from the shown text. Several tests compare these speeches
// literally, so a change here has to be carried into their expected strings.
std::vector<FixtureRow> baseRows() {
    return {
        {"scenario_1", "おばあちゃん", "一行目の$あか$と$あお$です##二行目##三行目"},
        {"+", "ぼく", "<b>&amp;</b> & 1 < 2 の$まる"},
        {"end", "", ""},
        {"talk_1_1", "おばあちゃん", "はじめの話"},
        {"end", "", ""},
        {"talk_1_2", "おばあちゃん", "二つめの話"},
        {"end", "", ""},
        {"clear_1", "ぼく", "できた"},
        {"end", "", ""},
        {"scenario_2", "ぼく", "おわり"},
        {"end", "", ""},
        {"scenario_3", "ぼく", "そのあと"},
        {"end", "", ""},
    };
}

// The calls from index `from` on; take the index from calls.size() before the action under test.
Calls since(const DialogueStage& stage, std::size_t from) {
    return {stage.calls.begin() + static_cast<std::ptrdiff_t>(from), stage.calls.end()};
}

// Each row is the second row of its own talk "talk_1_9": "まえ", then the command row with the
// speech "あと". `resume` counts frames from the tap that played the command row to the first
// character typed, -1 when the talk ends instead.
TEST(GameSceneDialogueTest, EachCommandRowHasItsExactEffect) {
    struct Case {
        const char* name;
        const char* tag;
        const char* speech;
        Calls atOnce; // stage calls on the frame the row plays
        Calls byEnd;  // stage calls 120 frames later
        // A wait of n frames gives n + 1, since the first character comes on the frame after it:
        // delay24 gives 25, change10delay gives 11. For the leaving guest it is 21 + 1 + 24 + 1 =
        // 47. A delay with no usable number gives 2, one frame later than a plain row.
        int resume;
        // Whether the speech "あと" reaches the log; in this table it does exactly where typing
        // resumes.
        bool logged;
        // A known word with a bad number warns once, as itemx, delay0 and delay2.5 do. An unknown
        // word such as Delay24 gives no warning and plays as a plain row.
        int warnings;
        int stat; // the step 120 frames later
    } const cases[] = {
        {"plain", "+", "あと", {}, {}, 1, true, 0, GameScene::STEP_TALK},
        {"guest leaves, no speech",
         "kyakuExit",
         "noSpeech",
         {"kyakuExit"},
         {"kyakuExit", "chengeStep nazotoki", "kaiwaEnd"},
         -1,
         false,
         0,
         GameScene::STEP_NAZOTOKI},
        // 21 frames of fade, one to reset its flag, then the 24-frame delayed start.
        {"guest leaves",
         "kyakuExit",
         "あと",
         {"kyakuExit"},
         {"kyakuExit"},
         47,
         true,
         0,
         GameScene::STEP_TALK},
        {"character enters",
         "charEnter",
         "あと",
         {"charEnter"},
         {"charEnter"},
         25,
         true,
         0,
         GameScene::STEP_TALK},
        {"item", "item2", "あと", {}, {"chengeStep nazotoki"}, -1, false, 0, GameScene::STEP_NAZOTOKI},
        {"item without a number",
         "itemx",
         "あと",
         {"chengeStep nazotoki", "kaiwaEnd"},
         {"chengeStep nazotoki", "kaiwaEnd"},
         -1,
         false,
         1,
         GameScene::STEP_NAZOTOKI},
        {"delay", "delay24", "あと", {}, {}, 25, true, 0, GameScene::STEP_TALK},
        {"delay with a pose change",
         "delay24change",
         "あと",
         {},
         {"changeChar"},
         25,
         true,
         0,
         GameScene::STEP_TALK},
        {"pose change, then delay",
         "change10delay",
         "あと",
         {},
         {"changeChar"},
         11,
         true,
         0,
         GameScene::STEP_TALK},
        {"pose change", "change", "あと", {"changeChar"}, {"changeChar"}, 1, true, 0, GameScene::STEP_TALK},
        {"stage gimmick",
         "gimicStart",
         "あと",
         {"stageChange"},
         {"stageChange"},
         -1,
         false,
         0,
         GameScene::STEP_NAZOTOKI},
        {"zoom-view gimmick is no stage gimmick",
         "kakudaiGimicStart",
         "あと",
         {"chengeStep nazotoki", "kaiwaEnd"},
         {"chengeStep nazotoki", "kaiwaEnd"},
         -1,
         false,
         0,
         GameScene::STEP_NAZOTOKI},
        {"delay without a number", "delay", "あと", {}, {}, 2, true, 1, GameScene::STEP_TALK},
        {"delay of zero", "delay0", "あと", {}, {}, 2, true, 1, GameScene::STEP_TALK},
        {"delay of a fraction", "delay2.5", "あと", {}, {}, 2, true, 1, GameScene::STEP_TALK},
        {"words keep their case", "Delay24", "あと", {}, {}, 1, true, 0, GameScene::STEP_TALK},
    };
    // A new game for each case, so no log line, warning or stage call carries over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto rows = baseRows();
        rows.push_back({"talk_1_9", "ぼく", "まえ"});
        rows.push_back({c.tag, "ぼく", c.speech});
        rows.push_back({"end", "", ""});
        FixtureGame game(rows);
        game.enter();
        game.playUntilPuzzle();
        // Leaves out the calls made by the opening and the first talk.
        const std::size_t before = game.stage().calls.size();
        game.talk("talk_1_9");
        game.tapWindow(); // completes "まえ"
        game.tapWindow(); // plays the command row
        EXPECT_EQ(since(game.stage(), before), c.atOnce);
        int resume = -1;
        for (int f = 1; f <= 120; ++f) {
            game.h().frames(1);
            // Keeps only the first frame with text in a window in view; later frames do not move
            // it.
            if (resume < 0 && game.windowShown() && !game.shownText().empty()) resume = f;
        }
        EXPECT_EQ(resume, c.resume);
        EXPECT_EQ(since(game.stage(), before), c.byEnd);
        // The whole block with its speaker is searched for, so a longer speech ending in "あと" does
        // not match.
        EXPECT_EQ(game.scene().getLogTxt().find("\n[ぼく]\nあと\n") != std::string::npos, c.logged);
        // Has to stop the test on a mismatch, because the first warning is read next.
        ASSERT_EQ(static_cast<int>(game.scene().warnings().size()), c.warnings);
        if (c.warnings > 0) {
            EXPECT_NE(game.scene().warnings()[0].find("stage FIXTURE, tag \"" + std::string(c.tag)),
                      std::string::npos);
        }
        EXPECT_EQ(game.scene().getStageStat(), c.stat);
    }
}

TEST(GameSceneDialogueTest, AnItemRowFillsTheFirstSlotAndOpensTheItemView) {
    auto rows = baseRows();
    rows.push_back({"talk_1_9", "ぼく", "まえ"});
    rows.push_back({"item2", "ぼく", "noSpeech"});
    rows.push_back({"end", "", ""});
    FixtureGame game(rows);
    game.enter();
    game.playUntilPuzzle();
    game.talk("talk_1_9");
    game.tapWindow();
    game.tapWindow();
    // No frame is run after the second tap, so the filled slot, the open view and the hidden
    // window all belong to that tap.
    auto& slot = dynamic_cast<ItemWakuMC&>(game.h().at("GameScene/_headerMC/_item1MC"));
    EXPECT_EQ(slot.getItemNo(), 2);
    auto& pop = dynamic_cast<ItemPop&>(game.h().at("GameScene/_itemPop"));
    EXPECT_EQ(pop.getStat(), 1);
    EXPECT_EQ(pop.getMode(), "get");
    EXPECT_FALSE(game.windowShown());
}

TEST(GameSceneDialogueTest, SpeechIsTextWithColouredSpansAndLineBreaks) {
    FixtureGame game(baseRows());
    game.enter();
    ASSERT_TRUE(game.h().until([&] { return game.windowShown(); }, 240));
    game.tapWindow(); // the whole first line at once
    EXPECT_EQ(game.shownText(), "一行目のあかとあおです\n二行目\n三行目");
    auto& field = dynamic_cast<rt::TextField&>(game.h().at("GameScene/_kaiwaWindowMC/_kaiwaTxt"));
    const std::string html = field.htmlText();
    // The "<" right after the word checks that the colour ends with the span and does not run on
    // into the text that follows.
    EXPECT_NE(html.find("COLOR=\"#A41C1C\">あか<"), std::string::npos) << html;
    EXPECT_NE(html.find("COLOR=\"#A41C1C\">あお<"), std::string::npos) << html;
    EXPECT_EQ(game.h().text("GameScene/_kaiwaWindowMC/_nameMC/_nameTxt"), "おばあちゃん");
    game.tapWindow(); // the next line
    game.tapWindow();
    // The speech is shown character for character: "&amp;" is not turned into "&", and the tags
    // stay visible.
    EXPECT_EQ(game.shownText(), "<b>&amp;</b> & 1 < 2 のまる");
    EXPECT_EQ(game.h().text("GameScene/_kaiwaWindowMC/_nameMC/_nameTxt"), "ぼく");
}

TEST(GameSceneDialogueTest, TheLogHoldsEachLineOnceWithItsSeparators) {
    FixtureGame game(baseRows());
    game.enter();
    game.playUntilPuzzle();
    // playUntilPuzzle() has already played talk_1_1, so five talks run but only four blocks are
    // expected. Repeating the talk just logged adds nothing, while a talk that returns after
    // another one is logged again: first, second, (second), first, second.
    for (const char* tag : {"talk_1_2", "talk_1_2", "talk_1_1", "talk_1_2"}) {
        game.talk(tag);
        game.tapWindow();
        game.tapWindow();
        // Each talk has to be back in the puzzle before the next is asked for, as only a puzzle
        // frame starts a talk.
        ASSERT_EQ(game.scene().getStageStat(), GameScene::STEP_NAZOTOKI);
    }
    const std::string expected = std::string("\n[おばあちゃん]\n一行目のあかとあおです\n二行目\n三行目\n") +
                                 "\n[ぼく]\n<b>&amp;</b> & 1 < 2 のまる\n" + SEPARATOR +
                                 "\n[おばあちゃん]\nはじめの話\n" + "\n[おばあちゃん]\n二つめの話\n" +
                                 "\n[おばあちゃん]\nはじめの話\n" + "\n[おばあちゃん]\n二つめの話\n";
    EXPECT_EQ(game.scene().getLogTxt(), expected);
}

TEST(GameSceneDialogueTest, TheClearDialogueFadesToBlackForSixtyFramesIntoTheClosingDialogue) {
    FixtureGame game(baseRows());
    game.enter();
    game.playUntilPuzzle();
    // Stands in for the stage being solved; the next frame starts the clear dialogue, which runs
    // in the talk step.
    game.stage().clearDentatuFlg = 1;
    game.h().frames(1);
    ASSERT_EQ(game.scene().getStageStat(), GameScene::STEP_TALK);
    game.tapWindow();
    game.tapWindow(); // past "できた": the black fade
    ASSERT_TRUE(game.h().until([&] { return game.h().at("GameScene/_kuroFadeMC").alpha() >= 1; }, 40));
    // The step has already changed by the time the screen is fully black.
    EXPECT_EQ(game.scene().getStageStat(), GameScene::STEP_SCENARIO_2);
    int black = 0;
    // Each turn counts one frame that began fully black. The limit of 200 ends the loop if the
    // fade never lifts.
    while (game.h().at("GameScene/_kuroFadeMC").alpha() >= 1 && black < 200) {
        game.h().frames(1);
        ++black;
    }
    EXPECT_EQ(black, 61); // the frame it turned black, 60 frames of hold
    // The closing line is in the log as soon as the black begins to lift, before any tap on it.
    EXPECT_NE(game.scene().getLogTxt().find(std::string("できた\n") + SEPARATOR + "\n[ぼく]\nおわり\n"),
              std::string::npos);
}

TEST(GameSceneDialogueTest, AnAfterStoryReplayLogsTheMainStoryFirst) {
    FixtureGame game(baseRows());
    ASSERT_TRUE(game.reach("TitleScene"));
    // Set before enter() switches scenes, so that the game scene starts as a replay.
    game.h().game().pro->setCheckAfterFlg(true);
    game.enter();
    ASSERT_TRUE(
        game.h().until([&] { return game.scene().getStageStat() == GameScene::STEP_SCENARIO_3; }, 240));
    // The main story is not played on the stage; its text is only written into the log ahead of
    // the after-story.
    EXPECT_EQ(game.stage().calls, (Calls{"chengeStep scenario_3"}));
    // Of the puzzle talks only the first is included; talk_1_2 is absent.
    const std::string expected = std::string("\n[おばあちゃん]\n一行目のあかとあおです\n二行目\n三行目\n") +
                                 "\n[ぼく]\n<b>&amp;</b> & 1 < 2 のまる\n" + SEPARATOR +
                                 "\n[おばあちゃん]\nはじめの話\n" + "\n[ぼく]\nできた\n" + SEPARATOR +
                                 "\n[ぼく]\nおわり\n" + AFTER_SEPARATOR + "\n[ぼく]\nそのあと\n";
    EXPECT_EQ(game.scene().getLogTxt(), expected);
    EXPECT_FALSE(game.h().at("GameScene/_menuBtn").visible());
}

TEST(GameSceneDialogueTest, AStageTagWithoutAClassGoesBackToTheSelectionSilently) {
    FixtureGame game(baseRows(), false);
    ASSERT_TRUE(game.reach("TitleScene"));
    // Sounds up to here belong to the title and are left out of the check below.
    const std::size_t heard = game.h().audio().size();
    game.h().game().pro->setSelectStageNo(FixtureGame::STAGE_NO);
    game.h().game().sceneController->toScene("GameScene");
    // The game scene has to be seen first, so that the selection reached afterwards is a return
    // from it.
    ASSERT_TRUE(game.h().until([&] { return game.h().find("GameScene") != nullptr; }, 120));
    ASSERT_TRUE(game.reach("SelectScene"));
    game.h().frames(24 * 4); // the title intro's sounds would have come by now
    for (std::size_t i = heard; i < game.h().audio().size(); ++i) {
        const std::string line = game.h().audio()[i];
        if (line.find(" BGM_SCENARIO ") != std::string::npos) continue; // the selection's own music
        // Only lines that report a start count; other entries in the audio log are allowed.
        EXPECT_EQ(line.find(" start "), std::string::npos) << line;
    }
}

TEST(GameSceneDialogueTest, ResumingTwiceStillTypesOneCharacterAFrame) {
    FixtureGame game(baseRows());
    game.enter();
    // Waits for the first character, so that the pause falls in the middle of typing.
    ASSERT_TRUE(game.h().until([&] { return !game.shownText().empty(); }, 240));
    game.h().deactivate();
    game.h().activate();
    // Two more resumes on top of the real one. If each added its own typing step, the three frames
    // below would type more than three characters.
    game.scene()._active();
    game.scene()._active();
    // Counts decoded characters, since each of these Japanese characters takes three bytes in
    // UTF-8.
    const std::size_t typed = rt::utf8::decode(game.shownText()).size();
    game.h().frames(3);
    EXPECT_EQ(rt::utf8::decode(game.shownText()).size(), typed + 3);
}

} // namespace
