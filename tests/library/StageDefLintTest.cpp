/*
 * These tests drive StageDefLint with small stage definitions that each hold at most one mistake,
 * and compare its complete reports with the expected text. problemsOf pairs a definition with a
 * one-symbol library and the fixture tables on disk, while lineOf works out the expected location
 * by searching this very source at run time. Names written here are therefore also search targets,
 * and where they first appear in double quotes decides the line expected. The last test calls
 * checkRequests instead, and follows one finding as it turns from a problem into a warning.
 */
#include "StageDefLint.h"

#include "Tables.h"
#include "common/TextManager.h"
#include "kakudaiItem/ZoomDriver.h"
#include "stage/StageDef.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace stagedef;

// The fixture stage TOMATO: two items, the talks talk_1_1 and talk_1_2, and a symbol with three
// children.
const std::string kStage = R"({"children": [
  {"name": "_char1HitAreaMC", "kind": "hit", "rect": [0, 0, 10, 10]},
  {"name": "_stageItem1MC", "kind": "hit", "rect": [20, 0, 10, 10]},
  {"name": "_kawaMC", "kind": "hit", "rect": [40, 0, 10, 10]}]})";

// This file's line holding `literal`, as the lint reports it.
std::string lineOf(const std::string& literal) {
    // The source is opened at run time from the folder that holds the assets folder. If it cannot
    // be opened, the loop never runs and every location becomes a question mark. The path stands
    // here and again in the returned text, so moving this file means changing both.
    std::ifstream in(std::filesystem::path(HINATA_ASSETS).parent_path() /
                     "tests/library/StageDefLintTest.cpp");
    // Counting up before the comparison makes the numbers start at one, as editors show them.
    int no = 0;
    for (std::string line; std::getline(in, line);) {
        ++no;
        // The first line with the name in double quotes wins, and lines that mention lineOf are
        // passed over so that the expected messages never match themselves. For _char1HitAreaMC
        // that first line is in kStage, not in the case that uses it. A comment that quotes a name
        // above its row would move the result too.
        if (line.find("\"" + literal + "\"") != std::string::npos && line.find("lineOf") == std::string::npos)
            return "tests/library/StageDefLintTest.cpp:" + std::to_string(no);
    }
    return "?";
}

// The registry stays empty, so no class name can resolve here, and SE_TAP is the only sound that
// exists. Everything is built anew for each call, so no case sees what another left behind.
std::vector<std::string> problemsOf(const StageDef& def) {
    rt::Registry registry;
    const auto library =
        rt::Library::fromTexts({{"stage/STAGE_TOMATO.json", kStage}}, R"({"pictures": {}})", "");
    TextManager files(HINATA_TEST_DATA "/library/tables");
    files.addDataFiles();
    Tables tables(files);
    return StageDefLint(library, registry, {"SE_TAP"}).check(tables, def);
}

// These are the same three names that kStage places. A case that lists them has no fault among its
// children, which leaves its one wrong name as the only thing to report.
const std::vector<Child> kChildren = {{"_char1HitAreaMC"}, {"_stageItem1MC"}, {"_kawaMC"}};

} // namespace

// The full list of problems is compared, so a second, unexpected report fails a case just as a
// missing one does.
TEST(StageDefLintTest, EveryNameOfADefinitionMustResolveAndIsReportedAtItsLine) {
    struct Case {
        const char* name;
        StageDef def;
        std::string problem; // "" = none
    };
    // Each faulty row is right except for one entry. In the drop of item 5, for example, the child
    // is placed and listed, but the fixture row names two items, so only the number is reported.
    const Case cases[] = {
        {"all names known",
         {.tag = "TOMATO",
          .file = __FILE__,
          .children = kChildren,
          .flags = {"seen"},
          .talks = {{1, "talk_1_2", {"seen"}}},
          .taps = {{.area = "_kawaMC", .sound = "SE_TAP", .sets = "seen"}},
          .drops = {{2, "_kawaMC"}}},
         ""},
        {"a child the symbol lacks",
         {.tag = "TOMATO", .file = __FILE__, .children = {{"_umiMC"}}},
         lineOf("_umiMC") + ": STAGE_TOMATO: no child '_umiMC' in 'STAGE_TOMATO' (stage/STAGE_TOMATO.json)"},
        {"a placed child of the standard kinds needs no listing",
         {.tag = "TOMATO",
          .file = __FILE__,
          .steps = {{"nazotoki", {{"_char1HitAreaMC"}, {"_stageItem1MC"}}}}},
         ""},
        {"a rule on a child not listed",
         {.tag = "TOMATO", .file = __FILE__, .children = kChildren, .steps = {{"nazotoki", {{"_yamaMC"}}}}},
         lineOf("_yamaMC") + ": STAGE_TOMATO: '_yamaMC' is not a listed child"},
        {"a talk key without its step",
         {.tag = "TOMATO", .file = __FILE__, .children = kChildren, .talks = {{1, "talk_1_7"}}},
         lineOf("talk_1_7") + ": STAGE_TOMATO: no talk 'talk_1_7' in block TOMATO of scenarioData.txt"},
        {"an item the row does not name",
         {.tag = "TOMATO", .file = __FILE__, .children = kChildren, .drops = {{5, "_char1HitAreaMC"}}},
         lineOf("_char1HitAreaMC") +
             ": STAGE_TOMATO: item 5 has no name in the row of TOMATO in stageData.txt"},
        {"an unknown sound",
         {.tag = "TOMATO",
          .file = __FILE__,
          .children = kChildren,
          .taps = {{.area = "_kawaMC", .sound = "SE_DOBON"}}},
         lineOf("SE_DOBON") + ": STAGE_TOMATO: no sound 'SE_DOBON' in sounds.json"},
        {"an undeclared flag",
         {.tag = "TOMATO", .file = __FILE__, .children = kChildren, .talks = {{1, "talk_1_1", {"sen"}}}},
         lineOf("sen") + ": STAGE_TOMATO: 'sen' is not a declared flag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problems = problemsOf(c.def);
        // An empty expected text has to become an empty list; a list holding one empty string
        // would not equal it.
        EXPECT_EQ(problems,
                  c.problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.problem});
    }
}

// A stage's rules are checked as its other rows are: a wrong name at its line, a number at the tag.
TEST(StageDefLintTest, TheNamesAndItemsOfAStagesRulesMustResolve) {
    struct Case {
        const char* name;
        StageRules::Row rules;
        std::string problem;
    };
    // A fault in a bare number has no quoted name to search for, so it is expected at the first
    // line that quotes the tag. In the combination row, items 1 and 2 are named by the fixture and
    // only 6 is not, which gives a single problem.
    const Case cases[] = {
        {"a live item of no class",
         {.itemView = {.live = {{.item = 1, .className = "TOMATO_BIN_KAKUDAI_MC"}}}},
         lineOf("TOMATO_BIN_KAKUDAI_MC") +
             ": STAGE_TOMATO: no class 'TOMATO_BIN_KAKUDAI_MC' for a live item"},
        {"an unknown sound of an item tap",
         {.itemView = {.taps = {{.item = 1, .sound = "SE_KAN"}}}},
         lineOf("SE_KAN") + ": STAGE_TOMATO: no sound 'SE_KAN' in sounds.json"},
        {"an unknown take-back talk",
         {.takeBackTalk = "talk_1_9"},
         lineOf("talk_1_9") + ": STAGE_TOMATO: no talk 'talk_1_9' in block TOMATO of scenarioData.txt"},
        {"a combination with an item the row does not name",
         {.itemView = {.combinations = {{.shown = 1, .dragged = 6, .gain = 2}}}},
         lineOf("TOMATO") + ": STAGE_TOMATO: item 6 has no name in the row of TOMATO in stageData.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StageDef def{.tag = "TOMATO", .file = __FILE__, .children = kChildren, .rules = c.rules};
        EXPECT_EQ(problemsOf(def), std::vector<std::string>{c.problem});
    }
}

// A zoom view's request for a view no class makes is refused at its row while the stage plays,
// and warned of while it is not built yet; an area the stage's rules name needs no class.
TEST(StageDefLintTest, AViewsRequestForAViewNoClassMakesIsRefusedAtItsRow) {
    using zoomdef::ZoomDef;
    // VIEW stands above the library text because that JSON quotes _boxMC again, and lineOf would
    // otherwise land there. Static storage also keeps it alive longer than the registries made in
    // the loop.
    static const ZoomDef VIEW = {.name = "TOMATO_KAKUDAI_1_MC",
                                 .file = __FILE__,
                                 .taps = {{"_boxMC", {}, {.open = 5}}, {"_lidMC", {}, {.open = 2}}}};
    const auto library =
        rt::Library::fromTexts({{"stage/STAGE_TOMATO.json", kStage},
                                {"kakudaiItem/TOMATO_KAKUDAI_1_MC.json",
                                 R"({"children": [{"name": "_boxMC", "kind": "hit", "rect": [0, 0, 10, 10]},
                           {"name": "_lidMC", "kind": "hit", "rect": [20, 0, 10, 10]}]})"}},
                               R"({"pictures": {}})", "");
    for (const bool plays : {true, false}) {
        SCOPED_TRACE(plays ? "the stage plays" : "not built yet");
        rt::Registry registry;
        ZoomDriver::regist(registry, VIEW);
        // View 2 gets a class, so the request of _lidMC is met and only the request for view 5
        // from _boxMC remains. The factories may return null because this test only needs the
        // names to be registered.
        registry.add("TOMATO_KAKUDAI_2_MC", [](const rt::Library&, const std::any&) { return nullptr; });
        // This registration is the only difference between the two passes, and it decides whether
        // the same finding is refused or merely warned of.
        if (plays) registry.add("STAGE_TOMATO", [](const rt::Library&, const std::any&) { return nullptr; });
        std::vector<std::string> warnings;
        const auto problems = StageDefLint(library, registry, {"SE_TAP"}).checkRequests(warnings);
        const std::string text = lineOf("_boxMC") +
                                 ": TOMATO_KAKUDAI_1_MC: asks for zoom view 5, but no class "
                                 "makes TOMATO_KAKUDAI_5_MC and the stage's rules give no area 5";
        // Both lists are checked in both passes, so a finding that turned up in the wrong list, or
        // in both at once, would fail.
        EXPECT_EQ(problems, plays ? std::vector<std::string>{text} : std::vector<std::string>{});
        EXPECT_EQ(warnings,
                  plays ? std::vector<std::string>{}
                        : std::vector<std::string>{"warning: " + text + " (the stage is not built yet)"});
    }
}
