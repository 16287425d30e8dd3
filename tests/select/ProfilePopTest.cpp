// The character profiles: the stories a character takes part in, in list order, as rows that open
// the stage confirmation in the selection and as plain lines in the game scene.
#include "pop/ProfilePop_1.h"

#include "BrowseGame.h"
#include "mc/CharStageMC.h"
#include "pop/ProfilePop_2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using T = Tables;
using Entry = ProfileBasePop::Entry;
constexpr int BOY_ROW = 4;

TEST(ProfilePopTest, TheStoriesOfACharacterInListOrder) {
    struct Case {
        const char* name;
        int charNo;
        std::vector<Entry> entries;
    } const cases[] = {
        // The extra stories first; then ZARIGANI, SUIKA (after only), SUIKAWARI and on.
        {"the grandfather: SUIKA is not SUIKAWARI",
         2,
         {{Entry::Add, 1},
          {Entry::Add, 8},
          {Entry::Add, 11},
          {Entry::Add, 13},
          {Entry::Add, 17},
          {Entry::Add, 18},
          {Entry::Main, 2},
          {Entry::After, 2},
          {Entry::After, 4},
          {Entry::Main, 13},
          {Entry::After, 13}}},
        {"the boy: no story", BOY_ROW, {}},
        {"Pochi: one stage, main then after", 10, {{Entry::Main, 10}, {Entry::After, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrowseGame g;
        ASSERT_TRUE(g.reach("TitleScene"));
        std::vector<Entry> got = ProfileBasePop::entries(g.h.game(), c.charNo);
        got.resize(std::min(got.size(), c.entries.size()));
        EXPECT_EQ(got, c.entries);
    }
}

// A row of the selection's profile: what it shows and where a tap on it leads.
TEST(ProfilePopTest, RowsLeadToTheConfirmationOfTheirStory) {
    struct Case {
        const char* name;
        int charNo;
        int row;
        std::function<void(BrowseGame&)> states;
        const char* label; // the row's frame
        bool opens;        // a tap on its button opens the confirmation
        const char* title; // the confirmation's title
    } const cases[] = {
        {"a main stage, playable", 10, 1, [](BrowseGame& g) { g.setState(10, T::STEP_TAIKI); }, "MAIN_KAIHO",
         true, "ステージ10\u3000迷子の子犬"},
        {"a main stage, locked", 10, 1, [](BrowseGame&) {}, "MAIN_MIKAIHO", false, ""},
        {"an after row of an uncleared stage", 10, 2, [](BrowseGame& g) { g.setState(10, T::STEP_TAIKI); },
         "AFTER_KAIHO", true, "ステージ10\u3000迷子の子犬"},
        {"an extra story, announced", 2, 1, [](BrowseGame& g) { g.setAdd(1, T::STEP_ADD_TAIKI); },
         "SPECIAL_KAIHO", true, "追加STORY①\u3000朝の田んぼ道"},
        {"an extra story, locked", 2, 1, [](BrowseGame&) {}, "SPECIAL_MIKAIHO", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrowseGame g;
        ASSERT_TRUE(g.reach("TitleScene"));
        g.setChar(BOY_ROW, T::STEP_CHAR_LOOK);
        g.setChar(c.charNo, T::STEP_CHAR_KAIHO);
        c.states(g);
        ASSERT_TRUE(g.enterIdle());
        g.openChars();
        g.tapOpen(g.listFrame(1 + (c.charNo - 1) / 9, (c.charNo - 1) % 9 + 1));
        ASSERT_EQ(g.profile().getStat(), 1);
        const std::string row = g.profileRow(c.row);
        EXPECT_EQ(g.h.label(row), c.label);
        EXPECT_EQ(g.h.at(row + "/_goStageBtn").visible(), c.opens);
        g.h.tap(row + "/_goStageBtn");
        g.h.frames(BrowseGame::OPEN_FRAMES);
        const auto& confirm = dynamic_cast<BasePop&>(g.h.at("SelectScene/_confirmPop"));
        EXPECT_EQ(confirm.getStat(), c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(g.h.text("SelectScene/_confirmPop/_dialogMC/_storyNameTxt"), c.title);
        }
    }
}

// The game scene's profile lists the same stories as lines; an after line reads like its main line.
TEST(ProfilePopTest, TheGameScenesProfileListsLines) {
    BrowseGame g;
    ASSERT_TRUE(g.reach("TitleScene"));
    g.setChar(10, T::STEP_CHAR_KAIHO);
    g.h.game().pro->setSelectStageNo(2);
    g.h.game().sceneController->toScene("GameScene");
    ASSERT_TRUE(g.h.reach("GameScene"));
    auto& profile = dynamic_cast<ProfilePop_2&>(g.h.at("GameScene/_profilePop"));
    profile.popOpen(10);
    EXPECT_EQ(g.h.text("GameScene/_profilePop/_dialogMC/_containerMC/_stageText"),
              "・ステージ10\u3000迷子の子犬\n・ステージ10\u3000迷子の子犬\n");
    profile.popOpen(2);
    const std::string lines = g.h.text("GameScene/_profilePop/_dialogMC/_containerMC/_stageText");
    EXPECT_EQ(lines.rfind("・追加STORY①\u3000朝の田んぼ道\n", 0), 0u) << lines;
}

// The grandfather's list is longer than its window: dragged up all the way, it shows its last row,
// at every opening.
TEST(ProfilePopTest, ALongListScrollsToItsEnd) {
    BrowseGame g;
    ASSERT_TRUE(g.reach("TitleScene"));
    g.setChar(BOY_ROW, T::STEP_CHAR_LOOK);
    g.setChar(2, T::STEP_CHAR_KAIHO);
    ASSERT_TRUE(g.enterIdle());
    g.openChars();
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        g.tapOpen(g.listFrame(1, 2));
        ASSERT_EQ(g.profile().getStat(), 1);
        for (int i = 0; i < 4; ++i)
            g.h.drag({320, 900}, {320, 440}, 8);
        g.h.frames(48);
        const rt::Rect last = g.h.at(g.profileRow(9)).boundsIn(nullptr);
        const rt::Rect window = g.h.at(std::string(BrowseGame::PROFILE) + "_maskMC").boundsIn(nullptr);
        EXPECT_LE(last.y + last.height, window.y + window.height + 1) << "the last row is in the window";
        g.tapOpen(std::string(BrowseGame::PROFILE) + "_closeBtn");
        EXPECT_EQ(g.profile().getStat(), 0);
    }
}

} // namespace
