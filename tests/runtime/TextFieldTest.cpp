/*
 * Checks a text field from both ends: the markup it reads and writes, and the layout it derives
 * from the text. Markup is parsed into plain text with formats and written back in one canonical
 * form, so different spellings of the same content end up equal. The layout tests use grid
 * metrics, where widths follow from the font size alone and can be worked out by hand.
 */
#include "runtime/TextField.h"

#include <gtest/gtest.h>

#include "runtime/GridMetrics.h"
#include "runtime/TextMarkup.h"

namespace {

// Region: fixture. Fields use the grid metrics, size 20: full width 20 points, half width 10.
rt::TextField field(double width = 200, bool wordWrap = false) {
    rt::TextFieldDef def;
    def.width = width;
    def.height = 100;
    def.format.size = 20;
    def.wordWrap = wordWrap;
    def.metrics = std::make_shared<rt::GridMetrics>();
    return rt::TextField(def);
}

// This is what the field writes before a run in its default format, with the closing tags below.
// The expected strings are put together from these two.
const std::string kOpen = R"(<P ALIGN="LEFT"><FONT FACE="IPAGothic" SIZE="20" COLOR="#000000">)";
const std::string kClose = "</FONT></P>";

TEST(TextField, MarkupRoundTripTable) {
    const struct Case {
        const char* name;
        std::string markup;
        // The canonical form has one P for each line, and in it one FONT with face, size and
        // colour for each run. An empty line is a P without a FONT.
        std::string canonical;
        std::string text;
    } cases[] = {
        {"canonical stays byte for byte", kOpen + "あいう" + kClose, kOpen + "あいう" + kClose, "あいう"},
        {"plain text outside tags takes the default format", "abc", kOpen + "abc" + kClose, "abc"},
        {"a nested colour splits the run", kOpen + R"(ab<FONT COLOR="#A41C1C">c</FONT>d)" + kClose,
         kOpen + R"(ab</FONT><FONT FACE="IPAGothic" SIZE="20" COLOR="#A41C1C">c</FONT>)" +
             R"(<FONT FACE="IPAGothic" SIZE="20" COLOR="#000000">d)" + kClose,
         "abcd"},
        {"CR, LF, CR LF and BR break lines", "a\rb\nc\r\nd<br>e",
         kOpen + "a" + kClose + kOpen + "b" + kClose + kOpen + "c" + kClose + kOpen + "d" + kClose + kOpen +
             "e" + kClose,
         "a\nb\nc\nd\ne"},
        {"paragraphs keep their alignment", R"(<p align="center">a</p><P ALIGN='RIGHT'>b</P>)",
         R"(<P ALIGN="CENTER"><FONT FACE="IPAGothic" SIZE="20" COLOR="#000000">a</FONT></P>)"
         R"(<P ALIGN="RIGHT"><FONT FACE="IPAGothic" SIZE="20" COLOR="#000000">b</FONT></P>)",
         "a\nb"},
        {"entities decode and re-escape", "&lt;&amp;&gt;&quot;&#12354;&#x3042;",
         kOpen + "&lt;&amp;&gt;\"ああ" + kClose, "<&>\"ああ"},
        {"spaces are kept", "  a  b ", kOpen + "  a  b " + kClose, "  a  b "},
        {"empty lines survive", "a\n\nb",
         kOpen + "a" + kClose + R"(<P ALIGN="LEFT"></P>)" + kOpen + "b" + kClose, "a\n\nb"},
        {"empty text", "", R"(<P ALIGN="LEFT"></P>)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = field();
        f.setHtmlText(c.markup);
        EXPECT_EQ(f.htmlText(), c.canonical);
        EXPECT_EQ(f.text(), c.text);
        // Canonical markup must come back unchanged when it is read again. A second field is used
        // so that nothing left over from the first parse can help.
        auto again = field();
        again.setHtmlText(f.htmlText());
        EXPECT_EQ(again.htmlText(), c.canonical);
        EXPECT_EQ(again.text(), c.text);
    }
}

TEST(TextField, PlainTextIsNeverMarkup) {
    auto f = field();
    // Plain text keeps its angle brackets and ampersand as characters, and they are escaped only
    // on the way out as markup. CR LF still becomes a single line break.
    f.setText("<FONT>a&b</FONT>\r\nx");
    EXPECT_EQ(f.text(), "<FONT>a&b</FONT>\nx");
    EXPECT_EQ(f.htmlText(), kOpen + "&lt;FONT&gt;a&amp;b&lt;/FONT&gt;" + kClose + kOpen + "x" + kClose);
    auto back = field();
    back.setHtmlText(f.htmlText());
    EXPECT_EQ(back.text(), f.text());
}

TEST(TextField, WrapperAroundOneCharacterSplitsTheMarkup) {
    // A text writer learns a field's own markup by setting one character and cutting around it.
    auto f = field();
    f.setText("あ");
    const std::string html = f.htmlText();
    const std::size_t at = html.find("あ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(html.substr(0, at), kOpen);
    // The cut uses the character's byte length, since one kana takes three bytes in UTF-8.
    EXPECT_EQ(html.substr(at + std::string("あ").size()), kClose);
}

TEST(TextField, BadMarkupIsRejectedWithThePlace) {
    // In order: an unknown tag, a colour name, a tag cut short, an unknown entity, a negative
    // size, a closing tag with nothing open, an unknown alignment and an attribute without quotes.
    const char* cases[] = {"<B>x</B>",
                           R"(<FONT COLOR="red">x</FONT>)",
                           "<P",
                           "a &nope; b",
                           R"(<FONT SIZE="-3">x</FONT>)",
                           "</FONT>",
                           R"(<P ALIGN="JUSTIFY">x</P>)",
                           "<FONT COLOR=#FF0000>x</FONT>"};
    for (const char* markup : cases) {
        SCOPED_TRACE(markup);
        auto f = field();
        f.setText("kept");
        EXPECT_THROW(f.setHtmlText(markup), std::invalid_argument);
        // A rejected markup must leave the field as it was, so parsing has to succeed before the
        // old content is replaced.
        EXPECT_EQ(f.text(), "kept");
    }
    try {
        rt::TextMarkup::parse("ab<I>", {});
    } catch (const std::invalid_argument& e) {
        // Places count from 0: after "ab" the unknown tag begins at character 2.
        EXPECT_NE(std::string(e.what()).find("character 2"), std::string::npos) << e.what();
    }
}

TEST(TextField, GridMetricsTable) {
    const struct Case {
        const char* name;
        std::string text;
        // The gutters take 2 points on each side. A field of 54 leaves 50, enough for two
        // characters of 20 but not for a third. A field of 10 leaves 6, and each character still
        // gets a line.
        double width; // field width
        bool wrap;
        // This is the width of the widest line, without the gutters. When wrapping is off it can
        // exceed the field, as with 80 in a field of 54.
        double textWidth;
        double textHeight;
        // A break at the end opens one more, empty line, so two breaks give three lines and a
        // height of 60. Empty text still counts as one line of 20.
        int lines;
        // Length counts characters, not bytes, and includes line breaks: "あ\nab\n" gives 5.
        int length;
    } cases[] = {
        {"full width is 1 em", "あいう", 200, false, 60, 20, 1, 3},
        {"half width is 1/2 em", "abc", 200, false, 30, 20, 1, 3},
        {"half-width kana", "ｱｲ", 200, false, 20, 20, 1, 2},
        {"mixed", "aあ1", 200, false, 40, 20, 1, 3},
        {"breaks", "あ\nab\n", 200, false, 20, 60, 3, 5},
        {"no wrap overflows", "あいうえ", 54, false, 80, 20, 1, 4},
        {"wrap at the gutter: 50 points fit two", "あいうえ", 54, true, 40, 40, 2, 4},
        {"a character wider than the line gets its own", "あい", 10, true, 20, 40, 2, 2},
        {"empty", "", 200, false, 0, 20, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = field(c.width, c.wrap);
        f.setText(c.text);
        EXPECT_EQ(f.textWidth(), c.textWidth);
        EXPECT_EQ(f.textHeight(), c.textHeight);
        EXPECT_EQ(f.numLines(), c.lines);
        EXPECT_EQ(f.length(), c.length);
    }
}

TEST(TextField, CharacterPositionsFollowGutterAlignmentAndSize) {
    auto f = field(204);
    f.setHtmlText(R"(<P ALIGN="CENTER">aあ<FONT SIZE="40">b</FONT></P>)");
    // Line: a (10) + あ (20) + b (20 at size 40) = 50 wide in 200; centred: starts at 2 + 75.
    EXPECT_EQ(f.charBounds(0), (rt::Rect{77, 2, 10, 40}));
    // Each box is as high as the whole line. The size 40 letter sets that height for the size 20
    // characters beside it too.
    EXPECT_EQ(f.charBounds(1), (rt::Rect{87, 2, 20, 40}));
    EXPECT_EQ(f.charBounds(2), (rt::Rect{107, 2, 20, 40}));
    // There are three characters, so index 3 is past the end and gives an empty box instead of an
    // error.
    EXPECT_TRUE(f.charBounds(3).isEmpty());
    // The baseline lies 0.88 of the largest size on the line below its top: 2 + 35.2 = 37.2.
    EXPECT_EQ(f.glyphs()[2].baseline, 2 + 40 * 0.88);
    EXPECT_EQ(f.textHeight(), 40);
}

TEST(TextField, SettingTheSameContentChangesNothing) {
    auto f = field();
    f.setText("あい");
    const auto* before = &f.glyphs();
    const rt::Rect box = f.charBounds(1);
    f.setText("あい");
    EXPECT_EQ(&f.glyphs(), before);
    EXPECT_EQ(f.charBounds(1), box);
}

} // namespace
