#include "GameScene.h"

#include "FixtureGame.h"
#include "lib/Pro.h"
#include "pop/BasePop.h"
#include "stage/STAGE_BASE.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

std::vector<FixtureRow> rows() {
    return {
        {"scenario_1", "ぼく", "はじめ"}, {"end", "", ""}, {"talk_1_1", "ぼく", "はなし"}, {"end", "", ""},
        {"talk_1_2", "ぼく", "にばん"},   {"end", "", ""}, {"clear_1", "ぼく", "できた"},  {"end", "", ""},
        {"scenario_2", "ぼく", "おわり"}, {"end", "", ""}};
}

// The FIXTURE stage after stage 1's clear has ended the first-play tutorial, so all four buttons
// stand in their places.
class ButtonsGame {
public:
    ButtonsGame() : game(rows()) {
        Pro& pro = *game.h().game().pro;
        pro.setSelectStageNo(1);
        pro.setStageClearFlg();
        game.enter();
    }

    Harness& h() { return game.h(); }
    int stat() { return game.scene().getStageStat(); }
    bool black() { return h().at("GameScene/_kuroFadeMC").visible(); }
    bool open(const char* pop) {
        return dynamic_cast<BasePop&>(h().at(std::string("GameScene/") + pop)).getStat() == 1;
    }

    // Taps each line until the scene is in `step` with its window shown and no black fade.
    void dialogueOf(int step) {
        for (int i = 0; i < 3000; ++i) {
            if (stat() == step && game.windowShown() && !black()) return;
            if (h().shown("GameScene/_manual1MC"))
                game.closeManual();
            else if (game.windowShown() && !black())
                game.tapWindow();
            else
                h().frames(1);
        }
        throw std::runtime_error("step " + std::to_string(step) + " never came");
    }
    // Taps the lines of `step` until its black fade holds.
    void blackHoldAfter(int step) {
        dialogueOf(step);
        while (stat() == step && !black())
            game.tapWindow();
        h().until([&] { return h().at("GameScene/_kuroFadeMC").alpha() >= 1; }, 40);
        h().frames(2);
    }
    // The puzzle solved by the stage: the clear dialogue runs.
    void solve() {
        game.playUntilPuzzle();
        while (stat() == GameScene::STEP_NAZOTOKI) {
            game.stage().clearDentatuFlg = 1;
            h().frames(1);
        }
    }

    FixtureGame game;
};

// What a press does in a moment: opens its pop-up, is dropped by the frame step, or finds no button.
enum Effect { OPENS, DROPPED, HIDDEN };

struct Button {
    const char* path; // in the scene
    const char* pop;  // the pop-up it opens
};
const Button MENU{"_menuBtn", "_menuPop"}, LOG{"_logBtn", "_logHintPop"}, HINT{"_hintBtn", "_logHintPop"},
    CHARS{"_charSelectBtn", "_charSelectPop"};

struct Moment {
    const char* name;
    std::function<void(ButtonsGame&)> reach;
    Effect menu, log, hint, chars;
};

// Every step of a stage in which the scene's buttons stand on the screen; the menu is handled before
// the step's own work, the other three only in the dialogue and the puzzle.
const Moment MOMENTS[] = {
    {"the title's third second", [](ButtonsGame& g) { g.h().frames(24 * 2 + 12); }, OPENS, DROPPED, HIDDEN,
     DROPPED},
    {"the opening dialogue", [](ButtonsGame& g) { g.dialogueOf(GameScene::STEP_SCENARIO_1); }, OPENS, OPENS,
     HIDDEN, OPENS},
    {"the black fade into the puzzle", [](ButtonsGame& g) { g.blackHoldAfter(GameScene::STEP_SCENARIO_1); },
     OPENS, DROPPED, DROPPED, DROPPED},
    {"the puzzle", [](ButtonsGame& g) { g.game.playUntilPuzzle(); }, OPENS, OPENS, OPENS, OPENS},
    {"a talk in the puzzle",
     [](ButtonsGame& g) {
         g.game.playUntilPuzzle();
         g.game.talk("talk_1_2");
         g.dialogueOf(GameScene::STEP_TALK);
     },
     OPENS, OPENS, OPENS, OPENS},
    {"the black fade after the clear",
     [](ButtonsGame& g) {
         g.solve();
         g.blackHoldAfter(GameScene::STEP_TALK);
     },
     OPENS, DROPPED, HIDDEN, DROPPED},
    {"the closing dialogue",
     [](ButtonsGame& g) {
         g.solve();
         g.dialogueOf(GameScene::STEP_SCENARIO_2);
     },
     OPENS, OPENS, HIDDEN, OPENS},
};

TEST(GameSceneButtonsTest, EachButtonInEveryStep) {
    for (const Moment& m : MOMENTS)
        for (const auto& [button, effect] : {std::pair{MENU, m.menu}, std::pair{LOG, m.log},
                                             std::pair{HINT, m.hint}, std::pair{CHARS, m.chars}}) {
            SCOPED_TRACE(std::string(m.name) + ", " + button.path);
            ButtonsGame g;
            m.reach(g);
            const std::string path = std::string("GameScene/") + button.path;
            ASSERT_EQ(g.h().shown(path), effect != HIDDEN);
            if (effect == HIDDEN) continue;
            g.h().tap(path);
            EXPECT_EQ(g.open(button.pop), effect == OPENS);
        }
}

// The menu button toggles the menu: pressed again once the menu stands open, the menu closes on
// the last frame of its closing and the button shows its first frame again.
TEST(GameSceneButtonsTest, TheMenuButtonClosesTheOpenMenu) {
    ButtonsGame g;
    g.game.playUntilPuzzle();
    auto& menu = dynamic_cast<BasePop&>(g.h().at("GameScene/_menuPop"));
    g.h().tap("GameScene/_menuBtn");
    ASSERT_EQ(menu.getStat(), 1);
    EXPECT_EQ(g.h().frame("GameScene/_menuBtn"), 2);
    g.h().tap("GameScene/_menuBtn"); // during the opening: taken and dropped
    EXPECT_EQ(menu.getAnimStat(), BasePop::STEP_FADE_IN);
    ASSERT_TRUE(g.h().until([&] { return menu.getAnimStat() == BasePop::STEP_END; }, 24));
    g.h().tap("GameScene/_menuBtn");
    EXPECT_EQ(menu.getAnimStat(), BasePop::STEP_FADE_OUT);
    EXPECT_EQ(g.h().frame("GameScene/_menuBtn"), 1);
    ASSERT_TRUE(g.h().until([&] { return menu.getStat() == 0; }, 24));
    EXPECT_FALSE(g.h().shown("GameScene/_menuPop"));
    g.h().tap("GameScene/_menuBtn"); // and opens again
    EXPECT_EQ(menu.getStat(), 1);
}

} // namespace
