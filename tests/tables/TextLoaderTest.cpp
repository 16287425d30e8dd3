/*
 * Feeds raw bytes through a file on disk to TextLoader and checks the text, the load flag and the
 * error that come out. The normalised text then goes on to DataTable, so one list of cases covers
 * both the cleaning of line ends and the cutting into rows and cells. The loader does its reading
 * in the constructor, which is why the tests write the file first and ask right afterwards.
 */
#include "common/TextLoader.h"

#include "TablesFixture.h"
#include "lib/DataTable.h"

namespace {

struct Case {
    const char* name;
    std::string raw;                  // the file's bytes
    std::string text;                 // the loader's text
    std::vector<DataTable::Row> rows; // the table cut from it
};

// CR LF, LF and CR all become one CR, so a CR LF pair never leaves a blank line behind. That
// matters because a blank line ends the table: "h\r1\r\r2" gives two rows and the 2 is not
// reached. An empty cell ends only its row, and a row that starts with a tab stays as an empty
// row, so the rows after it keep their numbers.
const Case cases[] = {
    {"CR LF", "a\tb\r\nc\td\r\n", "a\tb\rc\td", {{"a", "b"}, {"c", "d"}}},
    {"LF", "a\tb\nc\td\n", "a\tb\rc\td", {{"a", "b"}, {"c", "d"}}},
    {"CR", "a\tb\rc\td\r", "a\tb\rc\td", {{"a", "b"}, {"c", "d"}}},
    {"mixed", "a\r\nb\nc\rd", "a\rb\rc\rd", {{"a"}, {"b"}, {"c"}, {"d"}}},
    {"byte-order mark", "\xEF\xBB\xBFno\ttag\n1\tX", "no\ttag\r1\tX", {{"no", "tag"}, {"1", "X"}}},
    {"blank line ends the table", "h\n1\n\n2\n", "h\r1\r\r2", {{"h"}, {"1"}}},
    {"empty cell ends the row", "a\t\tb\nc", "a\t\tb\rc", {{"a"}, {"c"}}},
    {"leading tab gives an empty row", "h\n\tx\n3", "h\r\tx\r3", {{"h"}, {}, {"3"}}},
    {"spaces and blank lines around the text", "\n  h\t1 \n2\n \n\n", "h\t1 \r2", {{"h", "1"}, {"2"}}},
    {"tab at the very end stays", "h\tx\t", "h\tx\t", {{"h", "x"}}},
    {"ideographic space stays",
     "\xE3\x80\x80h\xE3\x80\x80",
     "\xE3\x80\x80h\xE3\x80\x80",
     {{"\xE3\x80\x80h\xE3\x80\x80"}}},
    {"empty file", "", "", {}},
};

} // namespace

TEST(TextLoader, NormalisesLineEndsAndSplits) {
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("textfile/data.txt", c.raw);
        TextLoader loader(folder.path(), "data.txt");
        EXPECT_EQ(loader.loadFlg, 1);
        EXPECT_EQ(loader.getText(), c.text);
        const DataTable table("data.txt", loader.getText());
        // The sizes are asserted, not just expected, because the loops below use them to index
        // into c.rows.
        ASSERT_EQ(table.rowCount(), static_cast<int>(c.rows.size()));
        for (int r = 0; r < table.rowCount(); ++r) {
            ASSERT_EQ(table.rowSize(r), static_cast<int>(c.rows[static_cast<std::size_t>(r)].size()));
            for (int col = 0; col < table.rowSize(r); ++col)
                EXPECT_EQ(table.cell(r, col),
                          c.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)]);
        }
    }
}

TEST(TextLoader, UnreadableFileStaysPendingWithAnError) {
    TempFolder folder;
    folder.write("textfile/dir/inner.txt", "x");
    // "dir" exists, but as a folder, made by writing inner.txt into it. It must fail like the
    // missing file, with the flag left at 0.
    for (const char* name : {"missing.txt", "dir"}) {
        SCOPED_TRACE(name);
        TextLoader loader(folder.path(), name);
        EXPECT_EQ(loader.loadFlg, 0);
        EXPECT_EQ(loader.getText(), "");
        EXPECT_NE(loader.error().find(std::string("textfile/") + name), std::string::npos);
    }
}

TEST(TextLoader, ClearTextKeepsTheLoadFlag) {
    TempFolder folder;
    folder.write("textfile/a.txt", "abc");
    TextLoader loader(folder.path(), "a.txt");
    loader.clearText();
    EXPECT_EQ(loader.loadFlg, 1);
    EXPECT_EQ(loader.getText(), "");
}

// Bad bytes are named by their line and kept: the tables read what they can.
TEST(TextLoader, BadUtf8IsReportedWithItsLineAndTheTextKept) {
    TempFolder folder;
    struct Case {
        const char* name;
        std::string raw;
        const char* error; // "" for none
    };
    const Case cases[] = {
        {"valid Japanese", "h\n\xE3\x81\x82\n", ""},
        {"a written replacement character", "h\n\xEF\xBF\xBD\n", ""},
        {"a stray continuation byte", "h\r\nok\r\nb\x80x\n", "textfile/data.txt: line 3 is not valid UTF-8"},
        {"a cut sequence at the end", "h\n\xE3\x81", "textfile/data.txt: line 2 is not valid UTF-8"},
        {"Latin-1", "caf\xE9\n", "textfile/data.txt: line 1 is not valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("textfile/data.txt", c.raw);
        TextLoader loader(folder.path(), "data.txt");
        EXPECT_EQ(loader.loadFlg, 1);
        EXPECT_EQ(loader.error(), c.error);
        EXPECT_EQ(loader.getText(), TextLoader::normalise(c.raw));
    }
}
