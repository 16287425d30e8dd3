/*
 * Checks the static helpers of MyUtil: splitting text into rows and cells, drawing random
 * integers, trimming, grouping digits, opening pages and finding a node's place on the stage.
 * Table-driven tests run their cases under SCOPED_TRACE, so a failure names the case it came from.
 * The random source, the seed and the browser are set through static calls and outlive a single
 * case. A test that installs a source or a browser therefore puts nullptr back before it ends.
 */
#include "lib/MyUtil.h"

#include "platform/RecordingBrowserOpener.h"
#include "runtime/Node.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Rows = MyUtil::Rows;

// An empty row ends the whole text and an empty cell ends its row. In "a\tb\rc\r\rd" the third row
// is empty, so "d" is never reached; in "a\t\tb" the second cell is empty, so "b" is dropped. A
// row of spaces is not empty in this sense: it yields a row without cells and the splitting goes
// on.
TEST(MyUtilTest, TheSplitterStopsAtTheFirstEmptyRowAndCell) {
    struct Case {
        const char* name;
        const char* text;
        Rows rows; // with first indexes 0 and 0
    };
    const Case cases[] = {
        {"third line empty", "a\tb\rc\r\rd", {{"a", "b"}, {"c"}}},
        {"two tabs end the cells", "a\t\tb", {{"a"}}},
        {"leading tab gives a row with no cells", "\tx\ry", {{}, {"y"}}},
        {"trailing tab and spaces", "a\tb\t  \rc", {{"a", "b"}, {"c"}}},
        {"spaces around a tab stay", "  a \t b\r", {{"a ", " b"}}},
        {"row of spaces has no cells", "a\r   \rb", {{"a"}, {}, {"b"}}},
        {"whole text trimmed", "\r\n a\r", {{"a"}}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MyUtil::textFieldToArrayArray(c.text, "\t", 0, 0), c.rows);
    }
}

// Without explicit first indexes both count from 1: row 0 is an empty row, and cell 0 of each
// later row is an empty text. The first cell of the text is thus found at [1][1].
TEST(MyUtilTest, FirstIndexesOfOneLeaveIndexZeroEmpty) {
    EXPECT_EQ(MyUtil::textFieldToArrayArray("a,b\rc", ","), (Rows{{}, {"", "a", "b"}, {"", "c"}}));
}

TEST(MyUtilTest, RandomNumbersCoverTheRangeBothEndsIncluded) {
    struct Case {
        const char* name;
        double r;
        int min, max, expected;
    };
    // The range counts both ends: with 1 to 6 there are six values, so r 0.5 lies 0.5 * 6 = 3
    // steps above 1, which is 4. An r just below 1 stays under six steps and gives 6, not 7.
    const Case cases[] = {
        {"r 0 gives min", 0.0, 1, 6, 1},
        {"r just below 1 gives max", 0.9999999999, 1, 6, 6},
        {"middle", 0.5, 1, 6, 4},
        {"equal bounds", 0.7, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lambda refers to an element of cases, so it must not stay installed once this test
        // returns.
        MyUtil::setRandomSource([&] { return c.r; });
        EXPECT_EQ(MyUtil::xGetRandom(c.min, c.max), c.expected);
    }
    // Removes the fixed source first, so that the draws below come from the seeded generator.
    MyUtil::setRandomSource(nullptr);
    MyUtil::seedRandom(42);
    std::set<int> seen;
    for (int i = 0; i < 600; ++i)
        seen.insert(MyUtil::xGetRandom(1, 6));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(MyUtilTest, ASeedRepeatsItsDraws) {
    MyUtil::seedRandom(7);
    std::vector<int> first, second;
    for (int i = 0; i < 20; ++i)
        first.push_back(MyUtil::xGetRandom(1, 1000));
    // Seeding again with the same number must restart the sequence, not continue it after the
    // first 20 draws.
    MyUtil::seedRandom(7);
    for (int i = 0; i < 20; ++i)
        second.push_back(MyUtil::xGetRandom(1, 1000));
    EXPECT_EQ(first, second);
}

TEST(MyUtilTest, TrimRemovesOnlySpacesLineFeedsAndReturns) {
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    };
    // Blanks inside the text stay. A tab must survive because it separates cells in the texts the
    // splitter reads.
    const Case cases[] = {
        {"both ends", " \r\na b\n ", "a b"},
        {"tab stays", "a\t", "a\t"},
        {"ideographic space stays", "a\u3000", "a\u3000"},
        {"only blanks", " \n\r ", ""},
        {"nothing to cut", "abc", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MyUtil::trim(c.text), c.expected);
    }
}

TEST(MyUtilTest, NumberFormatGroupsDigitsByThree) {
    struct Case {
        double number;
        const char* expected;
    };
    // The sign is not counted as a digit, so -12 gets no comma after the minus. The last case lies
    // beyond the range of a 32-bit integer.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {123456, "123,456"},
        {49999999, "49,999,999"},
        {-12, "-12"},
        {1234567890123, "1,234,567,890,123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(MyUtil::numberFormat(c.number), c.expected);
    }
}

// Which addresses count is the browser seam's rule (BrowserOpenerTest); here only the hand-over.
TEST(MyUtilTest, WebOpenGoesThroughTheBrowserSetAndNowhereWithoutOne) {
    auto browser = std::make_shared<platform::RecordingBrowserOpener>();
    MyUtil::setBrowser(browser);
    MyUtil::webOpen("https://example.test/");
    // Refused by the opener, so it must be missing from the recorded list.
    MyUtil::webOpen("file:///etc/passwd");
    // With no browser set, the next call must do nothing and must not fail.
    MyUtil::setBrowser(nullptr);
    MyUtil::webOpen("http://example.test/");
    EXPECT_EQ(browser->opened(), (std::vector<std::string>{"https://example.test/"}));
}

// The id goes to a different place in each link: as the app_id parameter for the review page, and
// in front of "-banner" for the other.
TEST(MyUtilTest, TheFixedLinksPointAtTheMakersPages) {
    auto browser = std::make_shared<platform::RecordingBrowserOpener>();
    MyUtil::setBrowser(browser);
    MyUtil::_review("api.example.test", 170);
    MyUtil::_line_friend("api.example.test", 170);
    MyUtil::setBrowser(nullptr);
    EXPECT_EQ(browser->opened(),
              (std::vector<std::string>{"http://api.example.test/api_v1/review.php?app_id=170",
                                        "http://api.example.test/tw-friend?170-banner"}));
}

// Where a node's origin lies on the stage, through every transform above it.
TEST(MyUtilTest, GetGlobalPointIsTheOriginInStagePoints) {
    struct Case {
        const char* name;
        rt::Point outer, inner;
        double outerScale;
        rt::Point expected;
    };
    // The parent's scale applies to the child's position but not to its own. Scaled parent: 100 +
    // 2 * 12 = 124 and 200 + 2 * 34 = 268. Negative: -50 + 0.5 * -5 = -52.5 and 10 + 0.5 * -20 =
    // 0.
    const Case cases[] = {
        {"on the stage", {0, 0}, {12, 34}, 1, {12, 34}},
        {"moved parent", {100, 200}, {12, 34}, 1, {112, 234}},
        {"scaled parent", {100, 200}, {12, 34}, 2, {124, 268}},
        {"negative", {-50, 10}, {-5, -20}, 0.5, {-52.5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto outer = std::make_shared<rt::Node>();
        auto inner = std::make_shared<rt::Node>();
        outer->addChild(inner);
        outer->setPosition(c.outer);
        outer->setScaleX(c.outerScale);
        outer->setScaleY(c.outerScale);
        inner->setPosition(c.inner);
        EXPECT_EQ(MyUtil::getGlobalPoint(*inner), c.expected);
    }
}

} // namespace
