/*
 * Answers lookups on stages, characters, extra stories, dialogue and hints from six text tables.
 * An accessor first calls its loader, which fills an optional `DataTable` on first use, and then
 * reads cells by row and column number, so the optional it dereferences is filled. Lookups across
 * tables go by tag: a stage number is turned into a tag, and the tag finds the characters, the
 * dialogue block or the stage of a condition. Loading the stage table can also start the one merge
 * into the play data, which `check` avoids by loading that table directly.
 */
#include "Tables.h"

#include "TablesCheck.h"
#include "common/TextManager.h"
#include "lib/PlayStateLink.h"

namespace {

// Column numbers of the data files.
enum StageColumn {
    // The order must match the columns `TablesCheck` expects. `S_ITEM1` comes out as 10, so the
    // eight item names fill columns 10 to 17.
    S_NO,
    S_NAME,
    S_TAG,
    S_SE,
    S_TALK1,
    S_TALK2,
    S_DOGA,
    S_END_BGM,
    S_AFTER2,
    S_USE_ITEM,
    S_ITEM1
};
enum CharColumn { C_NO, C_NAME, C_MAIN, C_AFTER, C_ADD, C_COMMENT };
// Columns 6 to 8 hold three characters and 9 to 12 the four conditions, hence the jump to 9 after
// `A_CHAR1`.
enum AddColumn { A_NO, A_NAME, A_TAG, A_SE, A_BGM, A_BACK, A_CHAR1, A_CONDI1 = 9, A_COMMENT = 13 };
enum HintColumn { H_TAG, H_HINT };

const char* const ITEM_NAME_ERROR = "エラー：名前がありません";
const char* const CONDI_ERROR =
    "エラー：条件ステージが未記入です。条件ステージが無い場合はnoneを記入してください";

// The header is not counted, and a table without rows gives 0 rather than -1.
int dataRows(const DataTable& table) {
    return table.rowCount() > 0 ? table.rowCount() - 1 : 0;
}

// Row 0 is the header, never a stage, character or story: it reads as empty like any missing row.
const std::string& dataCell(const DataTable& table, int row, int column) {
    // Static, so that the reference returned for a row below 1 stays valid after the call.
    static const std::string empty;
    return row < 1 ? empty : table.cell(row, column);
}

int dataInt(const DataTable& table, int row, int column) {
    return DataTable::toInt(dataCell(table, row, column));
}

} // namespace

Tables::Tables(TextManager& text, Log log) : m_text(text), m_log(std::move(log)) {}

void Tables::setPro(PlayStateLink* pro) {
    m_pro = pro;
}

void Tables::load(std::optional<DataTable>& table, const char* fileName) {
    if (!table) table.emplace(fileName, m_text.getLoadText(fileName));
}

void Tables::loadStageData() {
    load(m_stage, "stageData.txt");
    // Without a play state the table is loaded but the merge stays pending, and the next call
    // after `setPro` performs it. The load stands before this return because accessors dereference
    // `m_stage` whether or not a merge takes place.
    if (m_merged || m_failed || !m_pro) return;
    // Set before the merge: a stage accessor used during it comes back through `loadStageData` and
    // would otherwise start it again.
    m_merged = true;
    m_pro->addToPlayData();
}

void Tables::loadScenarioData() {
    load(m_scenario, "scenarioData.txt");
}
void Tables::loadCharData() {
    load(m_char, "charData.txt");
}
void Tables::loadAddStageData() {
    load(m_add, "spStageData.txt");
}
void Tables::loadAddScenarioData() {
    load(m_addScenario, "spScenarioData.txt");
}
void Tables::loadHintData() {
    load(m_hint, "hintData.txt");
}

void Tables::log(const std::string& message) const {
    // The log is optional, and calling an empty `std::function` throws.
    if (m_log) m_log(message);
}

// Stages ------------------------------------------------------------------------------------------

int Tables::getStageNum() {
    loadStageData();
    return dataRows(*m_stage);
}

int Tables::getSaveKanriNo(int stageNo) {
    loadStageData();
    return dataInt(*m_stage, stageNo, S_NO);
}

std::string Tables::getStageName(int stageNo) {
    loadStageData();
    return dataCell(*m_stage, stageNo, S_NAME);
}

std::string Tables::getStageTag(int stageNo) {
    loadStageData();
    return dataCell(*m_stage, stageNo, S_TAG);
}

int Tables::getStageSENum(int stageNo) {
    loadStageData();
    return dataInt(*m_stage, stageNo, S_SE);
}

int Tables::getStageTalk1Num(int stageNo) {
    loadStageData();
    return dataInt(*m_stage, stageNo, S_TALK1);
}

int Tables::getStageTalk2Num(int stageNo) {
    loadStageData();
    return dataInt(*m_stage, stageNo, S_TALK2);
}

int Tables::getStageDogaNum(int stageNo) {
    loadStageData();
    return dataInt(*m_stage, stageNo, S_DOGA);
}

int Tables::getStageEndBgmNo(int stageNo) {
    loadStageData();
    return dataInt(*m_stage, stageNo, S_END_BGM);
}

int Tables::getStageUseItem(int stageNo) {
    loadStageData();
    return dataInt(*m_stage, stageNo, S_USE_ITEM);
}

std::string Tables::getStageItemName(int stageNo, int itemNo) {
    loadStageData();
    // Item 3 is read from column 12. Without this test item 0 would return the use-item number as
    // a name.
    if (itemNo < 1 || itemNo > 8) return ITEM_NAME_ERROR;
    return dataCell(*m_stage, stageNo, S_ITEM1 + itemNo - 1);
}

int Tables::getStageNoByTag(const std::string& stageTag) {
    loadStageData();
    // The result 0 can be passed on as a row number, since `dataCell` reads it as empty.
    for (int row = 1; row < m_stage->rowCount(); ++row)
        if (dataCell(*m_stage, row, S_TAG) == stageTag) return row;
    return 0;
}

// Characters --------------------------------------------------------------------------------------

int Tables::getCharNum() {
    loadCharData();
    return dataRows(*m_char);
}

int Tables::getCharSaveKanriNo(int charNo) {
    loadCharData();
    return dataInt(*m_char, charNo, C_NO);
}

std::string Tables::getCharName(int charNo) {
    loadCharData();
    return dataCell(*m_char, charNo, C_NAME);
}

// Cuts a cell at its commas and keeps spaces and empty entries: "A,B" gives "A" and "B", while
// "A," gives "A" and "". An empty cell gives no entry at all, not one empty entry.
std::vector<std::string> Tables::listCell(const DataTable& table, int row, int column) {
    std::vector<std::string> list;
    const std::string& cell = dataCell(table, row, column);
    if (cell.empty()) return list;
    for (std::size_t at = 0;;) {
        const auto comma = cell.find(',', at);
        // At the last entry `comma` is `npos`. The length `npos - at` is then larger than what is
        // left, and `substr` takes the rest of the cell.
        list.push_back(cell.substr(at, comma - at));
        if (comma == std::string::npos) return list;
        at = comma + 1;
    }
}

std::vector<std::string> Tables::getCharExistStageTag(int charNo) {
    loadCharData();
    return listCell(*m_char, charNo, C_MAIN);
}

std::vector<std::string> Tables::getCharExistAfterStageTag(int charNo) {
    loadCharData();
    return listCell(*m_char, charNo, C_AFTER);
}

std::vector<std::string> Tables::getCharExistingAddStageTag(int charNo) {
    loadCharData();
    return listCell(*m_char, charNo, C_ADD);
}

std::string Tables::getCharComment(int charNo) {
    loadCharData();
    return dataCell(*m_char, charNo, C_COMMENT);
}

// Whole entries only: "SUIKA" must not match "SUIKAWARI", and no tag is part of another this way.
std::vector<int> Tables::charsWithTag(int column, const std::string& tag) {
    loadCharData();
    std::vector<int> rows;
    // A stage number that does not exist arrives here as an empty tag, which must not match an
    // empty entry in a list.
    if (tag.empty()) return rows;
    for (int row = 1; row < m_char->rowCount(); ++row)
        for (const auto& entry : listCell(*m_char, row, column))
            if (entry == tag) {
                rows.push_back(row);
                // A list that repeats the tag still gives its row once.
                break;
            }
    return rows;
}

std::vector<int> Tables::getCharOfMainStage(int stageNo) {
    return charsWithTag(C_MAIN, getStageTag(stageNo));
}
std::vector<int> Tables::getCharOfAfterStage(int stageNo) {
    return charsWithTag(C_AFTER, getStageTag(stageNo));
}
std::vector<int> Tables::getCharOfAddStage(int addNo) {
    return charsWithTag(C_ADD, getAddStageTag(addNo));
}

// Extra stories -----------------------------------------------------------------------------------

int Tables::getAddNum() {
    loadAddStageData();
    return dataRows(*m_add);
}

int Tables::getAddSaveKanriNo(int addNo) {
    loadAddStageData();
    return dataInt(*m_add, addNo, A_NO);
}

std::string Tables::getAddStageName(int addNo) {
    loadAddStageData();
    return dataCell(*m_add, addNo, A_NAME);
}

std::string Tables::getAddStageTag(int addNo) {
    loadAddStageData();
    return dataCell(*m_add, addNo, A_TAG);
}

int Tables::getAddStageSeNo(int addNo) {
    loadAddStageData();
    return dataInt(*m_add, addNo, A_SE);
}

int Tables::getAddStageBgmNum(int addNo) {
    loadAddStageData();
    return dataInt(*m_add, addNo, A_BGM);
}

int Tables::getAddStageBackNo(int addNo) {
    loadAddStageData();
    return dataInt(*m_add, addNo, A_BACK);
}

std::string Tables::getAddStageCondi(int addNo, int condiNo) {
    loadAddStageData();
    // Condition 1 is column 9 and condition 4 column 12; a fifth would read the comment.
    if (condiNo < 1 || condiNo > 4) return CONDI_ERROR;
    return dataCell(*m_add, addNo, A_CONDI1 + condiNo - 1);
}

std::string Tables::getAddStageComment(int addNo) {
    loadAddStageData();
    return dataCell(*m_add, addNo, A_COMMENT);
}

// Dialogue and hints ------------------------------------------------------------------------------

// A block is found in the header across the width of row 1; its tag column is the next one. A step
// runs from its own row (or row 1 when no step tag is given) down to, not including, "end".
std::optional<std::vector<Tables::ScenarioRow>>
Tables::findStep(const DataTable& table, const std::string& blockTag, const std::string* stepTag) {
    int column = -1;
    // A header standing further right than row 1 reaches is not found. A header in column 4 puts
    // the tags in column 5, the names in 6 and the speech in 7.
    for (int c = 0; c < table.rowSize(1) && column < 0; ++c)
        if (table.cell(0, c) == blockTag) column = c + 1;
    // An empty tag is refused even when the search has matched an empty header cell.
    if (blockTag.empty() || column < 0) {
        log(table.fileName() + ": no block for tag \"" + blockTag + "\"");
        return std::nullopt;
    }
    int row = 1;
    if (stepTag) {
        for (row = 0; row < table.rowCount() && table.cell(row, column) != *stepTag; ++row) {
        }
        if (row == table.rowCount()) {
            log(table.fileName() + ": no step \"" + *stepTag + "\" in block " + blockTag);
            return std::nullopt;
        }
    }
    const int first = row;
    std::vector<ScenarioRow> rows;
    for (; row < table.rowCount(); ++row) {
        // An "end" on the first row gives an empty list that counts as found, so nothing is
        // logged.
        if (table.cell(row, column) == "end") return rows;
        rows.push_back({table.cell(row, column), table.cell(row, column + 1), table.cell(row, column + 2)});
    }
    // The rows collected so far are dropped, so a step without an end yields no dialogue instead
    // of part of it. Rows count from 0, so `first + 1` is the line in the file.
    log(table.fileName() + ": block " + blockTag + " has no \"end\" below line " + std::to_string(first + 1));
    return std::nullopt;
}

std::vector<Tables::ScenarioRow> Tables::getScenarioArr(int stageNo, const std::string& stepTag) {
    loadScenarioData();
    // A missing step and one without rows look the same to the caller; the log tells them apart.
    return findStep(*m_scenario, getStageTag(stageNo), &stepTag).value_or(std::vector<ScenarioRow>{});
}

std::vector<Tables::ScenarioRow> Tables::getAddScenarioArr(int addNo) {
    loadAddScenarioData();
    return findStep(*m_addScenario, getAddStageTag(addNo), nullptr).value_or(std::vector<ScenarioRow>{});
}

std::string Tables::getHint(const std::string& stageTag) {
    loadHintData();
    for (int row = 1; row < m_hint->rowCount(); ++row)
        if (m_hint->cell(row, H_TAG) == stageTag) return m_hint->cell(row, H_HINT);
    log(m_hint->fileName() + ": no hint for stage \"" + stageTag + "\"");
    return {};
}

// Others ------------------------------------------------------------------------------------------

std::string Tables::getFixedNo(int n) {
    if (n < 1 || n > 20) return {};
    // U+2460 + (n - 1): E2 91 A0 to E2 91 B3 in UTF-8.
    return std::string{'\xE2', '\x91', static_cast<char>(0xA0 + n - 1)};
}

std::string Tables::getTwoDigitNo(int n) {
    // Negative numbers get no zero: -3 stays "-3".
    return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n);
}

// Opens locked extra stories whose conditions are met. A story that has been moved on no longer
// has the locked state, so running this again skips it.
void Tables::checkAddStat() {
    if (!m_pro) return;
    for (int addNo = 1; addNo <= getAddNum(); ++addNo) {
        if (m_pro->getAddStatFlg(addNo) != STEP_ADD_MIKAIHO) continue;
        bool met = true;
        for (int condiNo = 1; condiNo <= ADD_CONDITION_MAX && met; ++condiNo) {
            const std::string tag = getAddStageCondi(addNo, condiNo);
            // "none" ends the conditions: those after it are not read, and a story with "none"
            // first opens at once. With "A" and then "none", stage A alone decides.
            if (tag == "none") break;
            const int stageNo = getStageNoByTag(tag);
            // An unknown tag gives stage 0, which keeps the story locked without asking the play
            // state about a stage that does not exist.
            met = stageNo > 0 && m_pro->getDogaScenarioKaihoFlg(stageNo) == 1;
        }
        if (met) m_pro->changeAddStat(addNo, STEP_ADD_KAIHO_TAIKI);
    }
}

TablesCheck Tables::check(const TablesCheck::Names* names) {
    // Not `loadStageData`, which could merge the table into the play data before it is checked.
    // The table stays loaded with `m_merged` unchanged, so a pending merge is done by the next
    // stage accessor unless `refuseMerge` is called first.
    load(m_stage, "stageData.txt");
    loadScenarioData();
    loadCharData();
    loadAddStageData();
    loadAddScenarioData();
    loadHintData();
    return TablesCheck({*m_stage, *m_scenario, *m_char, *m_add, *m_addScenario, *m_hint}, names);
}
