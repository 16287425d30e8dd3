// The game scene's menu as a player meets it in stage 1: its slide in 14 steps with the column
// fanning in and no tap taken meanwhile, the music switch that holds across a restart, the way back
// to the selection, and the share dialog that the menu's close closes too.
#include "pop/MenuPop.h"

#include "StagePlayer.h"
#include "harness/Harness.h"
#include "harness/SelectionPlayer.h"
#include "lib/Pro.h"
#include "pop/SharePop.h"
#include "system/MySqlLite.h"
#include "system/SceneController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

HarnessDef MenuGameDef(const fs::path& folder) {
    HarnessDef d;
    d.saveFolder = folder;
    return d;
}

// A save in `folder` past the first play, whose tutorial keeps the menu away.
void finishFirstPlay(const fs::path& folder) {
    Harness first(MenuGameDef(folder));
    first.reach("TitleScene");
    first.game().so->data["tutorial"] = 1;
    first.game().so->flush();
}

// Stage 1 from the selection of a save in `folder` past the first play, at its puzzle.
struct MenuGame {
    explicit MenuGame(const fs::path& folder) : h(MenuGameDef(folder)), p(h) {
        if (!h.reach("TitleScene")) throw std::runtime_error("no title");
        h.frames(2);
        h.tap("TitleScene/_startBtn");
        if (!h.reach("SelectScene") || !SelectionPlayer(h).choose(1) || !h.reach("GameScene"))
            throw std::runtime_error("no stage");
        p.playToPuzzle();
    }
    MenuPop& menu() { return dynamic_cast<MenuPop&>(h.at("GameScene/_menuPop")); }
    std::string button(const std::string& name) { return "GameScene/_menuPop/_dialogMC/" + name; }
    void open() {
        h.tap("GameScene/_menuBtn");
        h.until([&] { return menu().getAnimStat() == BasePop::STEP_END; }, 30);
    }

    Harness h;
    Player p;
};

TEST(MenuPop, TheColumnSlidesInForFourteenStepsAndTakesNoTapMeanwhile) {
    SaveFolder folder;
    finishFirstPlay(folder.path);
    MenuGame g(folder.path);
    MenuPop& menu = g.menu();
    rt::Node& lead = g.h.at(g.button("_stageSelectBtn"));
    rt::Node& sound = g.h.at(g.button("_soundWakuMC"));
    const double endX = lead.x();
    g.h.down(g.p.centre("GameScene/_menuBtn"));
    g.h.frames(1);
    g.h.up(g.p.centre("GameScene/_menuBtn"));
    std::vector<double> leadX, soundX;
    for (int i = 0; i < 30 && (leadX.empty() || menu.getBtnMoveFlg() == 1); ++i) {
        g.h.frames(1);
        if (menu.getStat() == 0) continue;
        leadX.push_back(lead.x());
        soundX.push_back(sound.x());
        if (leadX.size() == 5) {
            EXPECT_FALSE(g.h.at("GameScene/_menuBtn").touchEnabled()) << "the opener is inert";
            const rt::Point at = g.p.centre(g.button("_stageSelectBtn"));
            g.h.down(at); // lost, as the menu takes no touch while it slides
            g.h.up(at);
        }
    }
    ASSERT_EQ(leadX.size(), 14u) << "the rest of 302 cuts to 0 on the 14th step";
    for (std::size_t k = 0; k + 1 < leadX.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_NEAR(leadX[k], endX + MenuPop::SLIDE * std::pow(0.65, static_cast<double>(k + 1)), 1e-9);
        EXPECT_GT(soundX[k], leadX[k]) << "the sound frame lags behind";
    }
    EXPECT_EQ(leadX.back(), endX);
    EXPECT_EQ(soundX.back(), endX) << "the followers snap to their places";
    EXPECT_EQ(menu.getAnimStat(), BasePop::STEP_END);
    g.h.frames(24);
    EXPECT_EQ(g.h.game().sceneController->getStartSceneClass(), "GameScene") << "the tap is not remembered";
    EXPECT_TRUE(g.h.at("GameScene/_menuBtn").touchEnabled());
}

// Each switch shows its second frame, silences at once and is read back after a restart.
TEST(MenuPop, TheSoundSwitchesHoldAcrossARestart) {
    struct Case {
        const char* name;
        const char* button;
        std::function<int(Pro&)> flag;
    };
    const Case cases[] = {{"music", "_soundWakuMC/_bgmBtn", [](Pro& p) { return p.getSoundBgmFlg(); }},
                          {"effects", "_soundWakuMC/_seBtn", [](Pro& p) { return p.getSoundSeFlg(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFolder folder;
        finishFirstPlay(folder.path);
        {
            MenuGame g(folder.path);
            g.open();
            EXPECT_EQ(g.h.frame(g.button(c.button)), 1);
            const std::size_t before = g.h.audio().size();
            g.h.tap(g.button(c.button));
            EXPECT_EQ(g.h.frame(g.button(c.button)), 2);
            EXPECT_EQ(c.flag(*g.h.game().pro), 0);
            if (std::string(c.name) == "music") {
                const auto lines = g.h.audio();
                EXPECT_TRUE(std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(),
                                        [](const std::string& l) { return l.find("volume") != l.npos; }))
                    << "the music's volume goes off at once";
            }
        }
        MenuGame again(folder.path);
        EXPECT_EQ(c.flag(*again.h.game().pro), 0) << "read back after the restart";
        again.open();
        EXPECT_EQ(again.h.frame(again.button(c.button)), 2);
    }
}

TEST(MenuPop, TheWayToTheSelectionAndTheShareDialogThatClosesWithTheMenu) {
    SaveFolder folder;
    finishFirstPlay(folder.path);
    MenuGame g(folder.path);
    g.open();
    g.h.tap(g.button("_shereBtn"));
    g.h.frames(12);
    auto* share = dynamic_cast<SharePop*>(g.h.find("GameScene/_menuPop/SharePop"));
    ASSERT_TRUE(share);
    EXPECT_EQ(share->getStat(), 1);
    EXPECT_EQ(share->getShareTitle().substr(0, 14), "ステージ01");
    g.h.tap("GameScene/_menuBtn"); // the menu closes, and the share dialog with it
    ASSERT_TRUE(g.h.until([&] { return g.menu().getStat() == 0; }, 30));
    EXPECT_EQ(share->getStat(), 0);
    g.open();
    g.h.tap(g.button("_shereBtn"));
    g.h.frames(12);
    EXPECT_EQ(g.h.find("GameScene/_menuPop/SharePop"), share) << "reused";
    g.h.tap("GameScene/_menuPop/SharePop/_dialogMC/_closeBtn");
    g.h.frames(12);
    const int taps = g.h.soundStarts("SE_TAP");
    g.h.tap(g.button("_stageSelectBtn"));
    EXPECT_EQ(g.h.soundStarts("SE_TAP"), taps + 1) << "its own sound, no press sound";
    ASSERT_TRUE(g.h.reach("SelectScene"));
}

} // namespace
