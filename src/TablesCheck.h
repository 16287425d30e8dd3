#pragma once
// The start-up check of the six data tables: every header, every cell of every data row, save slots,
// tags and the dialogue blocks. `Tables::checkData` runs it over its loaded tables; each problem is
// one message naming the file, the line (1 is the header) and the column (counted from 1) and
// saying what is wrong, so a malformed edition of a file is caught before play, not in it.
//
// Given the game's `Names`, it also checks what the rows name outside the tables: the sounds of
// every stage and extra story, every stage's answer picture, and for a stage whose class is built
// the pictures of its named items and the hotspots its class binds in its drawing. `Main` runs it at
// start-up, before anything is taken from the tables into the save.
#include "lib/DataTable.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace rt {
class Library;
class Registry;
} // namespace rt

class TablesCheck {
public:
    // What the rows may name, as the running game has it. No reference is kept.
    struct Names {
        const rt::Library& library;                    // pictures, and the drawings of the classes
        const rt::Registry& registry;                  // the built stage classes
        std::function<bool(const std::string&)> sound; // true for a name the sound table plays
    };
    // One problem: where it is and the message that says it.
    struct Problem {
        std::string file;  // "stageData.txt"
        int line = 0;      // 1 is the header; 0 when the problem is the file's as a whole
        std::string field; // the column's header, "" when no column is at fault
        std::string text;  // "stageData.txt:3: column 1 (no): ..."
    };

    struct Files {
        const DataTable& stage;       // stageData.txt
        const DataTable& scenario;    // scenarioData.txt
        const DataTable& chars;       // charData.txt
        const DataTable& add;         // spStageData.txt
        const DataTable& addScenario; // spScenarioData.txt
        const DataTable& hint;        // hintData.txt
    };

    // Runs every check; keeps no reference to `files` or `names`. Without names only the tables
    // themselves are checked.
    explicit TablesCheck(const Files& files, const Names* names = nullptr);

    const std::vector<std::string>& problems() const { return m_problems; } // empty when all is well
    const std::vector<Problem>& found() const { return m_found; }           // the same, by place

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
    void checkNames(const Files& files, const Names& names);
    void checkStageNames(const DataTable& stage, int row, const Names& names);
    void checkHotspots(const DataTable& stage, int row, const Names& names);
    void problem(const DataTable& table, int row, int column, const std::string& what,
                 const char* columnName = nullptr);

    std::set<std::string> m_stageTags;   // every stage tag
    std::set<std::string> m_addTags;     // every extra-story tag
    std::vector<std::string> m_problems; // in the order found
    std::vector<Problem> m_found;        // the same problems, by place
};
