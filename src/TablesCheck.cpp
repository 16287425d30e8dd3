/*
 * Examines the six content tables and collects messages about the faults in them. The constructor
 * does all the work: it gathers the stage and extra-story tags, tests the tables cell by cell,
 * then compares hints and dialogue blocks with the rows that need them. If nothing was reported by
 * then and `names` is given, it also looks up the sounds, pictures and stage parts that the tables
 * refer to. Findings go through `problem`, which keeps both a message and a structured record.
 */
#include "TablesCheck.h"

#include "runtime/Library.h"
#include "runtime/Registry.h"

namespace {

constexpr int SLOT_MAX = 60; // the play state keeps slots 1 to 60

// Column 2 holds the tag in both the stage and the extra-story table. Repeated tags merge in the
// set; `checkUnique` reports them from the table itself.
std::set<std::string> tagsOf(const DataTable& table) {
    std::set<std::string> tags;
    for (int row = 1; row < table.rowCount(); ++row)
        tags.insert(table.cell(row, 2));
    return tags;
}

// Rows count from 0 with the header first, lines from 1: row 3 is line "4".
std::string line(int row) {
    return std::to_string(row + 1);
}

} // namespace

// Both tag sets are filled before the body runs, because `checkTable` tests lists, conditions and
// hint tags against them. Faults in one table do not keep the next from being checked.
TablesCheck::TablesCheck(const Files& files, const Names* names)
    : m_stageTags(tagsOf(files.stage)), m_addTags(tagsOf(files.add)) {
    // Lends its kind to the item columns below; its null name is not used.
    const Column text{nullptr, Kind::Text};
    // The position in the list is the column number, and the name must equal the header cell.
    // `Tables` and the checks below read cells by fixed numbers, so moving a column here means
    // changing those numbers too.
    checkTable(files.stage, {{"no", Kind::Slot},
                             {"タイトル", Kind::Text},
                             {"tag", Kind::Tag},
                             {"seNum", Kind::Int},
                             {"talk1Num", Kind::Int},
                             {"talk2Num", Kind::Int},
                             {"dogaNum", Kind::Int},
                             {"endBgmNo", Kind::Int},
                             {"AfterOfAfter", Kind::Int},
                             {"useItem", Kind::Int},
                             {"ItemName1", text.kind},
                             {"ItemName2", text.kind},
                             {"ItemName3", text.kind},
                             {"ItemName4", text.kind},
                             {"ItemName5", text.kind},
                             {"ItemName6", text.kind},
                             {"ItemName7", text.kind},
                             {"ItemName8", text.kind}});
    checkTable(files.chars, {{"画像番号", Kind::Slot},
                             {"名前", Kind::Text},
                             {"メインストーリー", Kind::StageList},
                             {"アフターストーリー", Kind::StageList},
                             {"追加ストーリー", Kind::AddList},
                             {"説明１", Kind::Text}});
    checkTable(files.add, {{"no", Kind::Slot},
                           {"タイトル", Kind::Text},
                           {"tag", Kind::Tag},
                           {"seNo", Kind::Int},
                           {"bgmNo", Kind::Int},
                           {"backNo", Kind::Int},
                           {"char1", Kind::Text},
                           {"char2", Kind::Text},
                           {"char3", Kind::Text},
                           {"condiStage1", Kind::Condition},
                           {"condiStage2", Kind::Condition},
                           {"condiStage3", Kind::Condition},
                           {"condiStage4", Kind::Condition},
                           {"addComment", Kind::Text}});
    checkTable(files.hint, {{"tag", Kind::StageTag}, {"hint", Kind::Text}, {"answer", Kind::Text}});
    checkHints(files.hint, files.stage);
    checkBlocks(files.scenario, files.stage);
    checkBlocks(files.addScenario, files.add);
    // Names are looked up in whole rows only: a cut row has already been reported.
    if (names && m_problems.empty()) checkNames(files, *names);
}

// Row and column count from 0 and are printed from 1; -1 leaves that part out. Row 3, column 2 and
// the name "tag" in stageData.txt give "stageData.txt:4: column 3 (tag): " and then the text.
void TablesCheck::problem(const DataTable& table, int row, int column, const std::string& what,
                          const char* columnName) {
    std::string where = table.fileName();
    if (row >= 0) where += ":" + line(row);
    if (column >= 0) where += ": column " + std::to_string(column + 1);
    if (columnName) where += " (" + std::string(columnName) + ")";
    m_problems.push_back(where + ": " + what);
    m_found.push_back(
        {table.fileName(), row >= 0 ? row + 1 : 0, columnName ? columnName : "", m_problems.back()});
}

// The numbers of the sounds are played as "SE_STAGE_<n>" (0: none) and "BGM_SOTO_<n>".
void TablesCheck::checkNames(const Files& files, const Names& names) {
    for (int row = 1; row < files.stage.rowCount(); ++row)
        checkStageNames(files.stage, row, names);
    // The cell's text is appended as it stands, and 0 is not exempt as it is for stage sounds: a
    // cell "0" needs a sound `BGM_SOTO_0`.
    for (int row = 1; row < files.add.rowCount(); ++row)
        if (const std::string bgm = "BGM_SOTO_" + files.add.cell(row, 4); !names.sound(bgm))
            problem(files.add, row, 4, "no sound " + bgm + " in the sound table", "bgmNo");
}

void TablesCheck::checkStageNames(const DataTable& stage, int row, const Names& names) {
    const std::string& tag = stage.cell(row, 2);
    if (const int se = stage.intCell(row, 3); se > 0 && !names.sound("SE_STAGE_" + std::to_string(se)))
        problem(stage, row, 3, "no sound SE_STAGE_" + std::to_string(se) + " in the sound table", "seNum");
    if (const std::string bgm = "BGM_SOTO_" + stage.cell(row, 7); !names.sound(bgm))
        problem(stage, row, 7, "no sound " + bgm + " in the sound table", "endBgmNo");
    if (!names.library.hasPicture("ANS_" + tag + "_BMP"))
        problem(stage, row, 2, "no answer picture ANS_" + tag + "_BMP in pictures.json", "tag");
    if (!names.registry.has("STAGE_" + tag)) return; // a stage still to be built names nothing yet
    for (int item = 1; item <= 8; ++item) {
        const std::string itemColumn = "ItemName" + std::to_string(item);
        // Item 1 stands in column 10, hence the 9 added to the item number below. Item 2 of a
        // stage tagged X needs the picture `ITEM_X_2_BMP`, unless its cell is "none".
        const std::string picture = "ITEM_" + tag + "_" + std::to_string(item) + "_BMP";
        if (stage.cell(row, 9 + item) != "none" && !names.library.hasPicture(picture))
            problem(stage, row, 9 + item, "no picture " + picture + " in pictures.json", itemColumn.c_str());
    }
    // Must stay below the registry test: `checkHotspots` dereferences the contract without testing
    // it.
    checkHotspots(stage, row, names);
}

// Every hotspot and part the stage's class binds by name must be drawn in its symbol, or its tap
// would never come.
void TablesCheck::checkHotspots(const DataTable& stage, int row, const Names& names) {
    const std::string name = "STAGE_" + stage.cell(row, 2);
    const rt::Contract& contract = *names.registry.contract(name);
    // A contract may name a symbol of its own; if that is empty, the symbol is looked up under the
    // class name.
    const rt::SymbolDef* symbol = names.library.symbol(contract.symbol.empty() ? name : contract.symbol);
    for (const rt::Contract::Child& child : contract.children) {
        // A path with a slash leads below the symbol's direct children and is not checked here.
        if (child.path.find('/') != std::string::npos) continue;
        // If the symbol itself is missing, every direct part is reported.
        if (!symbol || !symbol->child(child.path))
            problem(stage, row, 2, "no hotspot " + child.path + " in the drawing of " + name, "tag");
    }
}

// Tests one table against its column list. An empty table gets no header messages, and cells to
// the right of the listed columns are not looked at.
void TablesCheck::checkTable(const DataTable& table, const std::vector<Column>& columns) {
    checkUnread(table);
    if (table.rowCount() < 2) {
        problem(table, -1, -1, "empty table: no data row below the header (missing file or blank line 2?)");
        return;
    }
    const int width = static_cast<int>(columns.size());
    for (int c = 0; c < width; ++c)
        if (table.cell(0, c) != columns[static_cast<std::size_t>(c)].name)
            problem(table, 0, c,
                    "header \"" + table.cell(0, c) + "\", expected \"" +
                        columns[static_cast<std::size_t>(c)].name + "\"");
    // New for each table, so a slot or tag may occur again in another table. Slots and tags have
    // separate maps so that a slot "5" cannot clash with a tag "5".
    Seen slots, tags;
    for (int row = 1; row < table.rowCount(); ++row) {
        for (int c = 0; c < width; ++c) {
            const Column& spec = columns[static_cast<std::size_t>(c)];
            // A short row is reported once, at its first missing cell: a row of 5 cells in the
            // stage table gives column 6. The cells before it have been checked by then.
            if (c >= table.rowSize(row)) {
                problem(table, row, c,
                        "missing: the row has " + std::to_string(table.rowSize(row)) +
                            " cells (an empty cell ends a row; write \"none\")",
                        spec.name);
                break;
            }
            // Kinds other than slot and tag ignore the map they are handed.
            checkCell(table, row, c, spec, spec.kind == Kind::Slot ? slots : tags);
        }
    }
}

void TablesCheck::checkCell(const DataTable& table, int row, int column, const Column& spec, Seen& seen) {
    const std::string& cell = table.cell(row, column);
    const auto fail = [&](const std::string& what) { problem(table, row, column, what, spec.name); };
    switch (spec.kind) {
    case Kind::Text:
        return;
    case Kind::Int:
        if (!DataTable::isInt(cell)) fail("\"" + cell + "\" is not a whole number");
        return;
    case Kind::Slot:
        // A slot that fails here is not remembered, so it is not also reported as a duplicate.
        if (!DataTable::isInt(cell) || DataTable::toInt(cell) < 1 || DataTable::toInt(cell) > SLOT_MAX)
            fail("save slot \"" + cell + "\" is not a number from 1 to 60");
        else
            checkUnique(table, row, column, spec.name, "save slot " + cell, seen);
        return;
    case Kind::Tag:
        return checkUnique(table, row, column, spec.name, "tag " + cell, seen);
    case Kind::StageTag:
    case Kind::Condition:
        // The cell is looked up as a single tag, so "A,B" is not split here.
        if (!checkList(cell, m_stageTags, true)) fail("\"" + cell + "\" names no stage (misspelt tag?)");
        return;
    case Kind::StageList:
        if (!checkList(cell, m_stageTags, false)) fail("\"" + cell + "\" holds a tag that names no stage");
        return;
    case Kind::AddList:
        if (!checkList(cell, m_addTags, false))
            fail("\"" + cell + "\" holds a tag that names no extra story");
        return;
    }
}

void TablesCheck::checkUnique(const DataTable& table, int row, int column, const char* columnName,
                              const std::string& what, Seen& seen) {
    const auto [it, fresh] = seen.emplace(table.cell(row, column), row);
    if (!fresh) problem(table, row, column, what + " already on line " + line(it->second), columnName);
}

// "none" stands for an empty list; otherwise every comma-separated entry must be known.
bool TablesCheck::checkList(const std::string& cell, const std::set<std::string>& known, bool single) {
    if (cell == "none") return true;
    if (single) return known.count(cell) > 0;
    for (std::size_t at = 0;;) {
        const auto comma = cell.find(',', at);
        // One unknown entry fails the whole list, and "none" beside other entries is looked up
        // like a tag. For the last entry `comma` is `npos`, and `substr` takes what is left.
        if (!known.count(cell.substr(at, comma - at))) return false;
        if (comma == std::string::npos) return true;
        at = comma + 1;
    }
}

// The reverse of the hint table's own check: there a hint must name a stage, here a stage with a
// tag must have a hint. The message carries no line because the row it asks for does not exist.
void TablesCheck::checkHints(const DataTable& hint, const DataTable& stage) {
    const std::set<std::string> hinted = [&] {
        std::set<std::string> tags;
        for (int row = 1; row < hint.rowCount(); ++row)
            tags.insert(hint.cell(row, 0));
        return tags;
    }();
    for (int row = 1; row < stage.rowCount(); ++row)
        if (!stage.cell(row, 2).empty() && !hinted.count(stage.cell(row, 2)))
            problem(hint, -1, -1, "no hint row for stage " + stage.cell(row, 2));
}

void TablesCheck::checkUnread(const DataTable& table) {
    if (table.unreadLines() > 0)
        problem(table, table.rowCount(), -1,
                "blank line: it ends the table, the " + std::to_string(table.unreadLines() - 1) +
                    " lines below it are not read");
}

void TablesCheck::checkBlocks(const DataTable& dialogue, const DataTable& owners) {
    checkUnread(dialogue);
    if (dialogue.rowCount() < 2) {
        problem(dialogue, -1, -1, "empty table: no dialogue row below the header");
        return;
    }
    for (int row = 1; row < owners.rowCount(); ++row) {
        const std::string& tag = owners.cell(row, 2);
        int column = -1;
        // Same search as `Tables::findStep`, so a block found here is found there too. `column` is
        // the header's own column here, while `findStep` keeps the one after it.
        for (int c = 0; c < dialogue.rowSize(1) && column < 0; ++c)
            if (dialogue.cell(0, c) == tag) column = c;
        if (column < 0)
            problem(dialogue, 0, -1, "no block headed " + tag + " within the width of line 2");
        else
            checkBlock(dialogue, tag, column);
    }
}

// Up to its last "end" every row must carry the block's four cells; below it nothing but "+" may stand,
// or a step would run off the table without an end.
void TablesCheck::checkBlock(const DataTable& dialogue, const std::string& tag, int column) {
    // The four cells are the header's column, the tag, the name and the speech. For a block in
    // column 4 the tag is in column 5, and a row needs at least 8 cells.
    const int tagColumn = column + 1;
    int lastEnd = -1;
    // Later rows overwrite earlier ones, because a block can hold several steps with an "end" each
    // and the last one counts.
    for (int row = 1; row < dialogue.rowCount(); ++row)
        if (dialogue.cell(row, tagColumn) == "end") lastEnd = row;
    if (lastEnd < 0) {
        problem(dialogue, -1, tagColumn, "block " + tag + " has no \"end\" row");
        return;
    }
    for (int row = 1; row <= lastEnd; ++row)
        if (dialogue.rowSize(row) < column + 4) {
            // The row's size is also the index of its first missing cell: a row of 6 cells is
            // reported at column 7. The return below limits this to one message per block.
            problem(dialogue, row, dialogue.rowSize(row),
                    "block " + tag + " is cut off: the row ends before its four cells (an empty cell?)");
            return;
        }
    for (int row = lastEnd + 1; row < dialogue.rowCount(); ++row) {
        const std::string& cell = dialogue.cell(row, tagColumn);
        // `findStep` reads down until it meets "end", so a step starting here would reach the
        // bottom of the table and give no dialogue. Empty cells pass as well, since columns of
        // other blocks may run longer.
        if (!cell.empty() && cell != "+") {
            problem(dialogue, row, tagColumn, "block " + tag + ": \"" + cell + "\" has no \"end\" below it");
            return;
        }
    }
}
