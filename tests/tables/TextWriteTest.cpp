/*
 * Drives TextWrite, which types text into a TextField bit by bit, on a grid where the width of
 * each character is known. addText queues text, writeStart begins, and each writeLoop call moves
 * on by one step and returns 0 when idle, 1 while writing and 2 once at the end. textAllWrite
 * writes all the rest in one call. The results are read back from the field as plain text, as
 * formatted runs or as HTML.
 */
#include "common/TextWrite.h"

#include "runtime/GridMetrics.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Grid metrics at 24 points: a full-width character is 24 wide and a line 24 high. A field 100 wide
// takes 4 such characters on a line (96 <= 100 - 3) and 100 high shows 4 lines (96 <= 100).
std::shared_ptr<rt::TextField> makeField(double width = 100, double height = 100) {
    return std::make_shared<rt::TextField>(rt::TextFieldDef{.width = width,
                                                            .height = height,
                                                            .format = {},
                                                            .multiline = true,
                                                            .wordWrap = true,
                                                            .metrics = std::make_shared<rt::GridMetrics>()});
}

// Runs the writer until it reports the end; returns the calls that wrote something and the end call.
int callsToEnd(TextWrite& writer, int limit = 1000) {
    int calls = 0;
    // The call that returns 2 ends the loop before ++calls runs, hence the + 1 below. Three
    // characters at speed 1 give 3 + 1 = 4. The limit stops a writer that never reports its end.
    while (writer.writeLoop() != 2 && ++calls < limit) {
    }
    return calls + 1;
}

// field is declared before writer because writer is built from *field, and the shared pointer
// keeps the field alive as long as the writer.
struct Writer {
    explicit Writer(std::shared_ptr<rt::TextField> f = makeField()) : field(std::move(f)), writer(*field) {}
    std::shared_ptr<rt::TextField> field;
    TextWrite writer;
};

} // namespace

TEST(TextWrite, OneCharacterPerCallAtSpeedOne) {
    Writer w;
    w.writer.addText("あいう");
    EXPECT_EQ(w.writer.writeLoop(), 0); // not started
    EXPECT_EQ(w.field->text(), "");
    w.writer.writeStart();
    const char* shown[] = {"あ", "あい", "あいう"};
    for (const char* text : shown) {
        EXPECT_EQ(w.writer.writeLoop(), 1);
        EXPECT_EQ(w.field->text(), text);
    }
    EXPECT_TRUE(w.writer.isStart());
    EXPECT_EQ(w.writer.writeLoop(), 2); // at once, without waiting out the speed
    EXPECT_FALSE(w.writer.isStart());
    // The end is reported once; after that the writer is idle again and answers 0.
    EXPECT_EQ(w.writer.writeLoop(), 0);
}

TEST(TextWrite, SpeedCountsCallsPerCharacterAndBreaksComeAtOnce) {
    struct Case {
        const char* name;
        int speed;
        std::string text;
        std::vector<int> lengths; // plain length of the field after each call until the end
    };
    // At speed 3 a character appears on the first of its three calls, so the lengths read 1, 1, 1,
    // 2, 2, 2, 3, and the eighth call reports the end. A break (Θ) uses a call but is not yet seen
    // in the field: in "あΘい" the fourth call still shows length 1, and the fifth shows break and い
    // together, length 3.
    const Case cases[] = {
        {"speed 3", 3, "あいう", {1, 1, 1, 2, 2, 2, 3}},
        {"below 1 is 1", 0, "あい", {1, 2}},
        {"break takes a turn, next char follows at once", 3, "あΘい", {1, 1, 1, 1, 3}},
        {"two breaks give one break", 1, "あΘΘい", {1, 1, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Writer w;
        w.writer.setWriteSpeed(c.speed);
        w.writer.addText(c.text);
        w.writer.writeStart();
        std::vector<int> lengths;
        while (w.writer.writeLoop() == 1)
            lengths.push_back(w.field->length());
        EXPECT_EQ(lengths, c.lengths);
    }
}

TEST(TextWrite, WrapsAtWidthLessThreeAndScrollsPastLineMax) {
    Writer w;
    EXPECT_EQ(w.writer.getLineMax(), 4);
    w.writer.addText("あいうえおかきくけこさしすせそたちつてとなにぬねのはひ");
    w.writer.writeStart();
    for (int i = 0; i < 4; ++i)
        w.writer.writeLoop();
    EXPECT_EQ(w.field->text(), "あいうえ");
    w.writer.writeLoop(); // the fifth does not fit: a new line, in the same call at speed 1
    EXPECT_EQ(w.field->text(), "あいうえ\nお");
    // The 27 characters make six lines of four and one of three. With a line maximum of 4, the
    // first three of those seven lines are gone at the end.
    w.writer.textAllWrite();
    EXPECT_EQ(w.field->text(), "すせそた\nちつてと\nなにぬね\nのはひ"); // the last lineMax lines
    EXPECT_FALSE(w.writer.isStart());
}

TEST(TextWrite, HalfWidthCharactersCountHalf) {
    Writer w;
    w.writer.addText("abcdefghi");
    w.writer.writeStart();
    w.writer.textAllWrite();
    EXPECT_EQ(w.field->text(), "abcdefgh\ni"); // 8 x 12 = 96 fits, 9 do not
}

// Six characters a line (148 - 3 = 145): a word that may not break moves to the next line whole.
TEST(TextWrite, WrapsWhereJapaneseAllows) {
    // クローバー moves down whole although three of its characters would still fit. The full stop may
    // not open a line, so か goes down with it, and the opening bracket may not close one, so it
    // moves to its word. Plain hiragana breaks after the sixth character.
    const struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"ぼくのクローバー", "ぼくの\nクローバー"},
        {"あいうえおか。", "あいうえお\nか。"},
        {"あいうえお「はい」", "あいうえお\n「はい」"},
        {"あいうえおかきくけ", "あいうえおか\nきくけ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Writer w(makeField(148, 200));
        w.writer.addText(c.text);
        w.writer.writeStart();
        w.writer.textAllWrite();
        EXPECT_EQ(w.field->text(), c.shown);
    }
}

TEST(TextWrite, ACharacterWiderThanTheFieldGetsItsOwnLine) {
    // 20 - 3 = 17 is less than the 24 of one character, so none ever fits. The writer still has to
    // place one on each line, or it would make no progress.
    Writer w(makeField(20, 200));
    w.writer.addText("あいう");
    w.writer.writeStart();
    EXPECT_EQ(callsToEnd(w.writer), 4);
    EXPECT_EQ(w.field->text(), "あ\nい\nう");
}

TEST(TextWrite, TextAllWriteEqualsWritingStepByStep) {
    const char* text = "夏の$畑$で##トマトが\n赤くなってるよ。ひとつ もいでおいで。\r\nきっと甘いよ。";
    Writer stepped(makeField(300, 200)), all(makeField(300, 200));
    for (Writer* w : {&stepped, &all}) {
        w->writer.setWriteSpeed(2);
        w->writer.setColor("トマト", "#A41C1C");
        w->writer.addText(text);
        w->writer.addText("つぎの行");
        w->writer.writeStart();
    }
    while (stepped.writer.writeLoop() != 2) {
    }
    // One step first, so that textAllWrite has to take over in the middle of the writing and not
    // from the start.
    all.writer.writeLoop();
    all.writer.textAllWrite();
    EXPECT_EQ(all.field->htmlText(), stepped.field->htmlText());
    // Equal HTML alone would also pass if both writers lost the colour.
    EXPECT_NE(all.field->htmlText().find("A41C1C"), std::string::npos);
}

TEST(TextWrite, ColourWordsOnEveryOccurrence) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> words; // registered in order
        std::string text;
        std::string coloured; // the characters shown in #A41C1C, in order
    };
    // In "水道の水" the last character matches only the start of the registered word before the text
    // runs out, so it stays uncoloured.
    const Case cases[] = {
        {"every occurrence", {{"水", "#A41C1C"}}, "水をくれ、水を", "水水"},
        {"word cut off by the end", {{"水道", "#A41C1C"}}, "水道の水", "水道"},
        {"second registration keeps the first colour", {{"水", "#A41C1C"}, {"水", "#0000FF"}}, "水", "水"},
        {"bad colour is ignored", {{"水", "red"}}, "水", ""},
        {"empty word is ignored", {{"", "#A41C1C"}}, "水", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Writer w(makeField(400, 100));
        for (const auto& [word, color] : c.words)
            w.writer.setColor(word, color);
        w.writer.addText(c.text);
        w.writer.writeStart();
        w.writer.textAllWrite();
        // The text of the matching runs is joined, so the result does not depend on how the field
        // splits its runs.
        std::string coloured;
        for (const auto& run : w.field->runs())
            if (run.format.color == rt::Color{0xA4, 0x1C, 0x1C, 255}) coloured += run.text;
        EXPECT_EQ(coloured, c.coloured);
    }
}

TEST(TextWrite, ColoursApplyToTheCallThatAddedThem) {
    Writer w(makeField(400, 100));
    w.writer.addText("水");
    // The third argument is the font size for the word. Only the second 水 is added while the word
    // is registered, which gives the sizes 24, 30, 24; neither setColor nor clearColor touches
    // text queued earlier.
    w.writer.setColor("水", "#A41C1C", 30);
    w.writer.addText("水", false);
    w.writer.clearColor();
    w.writer.addText("水", false);
    w.writer.writeStart();
    w.writer.textAllWrite();
    std::vector<double> sizes;
    for (const auto& run : w.field->runs())
        sizes.push_back(run.format.size);
    EXPECT_EQ(sizes, (std::vector<double>{24, 30, 24}));
}

TEST(TextWrite, LaterTextContinuesBehindABreak) {
    Writer w;
    w.writer.addText("あい");
    w.writer.writeStart();
    w.writer.textAllWrite();
    // Text added behind existing text starts on a new line by default; passing false, as further
    // down, joins it directly.
    w.writer.addText("う");
    w.writer.writeStart();
    EXPECT_EQ(w.writer.writeLoop(), 1); // the break
    EXPECT_EQ(w.writer.writeLoop(), 1);
    EXPECT_EQ(w.field->text(), "あい\nう");
    // No new writeStart is needed here: the writer has not reported its end yet, so it picks up
    // the added text.
    w.writer.addText("え", false);
    w.writer.writeLoop();
    EXPECT_EQ(w.field->text(), "あい\nうえ");
}

TEST(TextWrite, StartWhileWritingAndClearing) {
    Writer w;
    w.writer.setWriteSpeed(2);
    w.writer.addText("あい");
    w.writer.writeStart();
    w.writer.writeLoop();
    // At speed 2 the next call still belongs to あ. If the second start reset the writer, the count
    // of calls would be lost.
    w.writer.writeStart(); // changes nothing
    EXPECT_EQ(w.writer.writeLoop(), 1);
    EXPECT_EQ(w.field->text(), "あ");
    w.writer.clearText();
    EXPECT_FALSE(w.writer.isStart());
    EXPECT_EQ(w.field->text(), "");
    EXPECT_EQ(w.writer.writeLoop(), 0);
}

TEST(TextWrite, MarkupCharactersAreWrittenAsText) {
    Writer w(makeField(400, 100));
    w.writer.addText("<P>&\"x\"");
    w.writer.writeStart();
    w.writer.textAllWrite();
    EXPECT_EQ(w.field->text(), "<P>&\"x\"");
}

TEST(TextWrite, KeepsTheFieldsOwnFormatAndContent) {
    auto field = makeField();
    rt::TextFormat big;
    big.size = 30;
    field->setDefaultFormat(big);
    field->setText("まえ");
    TextWrite writer(*field);
    EXPECT_EQ(field->text(), "まえ");
    // The field was made with word wrap on. The writer turns it off because it sets the line
    // breaks itself, and both together could break a line twice.
    EXPECT_FALSE(field->wordWrap());
    EXPECT_EQ(writer.getLineMax(), 3); // 3 x 30 <= 100
    writer.clearText();
    writer.addText("あ");
    writer.writeStart();
    writer.writeLoop();
    EXPECT_EQ(field->runs().front().format.size, 30);
}

TEST(TextWrite, AFieldThatIsGoneIsLeftAlone) {
    auto field = makeField();
    TextWrite writer(*field);
    // The writer does not keep its field alive. It has to notice that the field is gone and still
    // run to its end: one call for the character and one that returns 2.
    field.reset();
    writer.addText("あ");
    writer.writeStart();
    EXPECT_EQ(callsToEnd(writer), 2);
}
