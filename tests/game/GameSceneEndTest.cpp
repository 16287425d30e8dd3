/*
 * Plays a stage through its dialogues and puzzle to the closing fade, then checks what opens after
 * it: the result view on stage 1, or the after-story offer in the fixture stage. The helpers build
 * on each other: one steps the scene to a wanted step, the next uses it on both sides of solving
 * the puzzle, and the tests count frames from where that leaves off. The fade's frame counts
 * therefore underlie the later expectations, and a change to them must be carried into both the
 * helper and the tests.
 */
#include "GameScene.h"

#include "FixtureGame.h"
#include "harness/SelectionPlayer.h"
#include "jp/tarnwillow/MyTenjin.h"
#include "lib/Pro.h"
#include "pop/DogaPop.h"
#include "pop/ResultPop.h"
#include "stage/STAGE_BASE.h"
#include "system/Ad.h"
#include "system/MySqlLite.h"
#include "system/SceneController.h"
#include "system/VideoRewardBase.h"

#include <gtest/gtest.h>

namespace {

// Each tag opens a dialogue of one line, closed by an `end` row. The speaker and text of
// `scenario_3` are looked up again in the last test, in the result's log, so the two must change
// together.
std::vector<FixtureRow> rows() {
    return {{"scenario_1", "ぼく", "はじめ"},   {"end", "", ""},
            {"talk_1_1", "ぼく", "はなし"},     {"end", "", ""},
            {"clear_1", "ぼく", "できた"},      {"end", "", ""},
            {"scenario_2", "ぼく", "おわり"},   {"end", "", ""},
            {"scenario_3", "ぼく", "そのあと"}, {"end", "", ""}};
}

// The cast is to a reference, so a node of another type throws std::bad_cast here and ends the
// test at once.
ResultPop& result(FixtureGame& g) {
    return dynamic_cast<ResultPop&>(g.h().at("GameScene/_resultPop"));
}
DogaPop& doga(FixtureGame& g) {
    return dynamic_cast<DogaPop&>(g.h().at("GameScene/_dogaPop"));
}

GameScene& sceneOf(Harness& h) {
    return dynamic_cast<GameScene&>(h.at("GameScene"));
}

// Taps every line as a player does, the first tutorial sheet closed, until the scene reaches `stat`
// with no black fade running.
void playTo(Harness& h, int stat) {
    // Each turn does one thing, a tap or a frame, and reads the scene afresh, because any of them
    // may change the step. The 3000 turns bound a scene that is stuck.
    for (int i = 0; i < 3000; ++i) {
        const bool black = h.at("GameScene/_kuroFadeMC").visible();
        if (sceneOf(h).getStageStat() == stat && !black) return;
        const rt::Node& window = h.at("GameScene/_kaiwaWindowMC");
        // The sheet comes before the window: while it is shown its close button is tapped, even if
        // a line is up too. The window counts as present only when it is visible and left of x
        // 1000.
        if (h.shown("GameScene/_manual1MC")) {
            h.tap("GameScene/_manual1MC/_closeBtn");
        } else if (window.visible() && window.x() < 1000 && !black) {
            h.tap("GameScene/_kaiwaWindowMC/_hitAreaMC");
        } else {
            h.frames(1);
        }
    }
    // FAIL returns from this function alone and the caller runs on, so the message carries the
    // state needed to tell where the scene stopped.
    FAIL() << "step " << stat << " never came; at " << sceneOf(h).getStageStat() << " window "
           << h.at("GameScene/_kaiwaWindowMC").x() << " manual " << h.shown("GameScene/_manual1MC")
           << " text " << h.text("GameScene/_kaiwaWindowMC/_kaiwaTxt");
}

// From the title intro: to the puzzle, solved, the clear and closing dialogues tapped through, to
// the end of the closing fade's hold (36 frames of wait, 20 of darkening, 12 of hold).
void solveAndClose(Harness& h) {
    playTo(h, GameScene::STEP_NAZOTOKI);
    // The solved flag is set before every frame until the scene leaves the puzzle. If the first
    // child of the game area is no STAGE_BASE the cast gives null and the frame simply runs.
    for (int i = 0; i < 200 && sceneOf(h).getStageStat() == GameScene::STEP_NAZOTOKI; ++i) {
        if (auto* stage = dynamic_cast<STAGE_BASE*>(h.at("GameScene/_gameAreaMC").childAt(0)))
            stage->clearDentatuFlg = 1;
        h.frames(1);
    }
    playTo(h, GameScene::STEP_END);
    // 69 frames: the last one steps past the hold, and the tests expect the result or the offer to
    // be open right then.
    h.frames(36 + 20 + 12 + 1);
}

void solveAndClose(FixtureGame& g) {
    solveAndClose(g.h());
}

// Counts lines, not occurrences, and matches any part of a line, so a longer name containing
// `word` counts as well.
int count(const std::vector<std::string>& lines, const std::string& word) {
    int n = 0;
    for (const auto& line : lines)
        n += line.find(word) != std::string::npos;
    return n;
}

// Stage 1, entered from the selection as a player does.
void enterTomato(Harness& h) {
    ASSERT_TRUE(h.reach("TitleScene"));
    h.game().sceneController->toScene("SelectScene");
    ASSERT_TRUE(h.reach("SelectScene"));
    ASSERT_TRUE(SelectionPlayer(h).choose(1));
    ASSERT_TRUE(h.reach("GameScene"));
}

// Stage 1 makes no after-story offer: the result is open after the fade while the offer's stat is
// still 0.
TEST(GameSceneEndTest, TomatoGoesFromTheClosingFadeToTheResultWithItsTimingsAndBack) {
    Harness h;
    enterTomato(h);
    solveAndClose(h);
    auto& pop = dynamic_cast<ResultPop&>(h.at("GameScene/_resultPop"));
    ASSERT_EQ(pop.getStat(), 1);
    EXPECT_EQ(dynamic_cast<DogaPop&>(h.at("GameScene/_dogaPop")).getStat(), 0);
    EXPECT_NE(pop.getLogTxt().find("―――――――――――――――――"), std::string::npos);
    ASSERT_TRUE(h.until([&] { return pop.getAnimStat() == ResultPop::STEP_ANIM_YOKO_DALAY; }, 24));
    const int states[] = {ResultPop::STEP_ANIM_YOKO_DALAY, ResultPop::STEP_ANIM_YOKO,
                          ResultPop::STEP_ANIM_TATE_DALAY, ResultPop::STEP_ANIM_TATE};
    const int expected[] = {24, 29, 24, 25};
    const int mekuru = count(h.audio(), "SE_MEKURU");
    // A pass counts the frames until its state is left, 24 + 29 + 24 + 25 = 102 over the four. A
    // skipped state counts 0 and fails under its own index; 100 frames cap one that never ends.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        int frames = 0;
        while (pop.getAnimStat() == states[i] && frames < 100) {
            h.frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, expected[i]);
    }
    EXPECT_EQ(count(h.audio(), "SE_MEKURU"), mekuru + 1);
    EXPECT_TRUE(h.game().ad_rectan_600->startFlg == 1);
    // Three frames at 24 a second are 125 ms, enough for the buttons' 100 ms filter to let the tap
    // through.
    h.frames(3);
    h.tap("GameScene/_resultPop/_dialogMC/_selectBtn");
    EXPECT_TRUE(
        h.until([&] { return h.game().sceneController->getStartSceneClass() == "SelectScene"; }, 240));

    // A restart reads the clear back from the save store, once the writer has put it on disk.
    ASSERT_TRUE(h.game().so->waitForDisk());
    OneSQLDef def;
    def.storageFolder = h.saveFolder() / "data";
    def.installedFolder = HINATA_ASSETS;
    const auto reread = MySqlLite::getLocal(def);
    // A missing key gives an empty array, so the size check below fails cleanly before index 1 is
    // read.
    const auto states1 = reread->data.value("stageStatArr", nlohmann::json::array());
    ASSERT_GT(states1.size(), 1u);
    const auto& s1 = states1[1];
    // The stored state may be a string or a number. Any state from STEP_CLEAR_TAIKI upwards counts
    // as cleared.
    EXPECT_GE(s1.is_string() ? std::stoi(s1.get<std::string>()) : s1.get<int>(), Tables::STEP_CLEAR_TAIKI);
}

// The after-story offer over the video's result.
TEST(GameSceneEndTest, TheAfterStoryOfferOverTheVideosResult) {
    // In the `closed` row both views are expected open: the check comes straight after the tap,
    // when the result is up and the offer has not begun to fade out.
    struct Case {
        const char* name;
        const char* result; // "" : the close button instead of a video
        bool unlocked;
        bool resultOpen;
        bool offerOpen;
        bool noAdNotice;
    } const cases[] = {
        {"closed", "", false, true, true, false},
        {"canceled", VideoRewardBase::VIDEO_CANCELED, false, false, true, false},
        {"failed", VideoRewardBase::VIDEO_FAILED, false, false, true, true},
        {"finished", VideoRewardBase::VIDEO_FINISHED, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureGame g(rows(), true, 1);
        g.enter();
        solveAndClose(g);
        ASSERT_EQ(doga(g).getStat(), 1);
        ASSERT_EQ(result(g).getStat(), 0);
        VideoScript& video = g.h().videos();
        // The video's script has to be set before the tap that asks for it.
        video.rewardReady = true;
        video.rewardResult = c.result;
        g.h().frames(3); // the buttons' 100 ms filter
        // An empty `result` starts with the terminating zero, which picks the close button; no
        // video time is stepped for it below.
        g.h().tap(std::string("GameScene/_dogaPop/_dialogMC/") + (*c.result ? "_adBtn" : "_closeBtn"));
        if (*c.result) g.h().ms(5'000 + 50);
        EXPECT_EQ(g.h().game().pro->getDogaScenarioKaihoFlg(FixtureGame::STAGE_NO), c.unlocked ? 1 : 0);
        EXPECT_EQ(result(g).getStat(), c.resultOpen ? 1 : 0);
        // An offer already fading out counts as closed, whatever its stat.
        EXPECT_EQ(doga(g).getStat() == 1 && doga(g).getAnimStat() != BasePop::STEP_FADE_OUT, c.offerOpen);
        EXPECT_EQ(g.h().at("GameScene/_dogaPop/_noAdPop").visible(), c.noAdNotice);
        EXPECT_EQ(count(g.h().game().myTenjin->log, "after_2"), c.unlocked ? 1 : 0);
    }
}

TEST(GameSceneEndTest,
     AWatchedAfterStoryLiftsOverAHundredFramesWithTheMusicChangeThenTypesAndEndsOnTheResult) {
    FixtureGame g(rows(), true, 1);
    g.enter();
    solveAndClose(g);
    VideoScript& video = g.h().videos();
    video.rewardReady = true;
    video.length = 1'000'000;
    g.h().frames(3);
    g.h().tap("GameScene/_dogaPop/_dialogMC/_adBtn");
    ASSERT_TRUE(g.h().until([&] { return g.scene().getStageStat() == GameScene::STEP_SCENARIO_3; }, 48));
    EXPECT_FALSE(g.h().game().ad_fotter->startFlg == 1);
    EXPECT_EQ(g.h().game().pro->stageClearFlg, 0);
    const rt::Node& sheet = g.h().at("GameScene/_fadeMC");
    int frames = 0, musicAt = -1, typedAt = -1, musicStarts = 0;
    // The sound count is taken before each frame, so a start is pinned to the frame that caused
    // it. The loop runs on until the sheet is gone and text has appeared; -1 left in either mark
    // means it never happened.
    while (frames < 200 && (sheet.visible() || typedAt < 0)) {
        const int before = count(g.h().audio(), "BGM_SOTO_1");
        g.h().frames(1);
        ++frames;
        if (count(g.h().audio(), "BGM_SOTO_1") > before) {
            ++musicStarts;
            if (musicAt < 0) musicAt = frames;
        }
        if (typedAt < 0 && !g.shownText().empty()) typedAt = frames;
    }
    EXPECT_EQ(musicStarts, 1);
    // Counted from the frame on which the video's result arrived, which already lifted the sheet
    // once: the music changes at opacity 0.50, the sheet goes after 0.00, the first character follows.
    EXPECT_EQ(musicAt, 50);
    EXPECT_EQ(typedAt, 101);
    for (int i = 0; i < 400 && g.scene().getStageStat() != GameScene::STEP_END; ++i) {
        if (g.windowShown()) {
            g.tapWindow();
        } else {
            g.h().frames(1);
        }
    }
    // The result is expected two frames after the wait and the darkening, 58 frames in all, where
    // solveAndClose steps 69.
    g.h().frames(36 + 20 + 2);
    EXPECT_EQ(result(g).getStat(), 1);
    EXPECT_NE(result(g).getLogTxt().find("―――＊アフターストーリー＊―――\n\n[ぼく]\nそのあと"),
              std::string::npos);
    EXPECT_NE(doga(g).getAnimStat(), BasePop::STEP_FADE_IN); // no second offer
}

} // namespace
