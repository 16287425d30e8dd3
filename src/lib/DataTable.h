#pragma once
// One data file cut into rows and cells by the game's splitter (`MyUtil::textFieldToArrayArray`, tab
// separated): rows at every CR (the loader has made every line end a CR), the table ends at the first
// empty row, a row ends at its first empty cell. Row 0 is the header. Cells are kept as text and
// never changed; `Tables` owns one per file for the whole run.
//
// Reading past a row's end gives the empty text, so a lookup that misses never crashes.
#include <string>
#include <string_view>
#include <vector>

class DataTable {
public:
    using Row = std::vector<std::string>;

    DataTable() = default;
    DataTable(std::string fileName, std::string_view text); // splits `text` (a loaded file's text)

    const std::string& fileName() const { return m_fileName; }
    int unreadLines() const { return m_unreadLines; } // lines of text below a blank line that ended the table
    int rowCount() const { return static_cast<int>(m_rows.size()); } // header included
    int rowSize(int row) const;                                      // cells in a row; 0 outside
    const std::string& cell(int row, int column) const;              // "" outside the table
    int intCell(int row, int column) const { return toInt(cell(row, column)); }

    // The tables' integer conversion: a decimal (or 0x hexadecimal) number, surrounded by white
    // space or not, cut toward zero; text that is no number counts as 0.
    static int toInt(std::string_view text);
    static bool isInt(std::string_view text); // a plain whole number, as the files must hold

private:
    std::string m_fileName;  // the data file it came from, for messages
    std::vector<Row> m_rows; // header first
    int m_unreadLines = 0;   // text lines the table never reached
};
