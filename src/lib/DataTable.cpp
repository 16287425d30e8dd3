/*
 * Splits a file's text into rows once, at construction, and then answers reads by row and column,
 * with forgiving conversion of cells to integers.
 */
#include "lib/DataTable.h"

#include "lib/MyUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::string_view trimmed(std::string_view s, std::string_view chars) {
    const auto begin = s.find_first_not_of(chars);
    if (begin == std::string_view::npos) return {};
    return s.substr(begin, s.find_last_not_of(chars) - begin + 1);
}

} // namespace

DataTable::DataTable(std::string fileName, std::string_view text)
    : m_fileName(std::move(fileName)), m_rows(MyUtil::textFieldToArrayArray(std::string(text), "\t", 0, 0)) {
    const std::string body = MyUtil::trim(std::string(text));
    const auto lines = body.empty() ? 0 : std::count(body.begin(), body.end(), '\r') + 1;
    // Counts the blank line too: two filled lines, a blank one and a filled one make 4 lines and 2
    // rows, so 2 are unread.
    m_unreadLines = static_cast<int>(lines) - rowCount();
}

int DataTable::rowSize(int row) const {
    return row >= 0 && row < rowCount() ? static_cast<int>(m_rows[static_cast<std::size_t>(row)].size()) : 0;
}

const std::string& DataTable::cell(int row, int column) const {
    static const std::string empty;
    // rowSize gives 0 for a row outside the table, so this one test guards the row index as well.
    if (column < 0 || column >= rowSize(row)) return empty;
    return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

int DataTable::toInt(std::string_view text) {
    text = trimmed(text, " \t\n\r");
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    double value = 0;
    const char* end = text.data() + text.size();
    std::from_chars_result result{};
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        unsigned long long hex = 0;
        result = std::from_chars(text.data() + 2, end, hex, 16);
        value = static_cast<double>(hex);
    } else {
        result = std::from_chars(text.data(), end, value);
    }
    // The whole text must be used up: "12.9" gives 12 and "-0x10" gives -16, but "12a" gives 0.
    // from_chars also reads "inf" and "nan", which the finite test turns to 0.
    if (text.empty() || result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return 0;
    value = std::trunc(negative ? -value : value);
    // Clamped before the cast, because converting a double outside int's range is undefined;
    // "3000000000" gives 2147483647.
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(value < lo ? lo : value > hi ? hi : value);
}

bool DataTable::isInt(std::string_view text) {
    if (!text.empty() && text[0] == '-') text.remove_prefix(1);
    // Nine digits at most, so the number fits an int. A plus sign, white space and hexadecimal
    // fail here although toInt reads them.
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}
