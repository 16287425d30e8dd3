/*
 * Checks that the shipped data files pass the table check and that a damaged one is reported by
 * file and, where there is one, by line and column. Each damaged case copies the shipped files,
 * splits one into lines of cells, edits those, joins them again over the copy and runs the check
 * on the result. The shipped files must therefore be free of problems themselves, or their own
 * reports could come first.
 */
#include "TablesCheck.h"

#include "Tables.h"
#include "TablesFixture.h"

#include <functional>
#include <sstream>

namespace {

using Lines = std::vector<std::vector<std::string>>; // a file as lines of cells

Lines readLines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    Lines lines;
    for (std::string line; std::getline(in, line);) {
        auto& cells = lines.emplace_back();
        std::stringstream row(line);
        // A blank line yields no cells, and an empty cell at the very end of a line is dropped,
        // because getline finds nothing after the last tab.
        for (std::string cell; std::getline(row, cell, '\t');)
            cells.push_back(cell);
    }
    return lines;
}

std::string joinLines(const Lines& lines) {
    std::string text;
    for (const auto& cells : lines) {
        // A line without cells becomes an empty line, which the blank line case needs.
        for (std::size_t i = 0; i < cells.size(); ++i)
            text += (i ? "\t" : "") + cells[i];
        text += "\n";
    }
    return text;
}

std::vector<std::string> problemsOf(const fs::path& assets) {
    TextManager text(assets);
    // The files are added before the check, as it reads them through `text`.
    text.addDataFiles();
    Tables tables(text);
    return tables.checkData();
}

} // namespace

TEST(TablesCheck, ShippedFilesHaveNoProblem) {
    EXPECT_EQ(problemsOf(SHIPPED), std::vector<std::string>{});
}

TEST(TablesCheck, MalformedFilesNameFileLineAndColumn) {
    struct Case {
        const char* name;
        const char* file;
        std::function<void(Lines&)> edit; // lines[0] is line 1, the header
        const char* message;
    };
    const Case cases[] = {
        {"short row", "stageData.txt", [](Lines& l) { l[2].resize(5); },
         "stageData.txt:3: column 6 (talk2Num): missing"},
        {"empty cell", "charData.txt", [](Lines& l) { l[1][2] = ""; },
         "charData.txt:2: column 3 (メインストーリー): missing"},
        {"bad number", "stageData.txt", [](Lines& l) { l[1][4] = "x"; },
         "stageData.txt:2: column 5 (talk1Num): \"x\" is not a whole number"},
        {"duplicate slot", "stageData.txt", [](Lines& l) { l[2][0] = "1"; },
         "stageData.txt:3: column 1 (no): save slot 1 already on line 2"},
        {"slot above 60", "charData.txt", [](Lines& l) { l[5][0] = "61"; },
         "charData.txt:6: column 1 (画像番号): save slot \"61\" is not a number from 1 to 60"},
        {"slot 0", "spStageData.txt", [](Lines& l) { l[1][0] = "0"; },
         "spStageData.txt:2: column 1 (no): save slot \"0\" is not a number from 1 to 60"},
        {"duplicate tag", "stageData.txt", [](Lines& l) { l[3][2] = "TOMATO"; },
         "stageData.txt:4: column 3 (tag): tag TOMATO already on line 2"},
        {"misspelt condition", "spStageData.txt", [](Lines& l) { l[1][9] = "ZARIGAN"; },
         "spStageData.txt:2: column 10 (condiStage1): \"ZARIGAN\" names no stage"},
        {"misspelt list entry", "charData.txt", [](Lines& l) { l[1][2] = "TOMATO,YUKAT"; },
         "charData.txt:2: column 3 (メインストーリー): \"TOMATO,YUKAT\" holds a tag that names no stage"},
        {"header", "stageData.txt", [](Lines& l) { l[0][4] = "talk1"; },
         "stageData.txt:1: column 5: header \"talk1\", expected \"talk1Num\""},
        {"empty table", "hintData.txt", [](Lines& l) { l.resize(1); }, "hintData.txt: empty table"},
        {"blank line", "stageData.txt", [](Lines& l) { l[10].clear(); },
         "stageData.txt:11: blank line: it ends the table, the 30 lines below it are not read"},
        {"missing hint", "hintData.txt", [](Lines& l) { l.pop_back(); },
         "hintData.txt: no hint row for stage TAKARA"},
        {"block without end", "spScenarioData.txt", [](Lines& l) { l[9][69] = "+"; }, // ADD18's "end" row
         "spScenarioData.txt: column 70: block ADD18 has no \"end\" row"},
        {"step below the last end", "spScenarioData.txt",
         [](Lines& l) {
             // The new last row fills 70 columns, as far as ADD18's, and then starts a step in
             // column 2. It lies below the last "end" of ADD01, so nothing closes it.
             l.push_back(Lines::value_type(70, "+"));
             l.back()[1] = "story";
         },
         "spScenarioData.txt:13: column 2: block ADD01: \"story\" has no \"end\" below it"},
        {"cut-off block", "scenarioData.txt", [](Lines& l) { l[2].resize(2); },
         "scenarioData.txt:3: column 3: block TOMATO is cut off"},
        {"no block", "scenarioData.txt", [](Lines& l) { l[0][0] = "TOMATA"; },
         "scenarioData.txt:1: no block headed TOMATO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder edition;
        // A fresh copy for each case keeps one edit from showing up in the next.
        fs::copy(SHIPPED / "textfile", edition.path() / "textfile");
        Lines lines = readLines(SHIPPED / "textfile" / c.file);
        c.edit(lines);
        edition.write(fs::path("textfile") / c.file, joinLines(lines));
        const auto problems = problemsOf(edition.path());
        // This must stop the case here, since front() on an empty list is undefined.
        ASSERT_FALSE(problems.empty());
        // Only the first problem is compared, because one edit can cause several: changing the
        // YUKATA row's tag to TOMATO also leaves references to YUKATA without a stage.
        EXPECT_EQ(problems.front().rfind(c.message, 0), 0u) << problems.front();
    }
}
