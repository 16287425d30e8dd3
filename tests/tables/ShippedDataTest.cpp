// The six shipped data files: sizes, play order, save slots, and the dialogue against its manifest.
#include "Tables.h"

#include "ScenarioManifest.h"
#include "TablesFixture.h"

#include <set>
#include <sstream>

namespace {

// The path climbs two folders from the test data. The macro must not end in a slash, or the first
// parent_path() would drop just the slash and the climb would stop one folder short.
const fs::path MANIFEST =
    fs::path(HINATA_TEST_DATA).parent_path().parent_path() / "tools" / "gen_scenario" / "manifest.txt";

std::string readFile(const fs::path& file) {
    // Binary mode keeps line endings as they are, so the comparisons below are byte for byte. A
    // file that cannot be opened gives an empty string.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ShippedData : public ::testing::Test {
protected:
    void SetUp() override { text.addDataFiles(); }
    TextManager text{SHIPPED};
    // Tables works on `text`, so `text` is declared first. Both exist before SetUp adds the data
    // files, the same order as in Game.
    Tables tables{text};
};

} // namespace

TEST_F(ShippedData, StagesInPlayOrderWithTheirSlots) {
    // The position in this list is the play order and the number is the save slot: ZARIGANI is
    // played second but saved in slot 5. Rows may move, but a stage given another slot would read
    // a different stage's progress from existing saves.
    const std::pair<const char*, int> stages[] = {
        {"TOMATO", 1},   {"ZARIGANI", 5},    {"YUKATA", 2},     {"SUIKA", 6},   {"HIMITSU", 17},
        {"HOSHI", 4},    {"MACHIAWASE", 15}, {"KINGYO", 3},     {"PAZURU", 8},  {"INU", 11},
        {"HIMAWARI", 7}, {"HANABI", 21},     {"SUIKAWARI", 14}, {"TIME", 25},   {"DENSHA", 13},
        {"DAGASHI", 32}, {"HOTARU", 20},     {"HIME", 10},      {"BIRD", 19},   {"OMAMAGOTO", 9},
        {"KAIMONO", 16}, {"GUITER", 12},     {"TARO", 27},      {"TOKAI", 18},  {"CLOVER", 33},
        {"SOMEN", 28},   {"SOAP", 30},       {"JEWEL", 26},     {"BON", 22},    {"BROOCH", 35},
        {"YOYO", 29},    {"CAMERA", 37},     {"FISH", 31},      {"SUMO", 39},   {"KAKIGORI", 36},
        {"MUSHI", 23},   {"KAIDAN", 38},     {"BBQ", 34},       {"FRIEND", 24}, {"TAKARA", 40},
    };
    // The count is asserted first, so the loop does not run over a table of another size.
    ASSERT_EQ(tables.getStageNum(), 40);
    for (int row = 1; row <= 40; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(tables.getStageTag(row), stages[row - 1].first);
        EXPECT_EQ(tables.getSaveKanriNo(row), stages[row - 1].second);
        EXPECT_FALSE(tables.getHint(tables.getStageTag(row)).empty());
    }
    EXPECT_EQ(tables.getStageDogaNum(1), 0);
    EXPECT_EQ(tables.getStageTalk1Num(1), 2);
    EXPECT_EQ(tables.getStageTalk2Num(1), 0);
    EXPECT_EQ(tables.getStageItemName(1, 2), "きれいなトマト");
}

TEST_F(ShippedData, CharactersAndExtraStories) {
    ASSERT_EQ(tables.getCharNum(), 34);
    EXPECT_EQ(tables.getCharSaveKanriNo(4), 34);
    EXPECT_EQ(tables.getCharName(4), "ぼく");
    const char* order[] = {"ADD09", "ADD13", "ADD08", "ADD11", "ADD02", "ADD05", "ADD03", "ADD10", "ADD07",
                           "ADD12", "ADD04", "ADD16", "ADD01", "ADD06", "ADD17", "ADD15", "ADD14", "ADD18"};
    ASSERT_EQ(tables.getAddNum(), 18);
    for (int row = 1; row <= 18; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(tables.getAddStageTag(row), order[row - 1]);
        // The slot is the number in the tag, read as decimal despite the leading zero: ADD09 is in
        // slot 9 although it is row 1.
        EXPECT_EQ(tables.getAddSaveKanriNo(row), std::stoi(std::string(order[row - 1]).substr(3)));
        // A story whose conditions are all "none" would open at the first check, so the first
        // condition must name something.
        EXPECT_NE(tables.getAddStageCondi(row, 1), "none");
        EXPECT_FALSE(tables.getAddScenarioArr(row).empty());
    }
}

TEST_F(ShippedData, SlotsAreUniqueWithinOneToSixty) {
    // Member pointers let one loop check the three kinds. Slots are unique within a kind, not
    // across them: TOMATO and ADD01 both have slot 1.
    const std::pair<const char*, int (Tables::*)(int)> kinds[] = {
        {"stages", &Tables::getSaveKanriNo},
        {"characters", &Tables::getCharSaveKanriNo},
        {"extra stories", &Tables::getAddSaveKanriNo}};
    const int rows[] = {40, 34, 18};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(kinds[k].first);
        std::set<int> slots;
        for (int row = 1; row <= rows[k]; ++row) {
            const int slot = (tables.*kinds[k].second)(row);
            EXPECT_GE(slot, 1);
            EXPECT_LE(slot, 60);
            // insert() reports false in `second` when the slot is already in the set, which is how
            // a duplicate shows.
            EXPECT_TRUE(slots.insert(slot).second) << slot;
        }
    }
}

TEST_F(ShippedData, DialogueFilesAreTheManifestsOutput) {
    const auto manifest = ScenarioManifest::parse(readFile(MANIFEST), MANIFEST.string());
    // Both dialogue files are generated, so a change made in them by hand fails here. Edit the
    // manifest and run the generator again.
    EXPECT_EQ(readFile(SHIPPED / "textfile" / "scenarioData.txt"), manifest.fileText(false))
        << "run gen_scenario tools/gen_scenario/manifest.txt assets/textfile";
    EXPECT_EQ(readFile(SHIPPED / "textfile" / "spScenarioData.txt"), manifest.fileText(true));
}

TEST_F(ShippedData, EveryManifestKeyResolvesToAStepThatEnds) {
    const auto manifest = ScenarioManifest::parse(readFile(MANIFEST), MANIFEST.string());
    std::set<std::string> blocks;
    for (const auto& block : manifest.blocks()) {
        blocks.insert(block.tag);
        // Extra stories have no row in the stage table, so their blocks are noted but not looked
        // up by stage number.
        if (ScenarioManifest::isExtraTag(block.tag)) continue;
        const int stageNo = tables.getStageNoByTag(block.tag);
        ASSERT_GT(stageNo, 0) << block.tag;
        for (const auto& step : block.steps) {
            SCOPED_TRACE(block.tag + " " + step.key);
            const auto rows = tables.getScenarioArr(stageNo, step.key);
            ASSERT_FALSE(rows.empty());
            // The rows found must begin at the step asked for; a result that is merely not empty
            // could come from another step.
            EXPECT_EQ(rows.front().tag, step.key);
        }
    }
    // What the game scene asks of every stage, and the keys STAGE_TOMATO and its zoom view make.
    for (int stageNo = 1; stageNo <= 40; ++stageNo) {
        SCOPED_TRACE(tables.getStageTag(stageNo));
        // The loop above goes from the manifest to the tables. This one goes from the tables to
        // the manifest, so a stage without dialogue is found too.
        EXPECT_TRUE(blocks.count(tables.getStageTag(stageNo)));
        for (const char* key : {"scenario_1", "talk_1_1", "clear_1", "scenario_2", "scenario_3"})
            EXPECT_FALSE(tables.getScenarioArr(stageNo, key).empty()) << key;
    }
    for (const char* key : {"talk_1_2", "talk_1_3", "talk_1_4"})
        EXPECT_FALSE(tables.getScenarioArr(1, key).empty());
}

TEST(ScenarioManifest, ErrorsNameTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"TOMATO\n    scenario_1\n   bad\n", "m.txt:3: indent"},
        {"    scenario_1\n", "m.txt:1: step before any block"},
        {"TOMATO\n    a\n    a\n", "m.txt:3: key a appears twice"},
        {"TOMATO\n    a | 2 | x\n", "m.txt:2: speaker 2 has no name"},
        {"TOMATO\n    a\n        + | ぼく | x\n", "m.txt:3: step a needs its first row"},
        {"TOMATO\n    a | ぼく | \n", "m.txt:2: empty cell"},
        {"TOMATO\n    a\tb\n", "m.txt:2: tab"},
        {"TOMATO\nTOMATO\n    a\n", "m.txt:2: block TOMATO appears twice"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            ScenarioManifest::parse(text, "m.txt");
            // Reached only if parse() returns, which would mean the faulty text was accepted.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            // rfind with position 0 can match only at the start, so this tests a prefix and the
            // message may go on after it.
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
}
