/*
 * Checks how ScenarioLine reads a scenario line: the command in a tag, a number, the shown text
 * and marked spans of a speech, and the removal of a word. The first three tests run tables of
 * cases, with each input or case name traced so that a failure names its row. The functions are
 * called on the class directly, so no game or harness is started.
 */
#include "common/ScenarioLine.h"

#include <gtest/gtest.h>

namespace {

using Command = ScenarioLine::Command;

// A fixed order of the words decides, not their place in the tag: "delay24change" and
// "change24delay" both give Delay. A command word need not fill the tag, as "item3" shows.
TEST(ScenarioLineTest, TheFirstCommandWordInTheGamesOrderDecidesWithExactCase) {
    struct Case {
        const char* tag;
        Command command;
    } const cases[] = {
        {"+", Command::None},
        {"", Command::None},
        {"talk_1_2", Command::None},
        {"kyakuExit", Command::KyakuExit},
        {"charEnterkyakuExit", Command::KyakuExit},
        {"charEnter", Command::CharEnter},
        {"item3", Command::Item},
        {"delay24", Command::Delay},
        {"delay24change", Command::Delay},
        {"change24delay", Command::Delay},
        {"change", Command::Change},
        {"gimicStart", Command::GimicStart},
        {"kakudaiGimicStart", Command::KakudaiGimicStart},
        {"Delay24", Command::None},
        {"ITEM1", Command::None},
        {"GimicStart", Command::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(ScenarioLine::commandOf(c.tag), c.command);
    }
}

// The whole text has to be the number, so " 4" and "2.5" are refused rather than read in part.
// Leading zeros stay decimal, and a value too large for int gives nullopt.
TEST(ScenarioLineTest, WholeNumbersAboveZeroOnly) {
    struct Case {
        const char* text;
        std::optional<int> number;
    } const cases[] = {
        {"24", 24},
        {"1", 1},
        {"007", 7},
        {"", std::nullopt},
        {"0", std::nullopt},
        {"-3", std::nullopt},
        {"2.5", std::nullopt},
        {"x", std::nullopt},
        {" 4", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ScenarioLine::wholeNumber(c.text), c.number);
    }
}

// Marks pair up from the left: in "$a$b$c" the first two enclose "a", and the third, left without
// a partner, vanishes without opening a span. "##" becomes a line break inside spans too, so a
// span's text matches what is shown.
TEST(ScenarioLineTest, SpeechLosesItsMarksAndKeepsItsSpans) {
    struct Case {
        const char* name;
        const char* speech;
        const char* shown;
        std::vector<std::string> spans;
    } const cases[] = {
        {"plain", "こんにちは", "こんにちは", {}},
        {"two spans", "$水道$で$洗って$ね", "水道で洗ってね", {"水道", "洗って"}},
        {"one mark", "百$円", "百円", {}},
        {"unclosed after a span", "$a$b$c", "abc", {"a"}},
        {"breaks", "一##二##三", "一\n二\n三", {}},
        {"span over a break", "$上##下$", "上\n下", {"上\n下"}},
        {"markup stays text", "<b>&amp;</b>", "<b>&amp;</b>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto speech = ScenarioLine::speechOf(c.speech);
        EXPECT_EQ(speech.shown, c.shown);
        EXPECT_EQ(speech.spans, c.spans);
    }
}

TEST(ScenarioLineTest, WithoutTakesEveryOccurrence) {
    EXPECT_EQ(ScenarioLine::without("change24changedelay", "change"), "24delay");
    EXPECT_EQ(ScenarioLine::without("item", "item"), "");
}

} // namespace
