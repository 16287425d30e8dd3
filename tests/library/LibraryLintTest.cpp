/*
 * Runs the library lint on small libraries built from JSON text in memory and compares its problem
 * messages word for word. It covers class contracts checked against symbols, making each
 * registered class headless, names written as literals in source text, and touch areas that cover
 * pick-up items. The contract tests share one symbol, BasePop with a nested Dialog, and vary only
 * the contract. Most cases hold a single mistake, so that one message, or none, is expected.
 */
#include "LibraryLint.h"

#include "runtime/Clip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The expected messages depend on these details: 17 frames, a single label, and _titleTxt as the
// second child, reported as children[1].
const std::string kPop = R"({"frames": 17, "labels": {"POP_OPEN": 2},
  "children": [{"name": "_dialogMC", "kind": "symbol", "symbol": "Dialog"},
               {"name": "_titleTxt", "kind": "text", "width": 10, "height": 10}]})";
const std::string kDialog = R"({"children": [{"name": "_okBtn", "kind": "hit", "rect": [0, 0, 10, 10]}]})";
const std::string kPictures = R"({"pictures": {"SHARE_BMP": {"size": [4, 4]}}})";

// The factory builds the symbol of the same name into a plain clip and passes the context on.
rt::Registry::Factory popFactory() {
    return [](const rt::Library& library, const std::any& context) {
        auto clip = std::make_shared<rt::Clip>();
        library.build(*clip, "BasePop", context);
        return clip;
    };
}

// The contract problems of one class drawn from BasePop.
std::vector<std::string> problemsOf(const rt::Contract& contract) {
    // SE_TAP is the only sound known here. A contract that names no symbol is checked against the
    // one with the class's name, BasePop.
    rt::Registry registry;
    registry.add("BasePop", popFactory(), contract);
    const auto lib =
        rt::Library::fromTexts({{"pop/BasePop.json", kPop}, {"pop/Dialog.json", kDialog}}, kPictures, "");
    return LibraryLint(lib, registry, {"SE_TAP"}).checkContracts();
}

} // namespace

TEST(LibraryLintTest, ContractsAreCheckedAgainstTheSymbol) {
    using Kind = rt::ChildKind;
    struct Case {
        const char* name;
        rt::Contract contract;
        const char* problem; // "" = none
    };
    // A contract sets only the fields its case is about, and the rest keep their defaults.
    // Designated initialisers must follow the order in which the fields are declared.
    const Case cases[] = {
        {"all present",
         {.children = {{"_dialogMC/_okBtn", Kind::Hit}, {"_titleTxt", Kind::Text}},
          .frames = 17,
          .labels = {"POP_OPEN"},
          .pictures = {"SHARE_BMP"},
          .sounds = {"SE_TAP"},
          .symbols = {"Dialog"}},
         ""},
        {"missing child",
         {.children = {{"_closeBtn", Kind::Any}}},
         "class BasePop: no child '_closeBtn' in 'BasePop' (pop/BasePop.json)"},
        {"misspelt nested child",
         {.children = {{"_dialogMC/_okBtm", Kind::Hit}}},
         "class BasePop: no child '_okBtm' in 'Dialog' (pop/Dialog.json); misspelt '_okBtn'?"},
        {"wrong kind",
         {.children = {{"_titleTxt", Kind::Picture}}},
         "class BasePop: child '_titleTxt' is a text, the class needs a picture (pop/BasePop.json: "
         "children[1])"},
        {"frame past the end",
         {.frames = 18},
         "class BasePop: goes to frame 18 but 'BasePop' (pop/BasePop.json) has 17"},
        {"label of a symbol child",
         {.children = {{"_dialogMC", Kind::Symbol, 0, {"POP_OPEN"}}}},
         "class BasePop: child '_dialogMC' no label 'POP_OPEN' in 'Dialog' (pop/Dialog.json)"},
        {"frame of a child that is no symbol",
         {.children = {{"_titleTxt", Kind::Any, 2}}},
         "class BasePop: child '_titleTxt' has no timeline of its own"},
        {"missing label",
         {.labels = {"POP_CLOSE"}},
         "class BasePop: no label 'POP_CLOSE' in 'BasePop' (pop/BasePop.json)"},
        {"missing sound",
         {.sounds = {"SE_TAPP"}},
         "class BasePop: no sound 'SE_TAPP' in sounds.json; misspelt 'SE_TAP'?"},
        {"missing picture",
         {.pictures = {"SHARE_BPM"}},
         "class BasePop: no picture 'SHARE_BPM' in pictures.json; misspelt 'SHARE_BMP'?"},
        {"no symbol", {.symbol = "MenuPop"}, "class BasePop: no symbol 'MenuPop' in the library"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problems = problemsOf(c.contract);
        if (std::string(c.problem).empty()) {
            // The streamed message is evaluated only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            // ASSERT ends the test on a wrong count, which keeps the index below in range.
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_EQ(problems[0], c.problem);
        }
    }
}

// A class whose contract names the file that defines it (a lock's row, a zoom view's definition) is
// reported at the line of the wrong name there.
TEST(LibraryLintTest, AContractWithItsSourceIsReportedAtTheLineOfTheName) {
    const std::string here = "tests/library/LibraryLintTest.cpp";
    // Names this very file as the contract's source, so the lint has to find both names on this
    // line. They must stay written as a quoted name directly inside braces, the form lineOf looks
    // for.
    const auto problems = problemsOf({.labels = {"POP_SHUT"}, .sounds = {"SE_TAPS"}, .source = __FILE__});
    // Finds the line instead of fixing its number, so the test survives edits above it. The search
    // text includes the braces, so the bare names in the lineOf calls further down do not match.
    const auto lineOf = [&](const char* literal) {
        std::ifstream in(std::filesystem::path(HINATA_ASSETS).parent_path() / here);
        // Raised before each comparison, so the first line is 1. If nothing matches, the result is
        // 0 and the expected message fails.
        int no = 0;
        for (std::string line; std::getline(in, line);)
            if (++no && line.find(std::string("{\"") + literal + "\"}") != std::string::npos) return no;
        return 0;
    };
    // Labels are reported before sounds, and the checks below rely on that order.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], here + ":" + std::to_string(lineOf("POP_SHUT")) +
                               ": class BasePop: no label 'POP_SHUT' in 'BasePop' (pop/BasePop.json)");
    EXPECT_EQ(problems[1], here + ":" + std::to_string(lineOf("SE_TAPS")) +
                               ": class BasePop: no sound 'SE_TAPS' in sounds.json; misspelt 'SE_TAP'?");
}

TEST(LibraryLintTest, InstantiatesEveryClassHeadless) {
    rt::Registry registry;
    registry.add("BasePop", popFactory());
    // Asks for a symbol the library lacks, so build throws inside the factory.
    registry.add("Broken", [](const rt::Library& library, const std::any&) -> std::shared_ptr<rt::Node> {
        auto clip = std::make_shared<rt::Clip>();
        library.build(*clip, "NoSuchSymbol");
        return clip;
    });
    const auto lib =
        rt::Library::fromTexts({{"pop/BasePop.json", kPop}, {"pop/Dialog.json", kDialog}}, kPictures, "");
    // The exception must be turned into a message and not end the run; BasePop, which builds, adds
    // none.
    const auto problems = LibraryLint(lib, registry, {}).instantiateAll();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0],
              "class Broken: making it headless threw: Library::build: no symbol 'NoSuchSymbol'");
}

TEST(LibraryLintTest, LiteralNamesInSourcesMustExist) {
    rt::Registry registry;
    const auto lib =
        rt::Library::fromTexts({{"pop/BasePop.json", kPop}, {"pop/Dialog.json", kDialog}}, kPictures, "");
    const LibraryLint lint(lib, registry, {"SE_TAP", "BGM_TITLE"});
    const std::string source = "// \"SE_IN_COMMENT\" is not code\n"
                               "play(\"SE_TAP\"); play(\"BGM_TITEL\");\n"
                               "/* \"_noneMC\" */ find(\"_dialogMC\"); find(\"_dialogMc\");\n"
                               "bmp(\"SHARE_BMP\"); bmp(\"ITEM_\" + tag + \"_BMP\"); se(\"SE_STAGE_\" + n);\n"
                               "bmp(\"PHOTO_BMP\"); char c = '\"';\n"
                               "find(\"_ghostMC\");\n";
    // A suggestion comes only with a close match: BGM_TITEL has BGM_TITLE, while PHOTO_BMP and
    // _ghostMC have nothing near them.
    EXPECT_EQ(lint.checkSource("src/Scene.cpp", source),
              (std::vector<std::string>{
                  "src/Scene.cpp:2: no sound 'BGM_TITEL' in sounds.json; misspelt 'BGM_TITLE'?",
                  "src/Scene.cpp:5: no picture 'PHOTO_BMP' in pictures.json",
                  "src/Scene.cpp:6: no symbol has a child '_ghostMC'"}));
}

TEST(LibraryLintTest, StageTouchAreasLeaveThePickUpItemsFree) {
    // The first area spans x 130 to 250 and y 40 to 125. Against the item this leaves x 130 to 160
    // and y 100 to 125, the 30 x 25 points of the message. The second starts at x 160, where the
    // item ends, and a shared edge covers nothing. The last repeats the first area outside stage/,
    // where the rule does not apply.
    struct Case {
        const char* name;
        const char* file;
        const char* area;    // [x, y, w, h] of the touch area
        const char* problem; // "" = none
    };
    // The item is drawn from (100, 100) to (160, 150).
    const Case cases[] = {
        {"over the item's upper right quarter", "stage/STAGE_X.json", "[130, 40, 120, 85]",
         "stage/STAGE_X.json: touch area '_char1HitAreaMC' covers 30 x 25 points of the pick-up item "
         "'_stageItem1MC', so a tap there misses the item; move or shrink the area"},
        {"touching its edge", "stage/STAGE_X.json", "[160, 40, 120, 200]", ""},
        {"beside it", "stage/STAGE_X.json", "[0, 0, 90, 300]", ""},
        {"not a stage clip", "pop/STAGE_X.json", "[130, 40, 120, 85]", ""},
    };
    // The ellipse is centred on the item's own origin. Placed at (130, 125), its box from -30, -25
    // with size 60 x 50 becomes the area named above.
    const std::string item = R"({"look": {"shapes": [{"ellipse": [-30, -25, 60, 50], "fill": "#e2533f"}]}})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stage =
            std::string(
                R"({"children": [{"name": "_stageItem1MC", "kind": "symbol", "symbol": "STAGE_X_ITEM1",
                            "x": 130, "y": 125},
                           {"name": "_char1HitAreaMC", "kind": "hit", "rect": )") +
            c.area + "}]}";
        rt::Registry registry;
        const auto lib =
            rt::Library::fromTexts({{c.file, stage}, {"stage/X/STAGE_X_ITEM1.json", item}}, kPictures, "");
        const auto problems = LibraryLint(lib, registry, {}).checkStageTouchAreas();
        // An empty problem text begins with the terminating zero, so it selects the empty list.
        EXPECT_EQ(problems, c.problem[0] ? std::vector<std::string>{c.problem} : std::vector<std::string>{});
    }
}
