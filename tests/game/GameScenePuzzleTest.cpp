/*
 * Drives the item bar with raw presses, moves and releases and checks where an item ends up: in
 * its slot, under the finger, used by the stage, or shown in the item view. A wrapper brings the
 * fixture stage to its puzzle and offers the gestures, and each test starts from a new one. Order
 * matters in them: the scene reads input on frames, so a press, a move and a release need frames
 * between them to be seen as separate steps.
 */
#include "GameScene.h"

#include "FixtureGame.h"
#include "mc/ItemMC.h"
#include "mc/ItemWakuMC.h"
#include "mc/SwipeItemMC.h"
#include "pop/ItemPop.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The FIXTURE stage with its puzzle reached; items come by the stage's pick-up, as a tap on a stage
// item gives them. Character 1 stands at (200, 400) and uses a dropped item, character 2 at
// (440, 400) only talks.
class PuzzleGame {
public:
    PuzzleGame() : game(rows()) {
        game.enter();
        game.playUntilPuzzle();
    }

    // `talk_1_2` is the dialogue the last test starts from the open item view. There is no
    // scenario after `clear_1`, since these tests stay within the puzzle.
    static std::vector<FixtureRow> rows() {
        return {{"scenario_1", "ぼく", "はじめ"}, {"end", "", ""},
                {"talk_1_1", "ぼく", "はなし"},   {"end", "", ""},
                {"talk_1_2", "ぼく", "にばん"},   {"end", "", ""},
                {"clear_1", "ぼく", "できた"},    {"end", "", ""}};
    }

    Harness& h() { return game.h(); }
    ItemPop& pop() { return dynamic_cast<ItemPop&>(h().at("GameScene/_itemPop")); }
    ItemWakuMC& slot(int n) {
        return dynamic_cast<ItemWakuMC&>(h().at("GameScene/_headerMC/_item" + std::to_string(n) + "MC"));
    }
    SwipeItemMC& swipe() { return dynamic_cast<SwipeItemMC&>(h().at("GameScene/_swipeItemMC")); }
    // Worked out from the slot's present bounds at each call, so the point follows the bar
    // wherever the display puts it.
    rt::Point slotCentre(int n) {
        const rt::Rect box = slot(n).boundsIn(nullptr);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    // The spaces around both words keep out longer sound names that contain SE_TAP, and log lines
    // that are not starts.
    int taps() {
        int n = 0;
        for (const auto& line : h().audio())
            n += line.find(" start ") != std::string::npos && line.find(" SE_TAP ") != std::string::npos;
        return n;
    }

    // The stage gives item `no`; the item view shows the gain and is closed again.
    void give(int no) {
        game.stage().pickUp(no);
        h().frames(1);
        closeView();
    }
    // The close button is tapped only once the opening animation has ended. If no view opens
    // within 120 frames this returns without failing, so a caller that depends on the item checks
    // the slot itself.
    void closeView() {
        if (!h().until([&] { return pop().getStat() == 1 && pop().getAnimStat() == ItemPop::STEP_END; }, 120))
            return;
        h().tap("GameScene/_itemPop/_dialogMC/_closeBtn");
        h().until([&] { return pop().getStat() == 0; }, 60);
    }
    // The item follows the finger only on a frame that reads a move, so the finger rests before it lifts.
    void dragFromSlot(int n, rt::Point to) {
        // The press gets a frame of its own to arm the slot before the finger moves away.
        h().down(slotCentre(n));
        h().frames(1);
        h().move(to);
        h().frames(2);
        h().up(to);
        h().frames(2);
    }

    FixtureGame game;
};

// Every case gets a new game with item 1 in slot 1. `act` makes the gesture and `check` reads the
// outcome, in some cases with the finger still down.
TEST(GameScenePuzzleTest, TheGestureTable) {
    struct Case {
        const char* name;
        std::function<void(PuzzleGame&)> act;
        std::function<void(PuzzleGame&)> check;
    } const cases[] = {
        {"an empty slot arms nothing",
         [](PuzzleGame& g) {
             g.h().down(g.slotCentre(2));
             g.h().frames(1);
             // Read while the finger is still down: 0 means that no slot is armed.
             EXPECT_EQ(g.swipe().getWakuNo(), 0);
             g.h().up(g.slotCentre(2));
             g.h().frames(2);
         },
         [](PuzzleGame& g) { EXPECT_EQ(g.pop().getStat(), 0); }},
        {"a tap opens the view on the item",
         [](PuzzleGame& g) {
             g.h().down(g.slotCentre(1));
             g.h().frames(1);
             g.h().up(g.slotCentre(1));
             g.h().frames(2);
         },
         [](PuzzleGame& g) {
             EXPECT_EQ(g.pop().getStat(), 1);
             EXPECT_EQ(g.pop().getMode(), "open");
         }},
        {"moving out of the slot drags, 50 above the finger",
         [](PuzzleGame& g) {
             // The finger is not lifted here, so the check sees the drag under way: finger at y
             // 600, item at 600 - 50 = 550.
             g.h().down(g.slotCentre(1));
             g.h().frames(1);
             g.h().move({300, 600});
             g.h().frames(2); // the move handler runs after the frame step of its tick
         },
         [](PuzzleGame& g) {
             EXPECT_EQ(g.swipe().getItemStat(), 1);
             EXPECT_EQ(g.swipe().localToGlobal({0, 0}), (rt::Point{300, 550}));
         }},
        {"with the log view open a press arms nothing",
         [](PuzzleGame& g) {
             g.h().tap("GameScene/_logBtn");
             g.h().frames(2);
             // This is the drop that character 1 would accept, so the item still being in slot 1
             // shows that the press itself was ignored.
             g.dragFromSlot(1, {200, 450});
         },
         [](PuzzleGame& g) {
             EXPECT_EQ(g.slot(1).getItemNo(), 1);
             EXPECT_EQ(g.swipe().getItemStat(), 0);
         }},
        {"a drop the stage uses empties the slot",
         [](PuzzleGame& g) {
             // The item hangs 50 above the finger, so a release at (200, 450) drops it at (200,
             // 400), on character 1.
             g.dragFromSlot(1, {200, 450});
         },
         [](PuzzleGame& g) {
             EXPECT_EQ(g.slot(1).getItemStat(), 0);
             EXPECT_EQ(g.game.stage().getUseItemFlg(), 0);
         }},
        {"a talk-only drop returns the item",
         [](PuzzleGame& g) {
             // By the same offset the item lands at (440, 400), on character 2, who starts a talk
             // but does not take it.
             g.dragFromSlot(1, {440, 450});
         },
         [](PuzzleGame& g) {
             EXPECT_EQ(g.slot(1).getItemNo(), 1);
             EXPECT_EQ(g.swipe().getItemStat(), 0);
             EXPECT_EQ(g.game.scene().getStageStat(), GameScene::STEP_TALK);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleGame g;
        g.give(1);
        ASSERT_EQ(g.slot(1).getItemNo(), 1);
        c.act(g);
        c.check(g);
    }
}

TEST(GameScenePuzzleTest, APressOnAFilledSlotPlaysTheTapSoundOnce) {
    PuzzleGame g;
    g.give(1);
    const int before = g.taps();
    g.h().down(g.slotCentre(1));
    // Held for two frames, so a sound repeated on each frame of the press would be counted twice.
    g.h().frames(2);
    EXPECT_EQ(g.taps(), before + 1);
    EXPECT_EQ(g.swipe().getWakuNo(), 1);
}

TEST(GameScenePuzzleTest, AGainWithTheBarFullLeavesThePickUpToTakeLater) {
    PuzzleGame g;
    for (int no = 1; no <= 5; ++no)
        g.give(no);
    // The pick-up is made directly, not through `give`: no view opens for a refused item, and
    // closeView would wait its 120 frames for nothing.
    g.game.stage().pickUp(6);
    g.h().frames(2);
    EXPECT_EQ(g.game.stage().getItemFlg(), 0);
    EXPECT_EQ(g.pop().getStat(), 0);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(g.slot(n).getItemNo(), n);
    ASSERT_FALSE(g.game.scene().warnings().empty());
    EXPECT_NE(g.game.scene().warnings().back().find("item bar full; item 6 not given"), std::string::npos);

    g.dragFromSlot(3, {200, 450}); // used: slot 3 is free again
    ASSERT_EQ(g.slot(3).getItemStat(), 0);
    g.give(6);
    // The new item fills the gap, so from here a slot's number and its item's number no longer
    // agree.
    EXPECT_EQ(g.slot(3).getItemNo(), 6);
}

TEST(GameScenePuzzleTest, AReleaseOffTheWindowCancelsTheDrag) {
    PuzzleGame g;
    g.give(1);
    g.h().down(g.slotCentre(1));
    g.h().frames(1);
    g.h().move({300, 600});
    g.h().frames(2);
    ASSERT_EQ(g.swipe().getItemStat(), 1);
    // The release lies outside the stage, so it is no drop: the item goes back to slot 1, no talk
    // starts, and the scene leaves a warning.
    g.h().up({-400, -400});
    g.h().frames(2);
    EXPECT_EQ(g.swipe().getItemStat(), 0);
    EXPECT_EQ(g.swipe().getWakuNo(), 0);
    EXPECT_EQ(g.slot(1).getItemNo(), 1);
    EXPECT_EQ(g.game.scene().getStageStat(), GameScene::STEP_NAZOTOKI);
    ASSERT_FALSE(g.game.scene().warnings().empty());
    EXPECT_NE(g.game.scene().warnings().back().find("release was lost"), std::string::npos);
}

TEST(GameScenePuzzleTest, ATalkFromTheViewDimsTheTapAreaAndBarUntilItEnds) {
    PuzzleGame g;
    g.give(1);
    g.h().tap("GameScene/_headerMC/_item1MC");
    ASSERT_TRUE(g.h().until([&] { return g.pop().getAnimStat() == ItemPop::STEP_END; }, 60));
    // The request is written straight into the view's field, and the scene picks it up on the next
    // frame.
    g.pop().changeStepBokuTag = "talk_1_2";
    g.h().frames(1);
    const rt::Node& hit = g.h().at("GameScene/_kaiwaWindowMC/_hitAreaMC");
    EXPECT_EQ(g.game.scene().getStageStat(), GameScene::STEP_TALK);
    EXPECT_DOUBLE_EQ(hit.alpha(), 0.2);
    EXPECT_DOUBLE_EQ(g.slot(1).itemMC()->alpha(), 0.5);
    EXPECT_EQ(g.pop().getKaiwaFlg(), 1);
    // The first tap completes the line, the second ends the dialogue, which must undo the dimming
    // and clear the view's talk flag.
    g.game.tapWindow();
    g.game.tapWindow();
    EXPECT_EQ(g.game.scene().getStageStat(), GameScene::STEP_NAZOTOKI);
    EXPECT_DOUBLE_EQ(hit.alpha(), 0);
    EXPECT_DOUBLE_EQ(g.slot(1).itemMC()->alpha(), 1);
    EXPECT_EQ(g.pop().getKaiwaFlg(), 0);
}

} // namespace
