/*
 * These tests check the names that TableNamesLint derives from the data tables against registered
 * classes and listed pictures. A Given describes how one case departs from a small fixture;
 * findingsOf turns it into a registry, a picture list and tables, and returns what the lint found.
 * The cases then compare whole lists of problems or warnings, wording and order included. Names
 * that a stage needs only once its class exists are told apart from those required of every row,
 * and missing photos from both.
 */
#include "TableNamesLint.h"

#include "Tables.h"
#include "common/TextManager.h"
#include "harness/TestProgram.h"
#include "runtime/Clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// The fixture tables: TOMATO (row 1, line 2) with two items, two talks and an after-story; NASU
// (row 2, line 3) with one item, no after-story and a block that lacks the talk_1_2 its row counts.
// Its characters: slots 1 and 2, and the boy (slot 34, line 4), the only one with a cleared look.
const std::vector<std::string> kPictures = {"ANS_TOMATO_BMP",    "ANS_NASU_BMP",      "DOGA_TOMATO_BMP",
                                            "ITEM_TOMATO_1_BMP", "ITEM_TOMATO_2_BMP", "ITEM_NASU_1_BMP",
                                            "HAKO_DUMMY_BMP",    "CHAR_DUMMY_BMP"};

// Cases fill this by position, so the order of the fields is part of every row: in {kTomato, {},
// {}, {"talk_1_9"}} the fourth entry reaches steps. A new field belongs at the end, with a
// default, or the existing rows change their meaning.
struct Given {
    std::vector<std::string> classes;      // registered; STAGE_TOMATO binds _kakudai1HitAreaMC
    std::vector<std::string> dropped = {}; // fixture pictures left out
    std::vector<std::string> added = {};   // pictures put in
    std::vector<std::string> steps = {};   // event talks STAGE_TOMATO names
    std::vector<std::string> remarks = {}; // steps every zoom view class names
    std::vector<std::string> boxed = {};   // answer pictures left plain boxes (the others are drawn)
    std::string hint = {};                 // both rows' hint in place of the fixture's
};

// The fixture tables, with both hints replaced when one is given.
std::filesystem::path tablesFolder(const std::string& hint) {
    // Without a hint the fixture folder is used where it lies, and nothing writes to it. Only a
    // replaced hint needs a copy.
    const std::filesystem::path fixture = HINATA_TEST_DATA "/library/tables";
    if (hint.empty()) return fixture;
    const std::filesystem::path copy = TestProgram::ownTempDir("table-names-lint");
    // The folder may remain from an earlier call, and a recursive copy without an overwrite option
    // fails on files that already exist, so it is emptied first.
    std::filesystem::remove_all(copy);
    std::filesystem::copy(fixture, copy, std::filesystem::copy_options::recursive);
    // The stream is a temporary, closed at the end of this statement, so the new text is on disk
    // before the caller reads the folder. The columns are separated by tabs, and both tags get the
    // same hint.
    std::ofstream(copy / "textfile/hintData.txt")
        << "tag\thint\tanswer\nTOMATO\t" << hint << "\tim\nNASU\t" << hint << "\tim";
    return copy;
}

// The registry and the picture list are made in memory, while the tables come from disk. All of
// them are local, so only the returned findings outlive the call.
TableNamesLint::Findings findingsOf(const Given& given) {
    rt::Registry registry;
    for (const auto& name : given.classes) {
        rt::Contract contract;
        // The hit area is what makes the stage need a zoom view class: _kakudai1HitAreaMC asks for
        // TOMATO_KAKUDAI_1_MC. Other stage classes get an empty contract and so ask for no view.
        if (name == "STAGE_TOMATO") {
            contract.children = {{"_kakudai1HitAreaMC", rt::ChildKind::Hit}};
            contract.steps = given.steps;
        }
        // Any class with this part in its name counts as a zoom view and gets the same remarks, so
        // a case with several views would give them to each.
        if (name.find("_KAKUDAI_") != std::string::npos) contract.steps = given.remarks;
        registry.add(
            name, [](const rt::Library&, const std::any&) { return std::make_shared<rt::Clip>(); }, contract);
    }
    // Added pictures come first, then the fixture's without the dropped ones. Dropping a name and
    // adding a near miss is how a case builds a misspelling.
    std::vector<std::string> pictures = given.added;
    for (const auto& name : kPictures)
        if (std::find(given.dropped.begin(), given.dropped.end(), name) == given.dropped.end())
            pictures.push_back(name);
    std::string text = R"({"pictures": {)";
    for (const auto& name : pictures) {
        // Answer pictures are drawn unless listed in boxed, since a plain one is itself a finding
        // for a registered stage. Searching backwards from position 0 makes this a test of the
        // prefix alone.
        const bool drawn = name.rfind("ANS_", 0) == 0 &&
                           std::find(given.boxed.begin(), given.boxed.end(), name) == given.boxed.end();
        // The comma is left out for the name equal to the first one, so that name must not occur
        // twice or the JSON breaks. With no additions the text starts with ANS_TOMATO_BMP and its
        // symbol, and each later entry brings its own comma.
        text += (name == pictures.front() ? "\"" : ", \"") + name + R"(": {"size": [4, 4])" +
                (drawn ? R"(, "symbol": "ANSWER_ART"})" : "}");
    }
    const auto library = rt::Library::fromTexts({}, text + "}}", "");
    TextManager files(tablesFolder(given.hint).string());
    files.addDataFiles();
    Tables tables(files);
    // An ASSERT macro cannot be used in a function that returns a value, so a malformed table is
    // recorded here and the lint still runs.
    EXPECT_EQ(tables.checkData(), std::vector<std::string>{}); // the fixture itself is well formed
    return TableNamesLint(library, registry).check(tables);
}

// With these two classes the fixture gives no problem at all: the stage, and the view its hit area
// opens. Cases add to this set or take from it.
const std::vector<std::string> kTomato = {"STAGE_TOMATO", "TOMATO_KAKUDAI_1_MC"};

// The list is taken by value, so kTomato itself stays unchanged for the other cases.
std::vector<std::string> with(std::vector<std::string> names, const std::string& name) {
    names.push_back(name);
    return names;
}

} // namespace

TEST(TableNamesLintTest, NamesBuiltFromTheTablesMustExist) {
    struct Case {
        const char* name;
        Given given;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"a registered stage with all its names", {kTomato}, {}},
        {"a registered stage whose item picture is missing",
         {kTomato, {"ITEM_TOMATO_2_BMP"}},
         {"stageData.txt:2: ITEM_TOMATO_2_BMP: no picture for item 2 (きれいなトマト) in pictures.json; not "
          "drawn, or ItemName2 should be none?"}},
        {"an item picture misspelt in the picture list",
         {kTomato, {"ITEM_TOMATO_2_BMP"}, {"ITEM_TOMATP_2_BMP"}},
         {"stageData.txt:2: ITEM_TOMATO_2_BMP: no picture for item 2 (きれいなトマト) in pictures.json; "
          "misspelt 'ITEM_TOMATP_2_BMP'?"}},
        {"a stage without its class is skipped, missing talk and item alike",
         {kTomato, {"ITEM_NASU_1_BMP"}},
         {}},
        {"a registered stage's talk that does not resolve",
         {with(kTomato, "STAGE_NASU")},
         {"stageData.txt:3: talk_1_2: no step in block NASU of scenarioData.txt; asked as its talk1Num is 2; "
          "the count too high, or the step misspelt there?"}},
        {"an event talk the stage class names but its block lacks",
         {kTomato, {}, {}, {"talk_1_9"}},
         {"stageData.txt:2: talk_1_9: no step in block TOMATO of scenarioData.txt; the stage class asks for "
          "it; "
          "misspelt there or in the class?"}},
        {"a zoom view's remark that its block lacks, without the stage's class",
         {{"NASU_KAKUDAI_1_MC"}, {}, {}, {}, {"boku_talk_1_9"}},
         {"stageData.txt:3: boku_talk_1_9: no step in block NASU of scenarioData.txt; the class "
          "NASU_KAKUDAI_1_MC asks for it; misspelt there or in the class?"}},
        {"a missing answer picture fails without the stage's class",
         {{}, {"ANS_NASU_BMP"}},
         {"stageData.txt:3: ANS_NASU_BMP: no answer picture in pictures.json; the hint view would show no "
          "answer; not drawn, or the tag misspelt?"}},
        {"a missing after-story picture of a row that has one",
         {{}, {"DOGA_TOMATO_BMP"}},
         {"stageData.txt:2: DOGA_TOMATO_BMP: no after-story picture in pictures.json; the after-story offer "
          "would show the dummy photo; not drawn, or the tag misspelt?"}},
        {"a zoom hit area without its view class",
         {{"STAGE_TOMATO"}},
         {"stageData.txt:2: TOMATO_KAKUDAI_1_MC: no class for the zoom view of STAGE_TOMATO's "
          "_kakudai1HitAreaMC; no class file in src/kakudaiItem/, and the stage's rules give no area 1 "
          "(an item to show or a remark)"}},
        {"a registered stage whose answer is a plain box",
         {with(kTomato, "STAGE_NASU"), {}, {}, {}, {}, {"ANS_NASU_BMP"}},
         {"stageData.txt:3: talk_1_2: no step in block NASU of scenarioData.txt; asked as its talk1Num is 2; "
          "the count too high, or the step misspelt there?",
          "stageData.txt:3: ANS_NASU_BMP: a plain box in pictures.json; draw the solved puzzle as a symbol "
          "and name it there"}},
        {"a registered stage whose hint is the placeholder line, beside a row still to be built",
         {kTomato,
          {},
          {},
          {},
          {},
          {},
          "「トマト」のヒント。まわりをよく見て、気になるところを調べてみよう。"},
         {"stageData.txt:2: TOMATO: its hint in hintData.txt is the placeholder line; write the boy's hint "
          "for the step where a player gets stuck"}},
        {"a stage class that no row names",
         {with(kTomato, "STAGE_NASUU")},
         {"class STAGE_NASUU: no row of stageData.txt has the tag NASUU, so the game never makes it; "
          "misspelt 'STAGE_NASU'?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(findingsOf(c.given).problems, c.problems);
    }
}

// STAGE_NASU counts although its talk_1_2 is a problem: the number says how many stages had all
// their names looked up, not how many passed.
TEST(TableNamesLintTest, CountsTheStagesCheckedInFull) {
    EXPECT_EQ(findingsOf({}).stagesInFull, 0);
    EXPECT_EQ(findingsOf({with(kTomato, "STAGE_NASU")}).stagesInFull, 2);
}

// Photos fall back to a dummy, so they warn and never fail; a family not drawn at all is one line.
// Only the boy's slot is asked for a cleared look: the partly drawn set gives the others none.
TEST(TableNamesLintTest, MissingPhotosOnlyWarn) {
    // This set holds the two dummy pictures but none of the photos, so each family that several
    // rows ask for shrinks to one line with its row count, while the single add-on photo and the
    // boy's cleared look are named with their own line.
    const auto none = findingsOf({kTomato});
    EXPECT_TRUE(none.problems.empty());
    EXPECT_EQ(
        none.warnings,
        (std::vector<std::string>{
            "warning: spStageData.txt:2: ADD_ADD01_BMP: no photo in pictures.json; HAKO_DUMMY_BMP is shown",
            "warning: charData.txt: no CHAR_<slot>_BMP photo drawn for any of its 3 rows; CHAR_DUMMY_BMP is "
            "shown",
            "warning: charData.txt:4: CHAR_34_CLEAR_BMP: no photo in pictures.json; CHAR_DUMMY_BMP is shown",
            "warning: charData.txt: no CHAR_GRAY_<slot>_BMP photo drawn for any of its 3 rows; "
            "CHAR_DUMMY_BMP is shown",
            "warning: stageData.txt: no PHOTO_CLEAR_<TAG>_BMP photo drawn for any of its 2 rows; "
            "HAKO_DUMMY_BMP is shown",
            "warning: stageData.txt: no PHOTO_GRAY_<TAG>_BMP photo drawn for any of its 2 rows; "
            "HAKO_DUMMY_BMP is shown",
            "warning: stageData.txt: no PHOTO_KAIHO_<TAG>_BMP photo drawn for any of its 2 rows; "
            "HAKO_DUMMY_BMP is shown"}));
    const auto partly = findingsOf(
        {kTomato,
         {},
         {"ADD_ADD01_BMP", "CHAR_1_BMP", "CHAR_2_BMP", "CHAR_34_BMP", "CHAR_34_CLEAR_BMP", "CHAR_GRAY_1_BMP",
          "CHAR_GRAY_2_BMP", "CHAR_GRAY_34_BMP", "PHOTO_CLEAR_TOMATO_BMP", "PHOTO_CLEAR_NASU_BMP",
          "PHOTO_GRAY_TOMATO_BMP", "PHOTO_GRAY_NASU_BMP", "PHOTO_KAIHO_TOMATO_BMP", "PHOTO_KAIHO_NASO_BMP"}});
    EXPECT_TRUE(partly.problems.empty());
    EXPECT_EQ(partly.warnings,
              std::vector<std::string>{"warning: stageData.txt:3: PHOTO_KAIHO_NASU_BMP: no photo in "
                                       "pictures.json; HAKO_DUMMY_BMP is shown; misspelt "
                                       "'PHOTO_KAIHO_NASO_BMP'?"});
}
