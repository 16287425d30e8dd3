/*
 * Checks how a save value becomes a text with type letters, how the two become a value again, and
 * when a live value counts as changed. encode chooses the letters and decode depends on them, so
 * the tables for both directions have to agree on separators and letters. The functions keep no
 * state between calls, but encode may change the value passed to it. differs is looser for plain
 * values than for lists, because a plain number comes back from its text as text.
 */
#include "system/SaveValueCodec.h"

#include <gtest/gtest.h>

#include <cmath>

using nlohmann::json;

namespace {

// A line feed ends each element of a list, and in nested lists a tab ends each inner element.
// These are terminators, not separators: in "a\nb" the "b" has none and is dropped.
TEST(SaveValueCodecTest, StoredTextDecodesByItsTypeLetters) {
    struct Case {
        const char* name;
        const char* csv;
        const char* type;
        json expected;
    };
    // Integer vectors cut towards zero (-2.5 gives -2) and wrap at 32 bits: 4294967297 is 2^32 + 1
    // and gives 1, 2147483648 gives -2147483648, and -1 read as unsigned gives 4294967295. In a
    // boolean vector only "false", "null", "undefined" and an empty element are false, so "x" is
    // true. Letters the decoder doesn't know leave the text as it is, even "true".
    const Case cases[] = {
        {"plain stays text", "12", "P", "12"},
        {"plain booleans", "false", "P", false},
        {"list", "a\ntrue\n", "A", {"a", true}},
        {"empty list", "", "A", json::array()},
        {"first CR LF is a line feed", "a\r\nb\r\n", "A", {"a", "b\r"}},
        {"text behind the last line feed dropped", "a\nb", "A", {"a"}},
        {"list of lists", "1\tfalse\t\n\n", "AA", json::array({{"1", false}, json::array()})},
        {"int vector", "3.7\n-2.5\nabc\n\n", "VI", {3, -2, 0, 0}},
        {"int vector wraps", "4294967297\n2147483648\n", "VI", {1, -2147483648LL}},
        {"unsigned vector", "-1\n7\n", "VUI", {4294967295LL, 7}},
        {"real vector", "1.5\n\n", "VN", {1.5, 0}},
        {"boolean vector",
         "true\nfalse\nx\n\nnull\nundefined\n",
         "VB",
         {true, false, true, false, false, false}},
        {"text vector", "a\nnull\nundefined\n\n", "VS", {"a", nullptr, nullptr, ""}},
        {"vector of int vectors", "1\t2\t\n3\t\n", "VVI", json::array({{1, 2}, {3}})},
        {"vector of text vectors", "a\tnull\t\n", "VVS", json::array({{"a", nullptr}})},
        {"vector of real vectors", "0.5\t\n", "VVN", json::array({{0.5}})},
        {"vector of boolean vectors", "true\t\t\n", "VVB", json::array({{true, false}})},
        {"vector of unsigned vectors", "-1\t\n", "VVUI", json::array({{4294967295LL}})},
        {"unknown letters keep the text", "x\ny", "Q", "x\ny"},
        {"unknown vector letters keep the text", "7\n8\n", "VX", "7\n8\n"},
        {"unknown letters keep a boolean's text", "true", "Z", "true"},
        {"no letters keep the text", "false", "", "false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SaveValueCodec::decode(c.csv, c.type), c.expected);
    }
}

// Kept out of the table because NaN is not equal to itself, so a comparison with an expected value
// would always fail. An empty element, in contrast, reads as 0.
TEST(SaveValueCodecTest, ARealVectorReadsNonNumbersAsNaN) {
    const json decoded = SaveValueCodec::decode("x\n", "VN");
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_TRUE(std::isnan(decoded[0].get<double>()));
}

TEST(SaveValueCodecTest, ValuesEncodeToTheirLettersAndText) {
    struct Case {
        const char* name;
        json value;
        const char* vectorType;
        const char* type;
        const char* csv;
    };
    // The vector letters survive only if the nesting of the value still fits them: a list of lists
    // under "VI" becomes "AA", a flat list under "VVI" becomes "A". 9007199254740993 is 2^53 + 1,
    // which a double can't hold, so integers must not pass through one. NaN is written as 0 and is
    // therefore not read back as NaN.
    const Case cases[] = {
        {"numbers list", {0, 2, 1}, "", "A", "0\n2\n1\n"},
        {"two lists", json::array({{1, 2}, {3}}), "", "AA", "1\t2\t\n3\t\n"},
        {"real", 0.1, "", "P", "0.1"},
        {"whole real", 3.0, "", "P", "3"},
        {"large integer", 9007199254740993LL, "", "P", "9007199254740993"},
        {"int vector kept", {1, 2}, "VI", "VI", "1\n2\n"},
        {"NaN in a number vector is 0", json::array({NAN}), "VN", "VN", "0\n"},
        {"vector letters dropped for a list of lists", json::array({{1}}), "VI", "AA", "1\t\n"},
        {"nested vector kept", json::array({{1}, {2}}), "VVI", "VVI", "1\t\n2\t\n"},
        {"nested vector dropped for a flat list", {1}, "VVI", "A", "1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // encode needs a value it may change, and the cases are const.
        json value = c.value;
        const auto encoded = SaveValueCodec::encode(value, c.vectorType);
        EXPECT_EQ(encoded.type, c.type);
        EXPECT_EQ(encoded.csv, c.csv);
    }
}

TEST(SaveValueCodecTest, UndefinedElementsAreReplacedInTheLiveList) {
    json list = {"undefined", 1, json::array({"undefined"})};
    // The result is ignored on purpose: what counts is that the caller's own list now has empty
    // texts, in the inner list too.
    SaveValueCodec::encode(list);
    EXPECT_EQ(list, json({"", 1, json::array({""})}));
}

TEST(SaveValueCodecTest, PlainValuesCompareLooselyAndListsDeeply) {
    struct Case {
        const char* name;
        json live;
        json last;
        bool differs;
    };
    // A plain number equals its text, and true equals 1, but two texts must match exactly, so "01"
    // and "1" differ. Inside lists the kinds must match as well: the number 1 against the text "1"
    // counts as a change. The nested cases name json::array because a bare list of pairs that
    // start with a text would become an object.
    const Case cases[] = {
        {"number and its text", 1, "1", false},
        {"real and its text", 2.5, "2.5", false},
        {"true and 1", true, 1, false},
        {"false and 0", false, "0", false},
        {"true and true", true, true, false},
        {"texts differ", "01", "1", true},
        {"numbers differ", 2, "1", true},
        {"text that is no number", "abc", 0, true},
        {"list and plain", {"1"}, "1", true},
        {"equal lists", {"1", true}, {"1", true}, false},
        {"element kinds differ", {1}, {"1"}, true},
        {"inner element differs", json::array({{"1", "2"}}), json::array({{"1", "3"}}), true},
        {"longer list", {"1", "2"}, {"1"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SaveValueCodec::differs(c.live, c.last), c.differs);
    }
}

} // namespace
