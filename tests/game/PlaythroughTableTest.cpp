// The playthrough table as a player meets it: every listed stage played from the title in one game,
// in row order, by the scripted player of tests/game/Playthrough.cpp (the opening read, the puzzle
// solved by touches, "clear_1" and "scenario_2" read, the result, back to the selection; a stage with
// an after-story unlocks it at its offer, watches it, and replays it from the selection); then the game
// starts again over the same save and reads every clear.
#include "Playthrough.h"

#include "SelectScene.h"
#include "Tables.h"
#include "harness/SelectionPlayer.h"
#include "lib/Pro.h"
#include "runtime/Clip.h"

#include <algorithm>

namespace {
TEST(PlaythroughTest, EveryListedStageIsPlayedFromTheTitleToItsClearAndTheClearsSurviveARestart) {
    const auto& kRows = playthroughRows();
    SaveFolder folder;
    HarnessDef def;
    def.saveFolder = folder.path;
    {
        Harness h(def);
        Player p(h);
        for (const PlaythroughRow& row : kRows) {
            SCOPED_TRACE(row.tag);
            ASSERT_EQ(h.game()._tables->getStageTag(row.stageNo), row.tag);
            playRow(p, row, &row == &kRows.front());
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
        }
    }
    Harness h(def);
    Player p(h);
    ASSERT_TRUE(p.reach("TitleScene"));
    h.tap("TitleScene/_startBtn");
    ASSERT_TRUE(p.reach("SelectScene"));
    ASSERT_TRUE(SelectionPlayer(h).waitIdle()); // the last clear plays on its page
    for (const PlaythroughRow& row : kRows) {
        SCOPED_TRACE(row.tag);
        EXPECT_EQ(h.game().pro->getStageStatFlg(row.stageNo), Tables::STEP_CLEAR);
    }
    // The table holds every stage of the stage table, so no stage is left for the clears to open.
    EXPECT_EQ(static_cast<int>(kRows.size()), h.game()._tables->getStageNum());
}

} // namespace

namespace {

// The selection around a played stage: back from TOMATO's clear it plays the clear and ZARIGANI's
// unlock, turns a page by a swipe and back by an arrow; with a save in which the first extra story's
// conditions are met it announces that story, which then plays to its photo card and returns to the
// same selection. The extra-story list does not exist yet: the story is started as its condition
// pop-up will start it.
TEST(PlaythroughTest, TheSelectionPlaysTheClearTheUnlockThePagesAndAnExtraStory) {
    Harness h;
    Player p(h);
    SelectionPlayer sel(h);
    Pro& pro = *h.game().pro;
    playRow(p, playthroughRows().front(), true);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const std::size_t heard = h.audio().size();
    ASSERT_TRUE(sel.waitIdle());
    EXPECT_EQ(pro.getStageStatFlg(1), Tables::STEP_CLEAR);
    EXPECT_EQ(pro.getStageStatFlg(2), Tables::STEP_TAIKI);
    const auto since = [&](const char* sound) {
        int n = 0;
        for (std::size_t i = heard; i < h.audio().size(); ++i)
            n += h.audio()[i].find(std::string(" start ")) != std::string::npos &&
                 h.audio()[i].find(std::string(" ") + sound + " ") != std::string::npos;
        return n;
    };
    EXPECT_EQ(since("SE_CAMERA_2"), 1);    // the clear's shutter
    EXPECT_EQ(since("SE_STAGE_KAIHO"), 1); // the unlock

    // A swipe to page 2, the arrow back to page 1.
    const rt::Rect box = h.at(SelectionPlayer::framePath(2)).boundsIn(nullptr);
    h.down({box.x + box.width / 2, box.y + box.height / 2});
    h.ms(200);
    h.up({box.x + box.width / 2 - 150, box.y + box.height / 2});
    h.frames(2);
    ASSERT_TRUE(sel.waitIdle());
    EXPECT_EQ(sel.scene()->getPageNo(), 2);
    EXPECT_EQ(h.game().sceneController->getStartSceneClass(), "SelectScene"); // the tap was dropped
    ASSERT_TRUE(sel.turnTo(1));

    // The save: the after-stories of both condition stages opened, so the story opens.
    constexpr int ADD01_ROW = 13;
    ASSERT_EQ(h.game()._tables->getAddStageTag(ADD01_ROW), "ADD01");
    pro.setDogaScenarioKaihoFlg(1);
    pro.setDogaScenarioKaihoFlg(2);
    h.game()._tables->checkAddStat();
    EXPECT_EQ(pro.getAddStatFlg(ADD01_ROW), Tables::STEP_ADD_KAIHO_TAIKI);
    h.game().sceneController->toScene("SelectScene");
    ASSERT_TRUE(h.until([&] { return h.shown("SelectScene/_noticePop"); }, 240));
    EXPECT_EQ(h.text("SelectScene/_noticePop/_dialogMC/_condi1Txt"), "・追加STORY⑬縁側のひるね");
    EXPECT_EQ(pro.getAddStatFlg(ADD01_ROW), Tables::STEP_ADD_TAIKI);
    h.frames(12);
    h.tap("SelectScene/_noticePop/_dialogMC/_closeBtn");
    ASSERT_TRUE(sel.waitIdle());
    const rt::Node* selection = &h.at("SelectScene");

    pro.setSelectAddStageNo(ADD01_ROW);
    pro.changeAddStat(ADD01_ROW, Tables::STEP_ADD_CLEAR);
    h.game().sceneController->addScene("SpecialScene");
    ASSERT_TRUE(p.reach("SpecialScene"));
    auto& card = dynamic_cast<rt::Clip&>(h.at("SpecialScene/_photoAnimMC"));
    for (int i = 0; i < 2000 && !card.visible(); ++i) {
        const rt::Node& window = h.at("SpecialScene/_kaiwaWindowMC");
        if (window.visible() && window.x() < 1000)
            h.tap("SpecialScene/_kaiwaWindowMC/_hitAreaMC");
        else
            h.frames(1);
    }
    ASSERT_TRUE(card.visible());
    ASSERT_TRUE(h.until([&] { return h.shown("SpecialScene/_closeMC"); }, 60));
    h.tap(card);
    ASSERT_TRUE(h.until([&] { return h.find("SpecialScene") == nullptr && h.shown("SelectScene"); }, 240));
    EXPECT_EQ(&h.at("SelectScene"), selection);
    EXPECT_EQ(pro.getAddStatFlg(ADD01_ROW), Tables::STEP_ADD_CLEAR);
}

} // namespace
