/*
 * Runs the lookups of Tables against the data files in the small test folder and against files
 * written on the spot. In the fixture tests SetUp adds the files to a TextManager, Tables takes
 * its text from there, and the callback handed to Tables collects its messages in logged. The free
 * tests build a TextManager over a TempFolder instead, so they decide when a file exists and when
 * its content changes. Stages, characters and extra stories are numbered from 1, and a lookup that
 * finds nothing answers with an empty value or 0.
 */
#include "Tables.h"

#include "TablesFixture.h"

namespace {

const fs::path SMALL = fs::path(HINATA_TEST_DATA) / "tables" / "small";

using Rows = std::vector<Tables::ScenarioRow>;

// The member order matters: tables takes text in its constructor and its callback writes into
// logged, so both have to be declared before it. SetUp adds the files only after tables exists,
// and no fixture test calls a load method, so each table has to be read on the first question
// about it.
class TablesTest : public ::testing::Test {
protected:
    void SetUp() override { text.addDataFiles(); }

    TextManager text{SMALL};
    std::vector<std::string> logged;
    Tables tables{text, [this](const std::string& m) { logged.push_back(m); }};
};

} // namespace

TEST_F(TablesTest, StageColumnsByRow) {
    EXPECT_EQ(tables.getStageNum(), 3);
    EXPECT_EQ(tables.getSaveKanriNo(1), 3);
    EXPECT_EQ(tables.getStageName(1), "冷やしスイカ");
    EXPECT_EQ(tables.getStageTag(2), "SUIKAWARI");
    EXPECT_EQ(tables.getStageSENum(3), 5);
    EXPECT_EQ(tables.getStageTalk1Num(3), 2);
    EXPECT_EQ(tables.getStageTalk2Num(1), 1);
    EXPECT_EQ(tables.getStageDogaNum(3), 0);
    EXPECT_EQ(tables.getStageEndBgmNo(3), 3);
    EXPECT_EQ(tables.getStageUseItem(2), 0);
    EXPECT_EQ(tables.getStageNoByTag("HOSHI"), 3);
    // 0 can stand for an unknown tag because no stage has that number.
    EXPECT_EQ(tables.getStageNoByTag("TOMATO"), 0);
    EXPECT_EQ(tables.getStageTag(0), "");
    EXPECT_EQ(tables.getStageName(0), ""); // the header row is no stage
    EXPECT_EQ(tables.getCharName(0), "");
    EXPECT_EQ(tables.getCharExistStageTag(0), std::vector<std::string>{});
    EXPECT_EQ(tables.getAddStageCondi(0, 1), "");
    // The number just past the last row: with three stages, 4 answers 0 instead of reading beyond
    // the table.
    EXPECT_EQ(tables.getSaveKanriNo(4), 0);
}

TEST_F(TablesTest, ItemNamesAndConditionsByNumber) {
    struct Case {
        const char* name;
        std::string got, expected;
    };
    const std::string itemError = "エラー：名前がありません";
    const std::string condiError =
        "エラー：条件ステージが未記入です。条件ステージが無い場合はnoneを記入してください";
    // Two ways to have no value are kept apart. A number inside the range whose cell is not filled
    // gives "none", as item 3 does on a stage with two items. A number outside the range, 0 or 9
    // for items and 0 or 5 for conditions, gives the error text.
    const Case cases[] = {
        {"item 1", tables.getStageItemName(1, 1), "紐付きスイカ"},
        {"item 3 of two", tables.getStageItemName(1, 3), "none"},
        {"item 8", tables.getStageItemName(1, 8), "none"},
        {"item 9", tables.getStageItemName(1, 9), itemError},
        {"item 0", tables.getStageItemName(1, 0), itemError},
        {"condition 1", tables.getAddStageCondi(1, 1), "HOSHI"},
        {"condition none", tables.getAddStageCondi(2, 1), "none"},
        {"condition 4", tables.getAddStageCondi(3, 4), "NOPE"},
        {"condition 5", tables.getAddStageCondi(1, 5), condiError},
        {"condition 0", tables.getAddStageCondi(1, 0), condiError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST_F(TablesTest, CharactersByWholeTag) {
    EXPECT_EQ(tables.getCharNum(), 3);
    EXPECT_EQ(tables.getCharName(2), "ハルカ");
    EXPECT_EQ(tables.getCharSaveKanriNo(3), 3);
    EXPECT_EQ(tables.getCharComment(1), "畑の名人。");
    EXPECT_EQ(tables.getCharExistStageTag(1),
              (std::vector<std::string>{"ZARIGANI", "SUIKAWARI", "BON", "TAKARA"}));
    EXPECT_EQ(tables.getCharExistStageTag(3), std::vector<std::string>{"none"});
    EXPECT_EQ(tables.getCharExistAfterStageTag(1), std::vector<std::string>{"SUIKA"});
    EXPECT_EQ(tables.getCharExistingAddStageTag(2), (std::vector<std::string>{"ADD01", "ADD02"}));
    // Character 1 lists SUIKAWARI among its main stages and SUIKA only among its after stages. A
    // substring search for SUIKA would wrongly return it here as well, so the tags must be
    // compared whole.
    EXPECT_EQ(tables.getCharOfMainStage(1), std::vector<int>{2}); // SUIKA, not SUIKAWARI
    EXPECT_EQ(tables.getCharOfMainStage(2), std::vector<int>{1}); // SUIKAWARI
    EXPECT_EQ(tables.getCharOfAfterStage(1), std::vector<int>{1});
    EXPECT_EQ(tables.getCharOfAfterStage(3), std::vector<int>{});
    EXPECT_EQ(tables.getCharOfAddStage(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(tables.getCharOfAddStage(2), std::vector<int>{2});
    EXPECT_EQ(tables.getCharOfMainStage(9), std::vector<int>{});
}

TEST_F(TablesTest, ExtraStoryColumns) {
    EXPECT_EQ(tables.getAddNum(), 3);
    EXPECT_EQ(tables.getAddSaveKanriNo(3), 3);
    EXPECT_EQ(tables.getAddStageName(1), "浜辺の約束");
    EXPECT_EQ(tables.getAddStageTag(2), "ADD02");
    EXPECT_EQ(tables.getAddStageSeNo(1), 0);
    EXPECT_EQ(tables.getAddStageBgmNum(1), 2);
    EXPECT_EQ(tables.getAddStageBackNo(3), 2);
    EXPECT_EQ(tables.getAddStageComment(1), "一行目##二行目");
}

TEST_F(TablesTest, StepsOfTheDialogue) {
    struct Case {
        const char* name;
        int stageNo;
        std::string step;
        Rows rows;
    };
    // A step is the row that carries its name and the rows after it up to its end, whatever their
    // first column says. A step that never ends gives no rows at all, not the part read so far.
    const Case cases[] = {
        {"starts with its own row",
         1,
         "scenario_1",
         {{"scenario_1", "ハルカ", "一行目"}, {"+", "ぼく", "二行目"}}},
        {"command rows belong to the step",
         1,
         "talk_1_1",
         {{"talk_1_1", "ハルカ", "話す"}, {"delay24change", "ハルカ", "待つ"}}},
        {"block right of an ended one", 2, "talk_2_1", {{"talk_2_1", "ぼく", "ふたつ"}}},
        {"rightmost block, one row", 3, "scenario_1", {{"scenario_1", "ミナミ", "ほし"}}},
        {"missing step", 1, "talk_9_9", {}},
        {"step without end", 2, "clear_1", {}},
        {"no such stage", 7, "scenario_1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tables.getScenarioArr(c.stageNo, c.step), c.rows);
    }
    // Three of the seven cases miss: the unknown step, the step without an end and the unknown
    // stage. A total of 3 leaves no room for a message from the four that succeed.
    EXPECT_EQ(logged.size(), 3u); // every miss is reported
}

TEST_F(TablesTest, ExtraStoryDialogueFromRowOne) {
    EXPECT_EQ(tables.getAddScenarioArr(1), (Rows{{"story", "ハルカ", "海だ"}, {"delay12", "ぼく", "うん"}}));
    EXPECT_EQ(tables.getAddScenarioArr(2), (Rows{{"+", "ぼく", "縁側で"}}));
    EXPECT_EQ(tables.getAddScenarioArr(3), Rows{});
}

TEST_F(TablesTest, HintsByTag) {
    EXPECT_EQ(tables.getHint("HOSHI"), "星のヒント");
    EXPECT_EQ(tables.getHint("SUIKAWARI"), "");
    EXPECT_EQ(logged.size(), 1u);
}

TEST(TablesFixedNo, CircledNumbers) {
    // The circled numbers run from 1 to 20, so 0, 21 and -1 check both edges and must give an
    // empty string.
    const std::pair<int, const char*> cases[] = {{1, "①"}, {18, "⑱"}, {20, "⑳"}, {0, ""}, {21, ""}, {-1, ""}};
    for (const auto& [n, text] : cases) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Tables::getFixedNo(n), text);
    }
}

TEST(TablesLoad, ATableIsReadOnceForTheRun) {
    TempFolder folder;
    folder.write("textfile/hintData.txt", "tag\thint\tanswer\nA\tfirst\timage");
    TextManager text(folder.path());
    text.addFile("hintData.txt");
    Tables tables(text);
    EXPECT_EQ(tables.getHint("A"), "first");
    folder.write("textfile/hintData.txt", "tag\thint\tanswer\nA\tsecond\timage");
    text.addFile("hintData.txt");
    // Even an explicit load keeps the rows read before: the file now says "second", the answer
    // stays "first".
    tables.loadHintData();
    EXPECT_EQ(tables.getHint("A"), "first");
}

TEST(TablesLoad, ATableReadBeforeItsFileIsEmptyWithoutACrash) {
    TempFolder folder;
    TextManager text(folder.path());
    Tables tables(text);
    EXPECT_EQ(tables.getStageNum(), 0);
    EXPECT_EQ(tables.getStageName(1), "");
    EXPECT_EQ(tables.getScenarioArr(1, "scenario_1"), Rows{});
    EXPECT_EQ(tables.getAddScenarioArr(1), Rows{});
    EXPECT_EQ(tables.getCharOfMainStage(1), std::vector<int>{});
    // Has no result to compare; the test only needs the call to return while the tables are empty.
    tables.checkAddStat();
}
