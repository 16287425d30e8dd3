/*
 * Plays the tomato stage through the harness and checks sounds, clips, item bar and stage state
 * after every action. The walk is cut into step lists that several tests share: one list brings
 * the tomato into the bar and opens the faucet, the next washes it, and each list relies on the
 * state the one before it left. Because the frame in which something happens is part of what is
 * checked, an extra frame between steps can break an expectation. One test also starts the game a
 * second time over the same save folder.
 */
#include "StagePlayer.h"

#include "harness/SelectionPlayer.h"

#include "Tables.h"
#include "harness/Harness.h"
#include "kakudaiItem/TOMATO_KAKUDAI_1_MC.h"
#include "lib/Pro.h"
#include "mc/ItemMC.h"
#include "mc/ItemWakuMC.h"
#include "mc/SwipeItemMC.h"
#include "pop/BasePop.h"
#include "pop/ItemPop.h"
#include "runtime/Picture.h"
#include "system/MySqlLite.h"
#include "system/SceneController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <functional>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

constexpr const char* STAGE = "GameScene/_gameAreaMC/STAGE_TOMATO";
constexpr const char* VIEW = "GameScene/_itemPop/_dialogMC/TOMATO_KAKUDAI_1_MC";

// Looks the view up afresh on each call. A missing node throws in `at` and a node of another class
// throws std::bad_cast, so a test fails there instead of reading a wrong object. The lookup also
// works while the view is hidden, as the checks after the wash need.
TOMATO_KAKUDAI_1_MC& view(const Player& p) {
    return dynamic_cast<TOMATO_KAKUDAI_1_MC&>(p.h.at(VIEW));
}

// Called inside a step's `act`, not while the list is built, because the node must already exist
// when its place is asked for.
rt::Point underTheWater(const Player& p) {
    return p.over(std::string(VIEW) + "/_itemHitAreaMC");
}

// One step of the road: what the player does, the sounds it starts in their order, what follows.
struct Step {
    const char* name;
    std::function<void(Player&)> act;
    // Compared whole and in order, so an unexpected extra sound fails the step just as a missing
    // one does.
    std::vector<std::string> sounds;
    std::function<void(Player&)> check;
};

// Runs the steps in order on one game and gives up after the first fatal failure. Returning from
// here does not end the test, so callers check HasFatalFailure again before they go on.
void playSteps(Player& p, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The length of the sound log before the act. Only lines logged after it count for this
        // step, so sounds of earlier steps cannot satisfy or spoil the comparison.
        const std::size_t mark = p.h.audio().size();
        step.act(p);
        EXPECT_EQ(p.effectsSince(mark), step.sounds);
        step.check(p);
        // An ASSERT inside a lambda leaves only that lambda. Without this line the following steps
        // would run on a game that is not in the state they expect.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// The title leads straight to stage 1 while the first-play tutorial is pending.
void startFromTheTitle(Player& p) {
    ASSERT_TRUE(p.reach("TitleScene"));
    p.h.tap("TitleScene/_startBtn");
    ASSERT_TRUE(p.reach("GameScene"));
    EXPECT_EQ(p.h.text("GameScene/_titleMC/_stageNoTxt"), "01");
    p.playToPuzzle();
    // An empty slot reads 0 here; the first step then expects the tomato to land in slot 1.
    EXPECT_EQ(p.slot(1).getItemStat(), 0);
    EXPECT_TRUE(p.h.shown(std::string(STAGE) + "/_stageItem1MC"));
}

// From the puzzle's start to the faucet's close-up with the tomato in the bar.
std::vector<Step> toTheFaucet() {
    // Needs the puzzle running, slot 1 empty and the item view closed. The order is part of the
    // contract: one test takes only elements 0 and 1 to get the tomato without opening the faucet,
    // so a step inserted before them changes that test too.
    return {
        {"a tap on the tomato in the field puts it in slot 1 and shows it gained",
         [](Player& p) { p.h.tap(std::string(STAGE) + "/_stageItem1MC"); },
         {"SE_ITEM_GET"},
         [](Player& p) {
             EXPECT_EQ(p.slot(1).getItemNo(), 1);
             // Asks for the clip's own visibility: the clip stays in the tree after the pick-up,
             // so `at` still finds it.
             EXPECT_FALSE(p.h.at(std::string(STAGE) + "/_stageItem1MC").visible());
             EXPECT_EQ(p.pop().getStat(), 1);
             EXPECT_EQ(p.pop().getMode(), "get");
             EXPECT_EQ(p.pop().getItemNo(), 1);
         }},
        {"its close button closes the view; the second tutorial sheet shows",
         [](Player& p) {
             // The close button is tapped only once the view is open and still. Both waits have a
             // frame limit, so a view that never settles fails the step instead of hanging the
             // test.
             ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 48));
             p.h.tap("GameScene/_itemPop/_dialogMC/_closeBtn");
             ASSERT_TRUE(p.h.until([&] { return p.pop().getStat() == 0; }, 24));
         },
         {"SE_TAP"},
         [](Player& p) { EXPECT_TRUE(p.h.shown("GameScene/_headerMC/_manual2MC")); }},
        {"the faucet's hotspot opens zoom view 1 with the tap closed",
         [](Player& p) {
             p.h.tap(std::string(STAGE) + "/_kakudai1HitAreaMC");
             ASSERT_TRUE(p.h.until([&] { return p.viewOpenAndStill(); }, 48));
         },
         {"SE_TAP"},
         [](Player& p) {
             EXPECT_EQ(p.pop().getMode(), "focus");
             EXPECT_TRUE(p.h.shown(VIEW));
             EXPECT_EQ(view(p).currentFrame(), TOMATO_KAKUDAI_1_MC::FRAME_CLOSED);
             EXPECT_TRUE(p.h.shown("GameScene/_itemPop/_dialogMC/_closeBtn"));
             EXPECT_FALSE(p.h.shown("GameScene/_itemPop/_dialogMC/_kakudaiBackBtn"));
         }},
    };
}

// Needs the state `toTheFaucet` ends in: zoom view 1 open with the tap closed, and item 1 in slot
// 1. It ends with the item view showing item 2 and the stage still in the puzzle, one frame before
// the clear starts.
std::vector<Step> washTheTomato() {
    return {
        {"the tomato dropped under the closed tap goes back to slot 1",
         [](Player& p) {
             p.dragFromSlot(1, underTheWater(p));
             p.h.frames(1);
         },
         {"SE_TAP"},
         [](Player& p) {
             EXPECT_EQ(p.slot(1).getItemNo(), 1);
             // The picture is checked besides the item number, since a refused drop must also show
             // the tomato in its slot again.
             EXPECT_TRUE(p.slot(1).itemMC()->picture()->visible());
             EXPECT_EQ(view(p).tomatoWashFlg, 0);
             EXPECT_EQ(p.scene().getStageStat(), GameScene::STEP_NAZOTOKI);
         }},
        {"a tap on the view turns the water on",
         [](Player& p) { p.h.tap(VIEW); },
         {"SE_JAGUCHI", "SE_MIZU"},
         [](Player& p) { EXPECT_EQ(view(p).currentFrame(), TOMATO_KAKUDAI_1_MC::FRAME_RUNNING); }},
        {"the tomato dropped under the water is washed and becomes item 2 in the same frame",
         [](Player& p) {
             p.dragFromSlot(1, underTheWater(p));
             // Exactly one frame: the next one starts the clear talk, and the STEP_NAZOTOKI and
             // STEP_TAIKI checks below would then fail.
             p.h.frames(1);
         },
         {"SE_TAP", "SE_WASH", "SE_SURAIDO"},
         [](Player& p) {
             EXPECT_EQ(p.slot(1).getItemNo(), 2);
             EXPECT_EQ(p.slot(2).getItemStat(), 0);
             EXPECT_EQ(p.pop().getStat(), 1);
             EXPECT_EQ(p.pop().getMode(), "change");
             EXPECT_EQ(p.pop().getItemNo(), 2);
             EXPECT_EQ(p.h.text("GameScene/_itemPop/_dialogMC/_itemNameMC/_itemNameTxt"),
                       p.h.game()._tables->getStageItemName(1, 2));
             // The change left the view, whose close stopped the water in this frame.
             EXPECT_FALSE(p.h.shown(VIEW));
             // Equal times in the sound log show that the water stopped in the very frame in which
             // the wash began.
             EXPECT_EQ(p.stoppedAt("SE_MIZU"), p.startedAt("SE_WASH"));
             EXPECT_EQ(view(p).tomatoWashFlg, 1);
             EXPECT_FALSE(p.h.shown("GameScene/_itemPop/_dialogMC/_closeBtn"));
             EXPECT_FALSE(p.h.shown("GameScene/_itemPop/_dialogMC/_kakudaiBackBtn"));
             EXPECT_EQ(p.scene().getStageStat(), GameScene::STEP_NAZOTOKI);
             EXPECT_EQ(p.h.game().pro->getStageStatFlg(1), Tables::STEP_TAIKI);
         }},
    };
}

// `folder` is declared before both harnesses and so is destroyed after them. Passing its path in
// `def` makes each harness keep the folder, which lets the second one read what the first one
// saved.
TEST(TomatoEndToEndTest, ThePlayerSolvesTomatoAndTheClearSurvivesARestart) {
    SaveFolder folder;
    HarnessDef def;
    def.saveFolder = folder.path;
    {
        // The inner block ends the first game before the second harness opens the same folder, so
        // the two never run over it together.
        Harness h(def);
        Player p(h);
        startFromTheTitle(p);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        playSteps(p, toTheFaucet());
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        playSteps(p, washTheTomato());
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        // The save is written apart from the frame, so the stored state is read only after waiting
        // for the disk; otherwise the file could still hold an older state.
        ASSERT_TRUE(h.game().so->waitForDisk());
        EXPECT_EQ(folder.storedState(1), Tables::STEP_TAIKI);

        // The next frame starts "clear_1" over the open view, records the clear and saves it.
        h.frames(1);
        EXPECT_EQ(p.scene().getStageStat(), GameScene::STEP_TALK);
        EXPECT_EQ(h.game().pro->getStageStatFlg(1), Tables::STEP_CLEAR_TAIKI);
        ASSERT_TRUE(h.game().so->waitForDisk()); // handed to the save's writer in that frame
        EXPECT_EQ(folder.storedState(1), Tables::STEP_CLEAR_TAIKI);
        EXPECT_FALSE(h.game().pro->getTutorialFlg());
        // The talk types its line out, so one frame on the window holds just the first character.
        h.frames(1);
        EXPECT_EQ(h.text("GameScene/_kaiwaWindowMC/_kaiwaTxt"), "き");
        EXPECT_TRUE(h.shown("GameScene/_itemPop"));
        EXPECT_EQ(p.pop().getItemNo(), 2);
        p.playTo(GameScene::STEP_SCENARIO_2);
        EXPECT_FALSE(h.shown("GameScene/_itemPop"));
        EXPECT_FALSE(h.shown("GameScene/_headerMC"));
    }

    // The game started again over the same folder: the title leads to the selection now, where stage
    // 1 is shown cleared and stage 2 is open.
    Harness h(def);
    Player p(h);
    ASSERT_TRUE(p.reach("TitleScene"));
    h.tap("TitleScene/_startBtn");
    ASSERT_TRUE(p.reach("SelectScene"));
    ASSERT_TRUE(SelectionPlayer(h).waitIdle());
    // The first game was last seen storing STEP_CLEAR_TAIKI. After the restart, with the selection
    // idle, stage 1 reads STEP_CLEAR and stage 2 has moved to STEP_TAIKI.
    EXPECT_EQ(h.game().pro->getStageStatFlg(1), Tables::STEP_CLEAR);
    EXPECT_EQ(h.game().pro->getStageStatFlg(2), Tables::STEP_TAIKI);
    EXPECT_TRUE(h.shown(SelectionPlayer::framePath(2)));
}

// What the player sees in each step: the people and things its lines name, nothing of another step.
TEST(TomatoEndToEndTest, EachStepShowsWhatItsLinesName) {
    const char* const all[] = {"_bokuScenario1MC",  "_bokuScenario2MC",   "_char1Scenario1MC",
                               "_char1Scenario2MC", "_char1TalkMC",       "_char1HitAreaMC",
                               "_stageItem1MC",     "_kakudai1HitAreaMC", "_subItem1MC"};
    Harness h;
    Player p(h);
    // Checks every name in `all` both ways: listed clips must be visible and the others hidden.
    // For "the closing" that means two visible and seven hidden. A name passed in `shown` but
    // absent from `all` is never looked at, so a new clip has to be added to `all` as well.
    const auto expectShown = [&](const char* step, std::vector<std::string> shown) {
        SCOPED_TRACE(step);
        for (const char* name : all)
            EXPECT_EQ(h.at(std::string(STAGE) + "/" + name).visible(),
                      std::find(shown.begin(), shown.end(), name) != shown.end())
                << name;
    };
    ASSERT_TRUE(p.reach("TitleScene"));
    h.tap("TitleScene/_startBtn");
    ASSERT_TRUE(p.reach("GameScene"));
    p.playTo(GameScene::STEP_SCENARIO_1);
    expectShown("the opening", {"_bokuScenario1MC", "_char1Scenario1MC", "_stageItem1MC", "_subItem1MC"});
    p.playToPuzzle();
    expectShown("the puzzle", {"_char1TalkMC", "_char1HitAreaMC", "_stageItem1MC", "_kakudai1HitAreaMC"});
    playSteps(p, toTheFaucet());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    playSteps(p, washTheTomato());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    p.playTo(GameScene::STEP_SCENARIO_2);
    expectShown("the closing", {"_bokuScenario2MC", "_char1Scenario2MC"});
}

// The player looks at the faucet before finding the tomato: closing the view with the water running
// stops it and keeps the view as it was; the same view, built once, shows the tap closed again.
TEST(TomatoEndToEndTest, TheFaucetSeenBeforeTheTomatoIsFoundKeepsItsViewAndOpensClosed) {
    Harness h;
    Player p(h);
    startFromTheTitle(p);
    // Remembers the view's address from the first opening, to be compared after the second one.
    // The step that sets it captures by reference, so the list has to run while this variable is
    // in scope.
    const rt::Node* firstView = nullptr;
    const std::vector<Step> look = {
        {"the faucet's hotspot before the tomato is found",
         [](Player& q) {
             q.h.tap(std::string(STAGE) + "/_kakudai1HitAreaMC");
             ASSERT_TRUE(q.h.until([&] { return q.viewOpenAndStill(); }, 48));
         },
         {"SE_TAP"},
         [&](Player& q) {
             EXPECT_EQ(view(q).currentFrame(), TOMATO_KAKUDAI_1_MC::FRAME_CLOSED);
             firstView = &view(q);
         }},
        {"the water on",
         [](Player& q) { q.h.tap(VIEW); },
         {"SE_JAGUCHI", "SE_MIZU"},
         [](Player& q) { EXPECT_EQ(view(q).currentFrame(), TOMATO_KAKUDAI_1_MC::FRAME_RUNNING); }},
        {"the close button stops the water and leaves the faucet open",
         [](Player& q) {
             q.h.tap("GameScene/_itemPop/_dialogMC/_closeBtn");
             ASSERT_TRUE(q.h.until([&] { return q.pop().getStat() == 0; }, 24));
         },
         {"SE_TAP"},
         [](Player& q) {
             // An empty string would mean that the log holds no stop of this sound.
             EXPECT_NE(q.stoppedAt("SE_MIZU"), "");
             EXPECT_EQ(view(q).currentFrame(), TOMATO_KAKUDAI_1_MC::FRAME_RUNNING);
         }},
    };
    playSteps(p, look);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The view was left on FRAME_RUNNING, yet the last step of this list expects FRAME_CLOSED. The
    // tap is therefore put back on opening, not on closing.
    playSteps(p, toTheFaucet());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(&view(p), firstView);
    playSteps(p, washTheTomato());
    h.frames(1);
    EXPECT_EQ(p.scene().getStageStat(), GameScene::STEP_TALK);
    EXPECT_EQ(h.game().pro->getStageStatFlg(1), Tables::STEP_CLEAR_TAIKI);
}

// With the view closed the tomato dropped on the stage only starts a talk; it stays in the bar.
TEST(TomatoEndToEndTest, TheTomatoDroppedOnTheStageStartsATalkAndStaysInTheBar) {
    struct Case {
        const char* name;
        const char* target; // under the stage clip
        const char* line;   // the talk's first line, typed out
    } const cases[] = {
        {"on the grandmother", "/_char1TalkMC", "あらあら、泥だらけだよ。\n水道はあっちだよ。"},
        {"on the faucet", "/_kakudai1HitAreaMC", "水が出てないと洗えないや。"},
    };
    Harness h;
    Player p(h);
    startFromTheTitle(p);
    // The third step is left out because it would open the zoom view, and this test drops the
    // tomato on the stage itself.
    playSteps(p, {toTheFaucet()[0], toTheFaucet()[1]});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rt::Point target = p.centre(std::string(STAGE) + c.target);
        p.dragFromSlot(1, {target.x, target.y + 50});
        h.frames(1); // the release: the stage asks for the talk
        EXPECT_EQ(p.scene().getStageStat(), GameScene::STEP_NAZOTOKI);
        h.frames(1); // the next puzzle frame starts it
        EXPECT_EQ(p.scene().getStageStat(), GameScene::STEP_TALK);
        EXPECT_EQ(p.slot(1).getItemNo(), 1);
        EXPECT_TRUE(p.slot(1).itemMC()->picture()->visible());
        h.tap("GameScene/_kaiwaWindowMC/_hitAreaMC"); // the line completes at once
        EXPECT_EQ(h.text("GameScene/_kaiwaWindowMC/_kaiwaTxt"), c.line);
        // Plays the talk to its end, since the next case can drag only once the puzzle runs again.
        p.playTo(GameScene::STEP_NAZOTOKI);
        EXPECT_EQ(p.slot(1).getItemNo(), 1);
        EXPECT_EQ(p.pop().getStat(), 0);
    }
}

// A view that animates raises `animFlg`; until it lowers it, no touch anywhere in the scene acts.
TEST(TomatoEndToEndTest, WhileTheViewAnimatesTheWholeSceneTakesNoTouch) {
    Harness h;
    Player p(h);
    startFromTheTitle(p);
    playSteps(p, toTheFaucet());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    view(p).setAnimFlg(1);
    // The scene takes up the flag in its next frame, so one must pass before `touchChildren` is
    // read.
    h.frames(1);
    EXPECT_FALSE(p.scene().touchChildren());

    struct Case {
        const char* name;
        std::function<void(Player&)> touch;
    } const cases[] = {
        {"a tap on the faucet", [](Player& q) { q.h.tap(VIEW); }},
        {"the close button", [](Player& q) { q.h.tap("GameScene/_itemPop/_dialogMC/_closeBtn"); }},
        {"the tomato dragged under the tap", [](Player& q) { q.dragFromSlot(1, underTheWater(q)); }},
        {"a tap on slot 1", [](Player& q) { q.h.tap("GameScene/_headerMC/_item1MC"); }},
        {"the log button", [](Player& q) { q.h.tap("GameScene/_logBtn"); }},
        {"the hint button", [](Player& q) { q.h.tap("GameScene/_hintBtn"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t mark = h.audio().size();
        c.touch(p);
        // Two frames more, so that an effect coming late after the touch would still be caught by
        // the checks below.
        h.frames(2);
        EXPECT_EQ(p.effectsSince(mark), std::vector<std::string>{});
        EXPECT_EQ(view(p).currentFrame(), TOMATO_KAKUDAI_1_MC::FRAME_CLOSED);
        EXPECT_EQ(p.pop().getStat(), 1);
        EXPECT_EQ(p.pop().getMode(), "focus");
        EXPECT_EQ(p.slot(1).getItemNo(), 1);
        EXPECT_TRUE(p.slot(1).itemMC()->picture()->visible());
        // 0 here means that no item hangs on the finger: the drag was refused at its start, not
        // merely at the drop.
        EXPECT_EQ(dynamic_cast<SwipeItemMC&>(h.at("GameScene/_swipeItemMC")).getItemStat(), 0);
        EXPECT_EQ(dynamic_cast<BasePop&>(h.at("GameScene/_logHintPop")).getStat(), 0);
        EXPECT_EQ(p.scene().getStageStat(), GameScene::STEP_NAZOTOKI);
    }

    // The view's animation ends: the same tap turns the water on.
    view(p).setAnimFlg(0);
    h.frames(1);
    EXPECT_TRUE(p.scene().touchChildren());
    const std::size_t mark = h.audio().size();
    h.tap(VIEW);
    EXPECT_EQ(p.effectsSince(mark), (std::vector<std::string>{"SE_JAGUCHI", "SE_MIZU"}));
    EXPECT_EQ(view(p).currentFrame(), TOMATO_KAKUDAI_1_MC::FRAME_RUNNING);
}

} // namespace
