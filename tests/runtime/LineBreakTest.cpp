#include "runtime/LineBreak.h"

#include <gtest/gtest.h>

#include "runtime/GridMetrics.h"
#include "runtime/TextField.h"
#include "runtime/Utf8.h"

namespace {

// The lines a wrapping field lays a text out in, joined by "/". Grid metrics at 20 points: a field
// `chars` * 20 + 4 wide (the gutters) takes exactly that many full-width characters on a line.
std::string wrapped(const std::string& text, int chars) {
    rt::TextFieldDef def;
    def.width = chars * 20 + 2 * rt::TextField::kGutter;
    def.format.size = 20;
    def.wordWrap = true;
    def.metrics = std::make_shared<rt::GridMetrics>();
    rt::TextField field(def);
    field.setText(text);
    std::string out;
    for (const auto& line : field.lines()) {
        if (!out.empty()) out += "/";
        for (int i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i)
            rt::utf8::append(out, field.glyphs()[static_cast<std::size_t>(i)].code);
    }
    return out;
}

TEST(LineBreak, WrappingFieldsBreakWhereJapaneseAllows) {
    const struct Case {
        const char* name;
        const char* text;
        int chars; // full-width characters per line
        const char* lines;
    } cases[] = {
        {"kana and kanji break anywhere", "あいうえお", 4, "あいうえ/お"},
        {"no line starts with a full stop", "あいうえ。", 4, "あいう/え。"},
        {"nor with a comma or a closing bracket", "あいう、」", 4, "あい/う、」"},
        {"nor with the long-vowel mark", "あいうえー", 4, "あいう/えー"},
        {"nor with a small kana", "あいうえっ", 4, "あいう/えっ"},
        {"no line ends with an opening bracket", "あいう「え", 4, "あいう/「え"},
        {"a katakana word stays whole", "ぼくはクローバー", 5, "ぼくは/クローバー"},
        {"a Latin word or a number stays whole", "あいうID12", 4, "あいう/ID12"},
        {"a word wider than a line breaks where it must", "クローバーの", 4, "クローバ/ーの"},
        {"a line break still breaks", "あ\nいう", 4, "あ\n/いう"},
        {"dashes fill the line and go on", "――――――", 4, "――――/――"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wrapped(c.text, c.chars), c.lines);
    }
}

TEST(LineBreak, RunsEndWhereABreakIsAllowed) {
    const std::u32string text = U"ぼくのクローバー。「ID」";
    EXPECT_EQ(rt::LineBreak::runEnd(text, 0), 1u);  // ぼ|く
    EXPECT_EQ(rt::LineBreak::runEnd(text, 3), 9u);  // クローバー。 together
    EXPECT_EQ(rt::LineBreak::runEnd(text, 9), 13u); // 「ID」 together, to the end
    EXPECT_EQ(rt::LineBreak::runEnd(U"あい\nう", 1), 2u);
}

} // namespace
