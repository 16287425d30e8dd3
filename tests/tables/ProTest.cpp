/*
 * Checks how progress through stages, characters and extra stories moves on, is saved and is read
 * back. A Game joins the tables, the store and Pro over a temporary saves folder; a test drives it
 * with clears and state requests, then reads Pro's getters or the store's raw data. States move
 * one step at a time, so the helpers bring a stage up to playable before clearing it. A stage
 * state reaches the store's data with _loop, which Game::clear calls, and a restart is a second
 * Game over the same folder, built after the first is destroyed.
 */
#include "lib/Pro.h"

#include "TablesFixture.h"
#include "runtime/Clip.h"

#include <limits>

namespace {

constexpr int BOKU_ROW = 4; // character row of save slot 34

// Moves a stage one step at a time to `state`, as the selection page and the clears do.
void advanceStage(Pro& pro, int stageNo, int state) {
    // changeStageStat ignores a request that skips a state, so the steps are taken singly. A stage
    // already at or past `state` is left alone. A `state` above 4, the last one, would keep this
    // loop running forever.
    while (pro.getStageStatFlg(stageNo) < state)
        pro.changeStageStat(stageNo, pro.getStageStatFlg(stageNo) + 1);
}

// Clears every stage in play order, making each playable first as the selection page does.
void clearAll(Game& game, int from, int to) {
    for (int stageNo = from; stageNo <= to; ++stageNo) {
        advanceStage(game.pro, stageNo, Tables::STEP_TAIKI);
        game.clear(stageNo);
    }
}

std::vector<int> stock(const Game& game) {
    std::vector<int> rows;
    // A number saved in one run comes back as a string in the next, as `ini` does in the first
    // test, so the list can hold both kinds.
    for (const auto& v : game.so->data["kaihoStageNoStock"])
        rows.push_back(v.is_string() ? std::stoi(v.get<std::string>()) : v.get<int>());
    return rows;
}

class ProTest : public ::testing::Test {
protected:
    // The folder belongs to the fixture and outlives the games a test starts, so a later start()
    // finds what an earlier one saved.
    TempFolder saves;
    std::unique_ptr<Game> start(const fs::path& assets = SHIPPED) {
        return std::make_unique<Game>(assets, saves.path());
    }
};

} // namespace

TEST_F(ProTest, FirstStartOpensStageOneAndTheBoy) {
    // The second run loads what the first one saved and must find the same progress: a restart
    // neither opens anything more nor sets anything back.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run == 1 ? "first start" : "restart");
        auto game = start();
        Pro& pro = game->pro;
        EXPECT_EQ(pro.STAGE_MAX, 40);
        EXPECT_EQ(pro.CHAR_MAX_, 34);
        EXPECT_EQ(pro.ADD_MAX, 18);
        for (int s = 1; s <= 40; ++s)
            EXPECT_EQ(pro.getStageStatFlg(s), s == 1 ? Tables::STEP_TAIKI : 0) << s;
        for (int c = 1; c <= 34; ++c)
            EXPECT_EQ(pro.getCharStatFlg(c), c == BOKU_ROW ? 1 : 0) << c;
        for (int a = 1; a <= 18; ++a)
            EXPECT_EQ(pro.getAddStatFlg(a), 0) << a;
        EXPECT_EQ(game->so->data["ini"], run == 1 ? nlohmann::json(1) : nlohmann::json("1"));
        EXPECT_TRUE(pro.getTutorialFlg());
        EXPECT_TRUE(pro.getGoseiTutorialFlg());
        EXPECT_EQ(pro.getSoundBgmFlg(), 1);
        EXPECT_EQ(pro.getLastStageNo(), 1);
    }
}

TEST_F(ProTest, TomatoThenZariganiOpenRowsThreeToFiveAndEndBothTutorials) {
    auto game = start();
    Pro& pro = game->pro;
    game->clear(1);
    EXPECT_EQ(pro.getStageStatFlg(1), Tables::STEP_CLEAR_TAIKI);
    // One clear opens row 2 alone, while the clear of row 2 below opens rows 3, 4 and 5 together
    // and leaves row 6 closed.
    EXPECT_EQ(pro.getStageStatFlg(2), Tables::STEP_KAIHO_TAIKI);
    EXPECT_EQ(pro.getCharStatFlg(1), Tables::STEP_CHAR_KAIHO); // the grandmother of TOMATO
    EXPECT_FALSE(pro.getTutorialFlg());
    EXPECT_TRUE(pro.getGoseiTutorialFlg());
    advanceStage(pro, 2, Tables::STEP_TAIKI);
    game->clear(2);
    for (int s = 3; s <= 5; ++s)
        EXPECT_EQ(pro.getStageStatFlg(s), Tables::STEP_KAIHO_TAIKI) << s;
    EXPECT_EQ(pro.getStageStatFlg(6), Tables::STEP_MIKAIHO);
    EXPECT_FALSE(pro.getGoseiTutorialFlg());
    EXPECT_EQ(game->events, (std::vector<std::string>{"clear_1", "clear_2"}));

    // The flag is still set from the earlier clears, so it is lowered first to show that a replay
    // raises it again. The event list stays at two because the replay sends no second clear_2.
    pro.stageClearFlg = 0;
    game->clear(2); // a replay
    EXPECT_EQ(pro.stageClearFlg, 1);
    EXPECT_EQ(game->events.size(), 2u);

    // The comma fixes the order: the old game and its store are destroyed before the new one opens
    // the same folder.
    auto again = (game.reset(), start());
    EXPECT_EQ(again->pro.getStageStatFlg(2), Tables::STEP_CLEAR_TAIKI);
    EXPECT_EQ(again->pro.getStageStatFlg(5), Tables::STEP_KAIHO_TAIKI);
    EXPECT_FALSE(again->pro.getTutorialFlg());
    EXPECT_FALSE(again->pro.getGoseiTutorialFlg());
}

TEST_F(ProTest, ClearsWithNothingLeftWaitOnTheStockForANewEdition) {
    {
        auto game = start();
        // With 40 stages in the table, clears near the end have no row left to open, so the row
        // numbers they would open go on the stock: 41, 42 and 43 once the last stage is cleared.
        clearAll(*game, 1, 39);
    }
    {
        auto game = start(); // restarted between the last clears
        clearAll(*game, 40, 40);
        EXPECT_EQ(stock(*game), (std::vector<int>{41, 42, 43}));
    }
    TempFolder edition;
    // The new edition is a copy of the shipped files with one stage row added in save slot 41.
    // Appending works because the shipped file ends with a newline; otherwise the new row would
    // run on from row 40.
    fs::copy(SHIPPED / "textfile", edition.path() / "textfile");
    std::ofstream(edition.path() / "textfile" / "stageData.txt", std::ios::app)
        << "41\t新しい夏\tNEWSTAGE\t0\t1\t0\t1\t1\t0\t0\tnone\tnone\tnone\tnone\tnone\tnone\tnone\tnone\n";
    // The assets are new but the saves are the old ones. Loading the larger table takes 41 off the
    // stock and opens that row, while 42 and 43 go on waiting for rows that do not exist yet.
    auto game = start(edition.path());
    EXPECT_EQ(game->pro.STAGE_MAX, 41);
    EXPECT_EQ(game->pro.getStageStatFlg(41), Tables::STEP_KAIHO_TAIKI);
    for (int s = 1; s <= 40; ++s)
        EXPECT_EQ(game->pro.getStageStatFlg(s), Tables::STEP_CLEAR_TAIKI) << s;
    EXPECT_EQ(game->pro.getCharStatFlg(BOKU_ROW), Tables::STEP_CHAR_KAIHO);
    EXPECT_EQ(stock(*game), (std::vector<int>{42, 43}));
}

TEST_F(ProTest, ADamagedLastEntryOnTheStockSaturates) {
    auto game = start();
    clearAll(*game, 1, 39);
    // The clear of row 40 adds one entry, counted up from the last one. One more than the int
    // maximum would overflow, so the new entry repeats the maximum and the stock holds it twice.
    game->so->data["kaihoStageNoStock"] = nlohmann::json::array({std::numeric_limits<int>::max()});
    clearAll(*game, 40, 40);
    EXPECT_EQ(stock(*game), (std::vector<int>(2, std::numeric_limits<int>::max())));
}

TEST_F(ProTest, ExtraStoriesOpenWhenAllTheirConditionsAreMet) {
    struct Case {
        const char* name;
        std::vector<std::string> unlocked; // stages whose after-story is opened
        const char* story;
        int state;
    };
    const Case cases[] = {
        {"two tags, one met", {"HOSHI"}, "ADD02", 0},
        {"two tags, both met", {"HOSHI", "HANABI"}, "ADD02", 1},
        {"four tags, three met", {"KINGYO", "SUIKAWARI", "FISH"}, "ADD04", 0},
        {"four tags, all met", {"KINGYO", "SUIKAWARI", "FISH", "BBQ"}, "ADD04", 1},
        {"other stories stay", {"KINGYO", "SUIKAWARI", "FISH", "BBQ"}, "ADD02", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Game game(SHIPPED, folder.path());
        for (const auto& tag : c.unlocked) {
            // The stories are checked again after each opened stage, so a story that opened on a
            // part of its conditions would show up in the "one met" and "three met" cases.
            game.pro.setDogaScenarioKaihoFlg(game.tables.getStageNoByTag(tag));
            game.tables.checkAddStat();
        }
        int addNo = 0;
        // Story rows are in play order, not in tag order: ADD02 is row 5 and ADD04 row 11. Finding
        // the tag is what ends the loop, so `story` must be in the table.
        while (game.tables.getAddStageTag(++addNo) != c.story) {
        }
        EXPECT_EQ(game.pro.getAddStatFlg(addNo), c.state);
    }
}

TEST_F(ProTest, ExtraStoryWithoutConditionsOpensAtOnceAndUnknownTagsNever) {
    auto game = start(fs::path(HINATA_TEST_DATA) / "tables" / "small");
    game->tables.checkAddStat();
    EXPECT_EQ(game->pro.getAddStatFlg(1), 0); // HOSHI and SUIKA not yet
    EXPECT_EQ(game->pro.getAddStatFlg(2), 1); // "none"
    // Opening the after-stories of rows 1 to 3 meets both conditions of story 1. Story 3 still
    // waits, since no row can stand for a tag that is not in the stage table.
    for (int s = 1; s <= 3; ++s)
        game->pro.setDogaScenarioKaihoFlg(s);
    game->tables.checkAddStat();
    EXPECT_EQ(game->pro.getAddStatFlg(1), 1);
    EXPECT_EQ(game->pro.getAddStatFlg(3), 0); // names a stage that does not exist
}

TEST_F(ProTest, OneStepRule) {
    struct Case {
        const char* name;
        int from, request, result;
    };
    // A request counts only if it is exactly one above the current state and not past 4. From 2, a
    // request for 3 is taken, while 4 and 2 change nothing.
    const Case cases[] = {
        {"next", 2, 3, 3}, {"skip", 2, 4, 2}, {"same", 2, 2, 2},
        {"back", 3, 1, 3}, {"last", 3, 4, 4}, {"past end", 4, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Game game(SHIPPED, folder.path());
        advanceStage(game.pro, 2, c.from);
        game.pro.changeStageStat(2, c.request);
        EXPECT_EQ(game.pro.getStageStatFlg(2), c.result);
    }
    auto game = start();
    // Characters and extra stories keep the same rule but end sooner: a character stops at 2 and
    // an extra story at 3.
    game->pro.changeCharStat(1, 2);
    EXPECT_EQ(game->pro.getCharStatFlg(1), 0);
    game->pro.changeAddStat(1, 3);
    EXPECT_EQ(game->pro.getAddStatFlg(1), 0);
    game->pro.changeAddStat(1, 1);
    game->pro.changeAddStat(1, 3); // watched before it was announced: stays opened
    EXPECT_EQ(game->pro.getAddStatFlg(1), 1);
    // This character is already at 1 from the first start, so 2 is the next step and 3 is past the
    // end.
    game->pro.changeCharStat(BOKU_ROW, 2);
    game->pro.changeCharStat(BOKU_ROW, 3);
    EXPECT_EQ(game->pro.getCharStatFlg(BOKU_ROW), 2);
    game->pro.changeAddStat(1, 2);
    game->pro.changeAddStat(1, 3);
    game->pro.changeAddStat(1, 4);
    EXPECT_EQ(game->pro.getAddStatFlg(1), 3);
}

TEST_F(ProTest, SolvedStageCountsAndTimings) {
    struct Case {
        const char* name;
        std::vector<int> states; // of rows 1, 2, 3, ...
        bool inter, review;
    };
    // States 3 and 4 both count as solved. {3, 4, 2} has two solved stages, which is too few, and
    // {3, 3, 4} has three, which is enough for both answers.
    const Case cases[] = {
        {"two solved", {3, 4, 2}, false, false},
        {"two waiting and one shown", {3, 3, 4}, true, true},
        {"none solved", {2}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Game game(SHIPPED, folder.path());
        for (std::size_t i = 0; i < c.states.size(); ++i)
            advanceStage(game.pro, static_cast<int>(i) + 1, c.states[i]);
        EXPECT_EQ(game.pro.checkInterConditions(), c.inter);
        EXPECT_EQ(game.pro.getReviewTiming(), c.review);
        // At 100 the review flag silences the review timing even with three stages solved. The
        // completion notice stays off for another reason: most stages are uncleared.
        game.pro.setReviewFlg(100);
        EXPECT_FALSE(game.pro.getReviewTiming());
        EXPECT_FALSE(game.pro.getYokokuTiming());
    }
}

TEST_F(ProTest, CompletionNoticeOncePerRun) {
    {
        auto game = start();
        clearAll(*game, 1, 39);
        EXPECT_FALSE(game->pro.getYokokuTiming());
        clearAll(*game, 40, 40);
        // Asking uses the notice up, so the second call in the same run gives false. That is not
        // saved: a new game over the same folder gives it once more.
        EXPECT_TRUE(game->pro.getYokokuTiming());
        EXPECT_FALSE(game->pro.getYokokuTiming());
    }
    EXPECT_TRUE(start()->pro.getYokokuTiming());
}

TEST_F(ProTest, LastNumbersAreBroughtIntoRange) {
    auto game = start();
    const std::pair<int, int> cases[] = {{0, 1}, {-3, 1}, {12, 12}, {57, 40}};
    // The number is stored as given and brought into range when read: 57 stays 57 in the store but
    // reads as 40, the last row, and -3 reads as 1.
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(stored);
        game->pro.setSelectStageNo(stored);
        EXPECT_EQ(game->pro.getLastStageNo(), shown);
        EXPECT_EQ(game->so->data["lastStageNo"], stored);
    }
    game->pro.setSelectCharNo(99);
    EXPECT_EQ(game->pro.getLastCharNo(), 34);
    game->pro.setAddNo(0);
    EXPECT_EQ(game->pro.getLastAddNo(), 1);
}

TEST_F(ProTest, OpenedFlagsAndTheDeferredSave) {
    auto game = start();
    game->pro.setHintKaihoFlg(3);
    EXPECT_EQ(game->pro.getHintKaihoFlg(3), 1);
    EXPECT_EQ(game->so->data["hintKaihoArr"][2], 1); // row 3 is save slot 2
    // The hint flag above was in the store's data at once. A stage state changes in Pro first and
    // is copied there by _loop, so slot 5 still holds 0 in between.
    advanceStage(game->pro, 2, 1);
    EXPECT_EQ(game->so->data["stageStatArr"][5], 0); // row 2, slot 5: not yet saved
    game->pro._loop();
    EXPECT_EQ(game->so->data["stageStatArr"][5], 1);
    game.reset();
    auto again = start();
    EXPECT_EQ(again->pro.getHintKaihoFlg(3), 1);
    EXPECT_EQ(again->pro.getStageStatFlg(2), 1);
}

TEST_F(ProTest, SoundSwitchesFlipStoreShowAndApply) {
    auto game = start();
    std::vector<bool> applied;
    ProHooks hooks;
    hooks.setBgmOn = [&](bool on) { applied.push_back(on); };
    // A second Pro over the same store and tables, since the game's own was built without this
    // hook. Setting it up applies the saved switch once, which is why two presses leave three
    // entries.
    Pro pro(*game->so, game->tables, hooks);
    pro.createPlayData();
    auto timeline = std::make_shared<rt::Timeline>();
    timeline->frames = 2;
    rt::Clip button(timeline);
    pro.changeSoundBgmFlg(button);
    // Frame 1 of the button shows the switch on and frame 2 shows it off.
    EXPECT_EQ(button.currentFrame(), 2);
    EXPECT_EQ(game->so->data["soundBgmFlg"], 0);
    pro.changeSoundBgmFlg(button);
    EXPECT_EQ(pro.getSoundBgmFlg(), 1);
    EXPECT_EQ(button.currentFrame(), 1);
    EXPECT_EQ(applied, (std::vector<bool>{true, false, true}));
}

TEST_F(ProTest, TopOfTheVisibleArea) {
    auto game = start();
    // The result is half of 1120 minus the height, cut toward zero and held at -75 or above: 1131
    // gives -5.5, so -5, and 1300 gives -90, so -75.
    const std::pair<int, int> cases[] = {{1120, 0}, {1131, -5}, {1270, -75}, {1300, -75}, {1000, 60}};
    for (const auto& [height, y] : cases) {
        SCOPED_TRACE(height);
        ProHooks hooks;
        // The init capture copies the height under a new name, because a structured binding cannot
        // be captured directly before C++20.
        hooks.displayHeight = [h = height] { return h; };
        EXPECT_EQ(Pro(*game->so, game->tables, hooks).getStdY(), y);
    }
}
