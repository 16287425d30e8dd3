#pragma once
// The start-up check of the six data tables: every header, every cell of every data row, save slots,
// tags and the dialogue blocks. `Tables::checkData` runs it over its loaded tables; each problem is
// one message naming the file, the line (1 is the header) and the column (counted from 1) and
// saying what is wrong, so a malformed edition of a file is caught before play, not in it.
#include "lib/DataTable.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class TablesCheck {
public:
    struct Files {
        const DataTable& stage;       // stageData.txt
        const DataTable& scenario;    // scenarioData.txt
        const DataTable& chars;       // charData.txt
        const DataTable& add;         // spStageData.txt
        const DataTable& addScenario; // spScenarioData.txt
        const DataTable& hint;        // hintData.txt
    };

    explicit TablesCheck(const Files& files); // runs every check; keeps no reference to `files`

    const std::vector<std::string>& problems() const { return m_problems; } // empty when all is well

private:
    enum class Kind { Text, Int, Slot, Tag, StageTag, StageList, AddList, Condition };
    struct Column {
        const char* name; // the header cell
        Kind kind;        // what its cells must hold
    };

    using Seen = std::map<std::string, int>; // a unique value and the row it was first met in

    void checkTable(const DataTable& table, const std::vector<Column>& columns);
    void checkUnread(const DataTable& table);
    void checkCell(const DataTable& table, int row, int column, const Column& spec, Seen& seen);
    void checkUnique(const DataTable& table, int row, int column, const char* columnName,
                     const std::string& what, Seen& seen);
    bool checkList(const std::string& cell, const std::set<std::string>& known, bool single);
    void checkBlocks(const DataTable& dialogue, const DataTable& owners);
    void checkBlock(const DataTable& dialogue, const std::string& tag, int column);
    void checkHints(const DataTable& hint, const DataTable& stage);
    void problem(const DataTable& table, int row, int column, const std::string& what,
                 const char* columnName = nullptr);

    std::set<std::string> m_stageTags;   // every stage tag
    std::set<std::string> m_addTags;     // every extra-story tag
    std::vector<std::string> m_problems; // in the order found
};
