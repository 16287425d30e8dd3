/*
 * Pins how cell text becomes a number and what a read beyond the table gives. Conversion is
 * lenient, with a value for each text here, while isInt is the strict test.
 */
#include "lib/DataTable.h"

#include <gtest/gtest.h>

TEST(DataTable, IntegerConversion) {
    struct Case {
        const char* text;
        int value;
        bool plain; // a whole number as the files must hold it
    };
    // Fractions are cut toward zero and 99999999999 stops at the int maximum, but trailing letters
    // make "12abc" 0, not 12.
    const Case cases[] = {
        {"12", 12, true},    {"-3", -3, true},     {"0", 0, true},
        {" 7 ", 7, false},   {"1.9", 1, false},    {"-1.9", -1, false},
        {"0x10", 16, false}, {"abc", 0, false},    {"12abc", 0, false},
        {"", 0, false},      {"none", 0, false},   {"inf", 0, false},
        {"+4", 4, false},    {"1e3", 1000, false}, {"99999999999", 2147483647, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DataTable::toInt(c.text), c.value);
        EXPECT_EQ(DataTable::isInt(c.text), c.plain);
    }
}

TEST(DataTable, CellsOutsideTheTableAreEmpty) {
    // The "\r" ends row 0, so row 1 has the single cell "1".
    const DataTable table("t.txt", "h\tx\r1");
    EXPECT_EQ(table.cell(1, 0), "1");
    EXPECT_EQ(table.cell(1, 1), "");
    EXPECT_EQ(table.cell(-1, 0), "");
    EXPECT_EQ(table.cell(2, 0), "");
    EXPECT_EQ(table.cell(0, -1), "");
    EXPECT_EQ(table.intCell(5, 5), 0);
}
