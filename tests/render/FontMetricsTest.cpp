/*
 * Holds the real font against the grid used for measuring without one: advances and line heights
 * must be equal, ascents nearly so. It also checks the error for a missing file, glyph bitmaps
 * under a transform, and that drawing with a font leaves later measurements unchanged.
 */
#include "runtime/FontMetrics.h"

#include "runtime/GridMetrics.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The shipped font's ascent is 1802/2048 em, the grid's 0.88 em: a baseline 0.0012 em apart, well
// under a pixel at any size the game uses.
constexpr double kAscentToleranceEm = 0.002;

TEST(FontMetrics, ShippedFontAdvancesEqualTheGrid) {
    struct Case {
        const char* name;
        char32_t code;
    };
    const Case cases[] = {
        {"latin capital", U'A'},
        {"latin small", U'i'},
        {"digit", U'7'},
        {"space", U' '},
        {"punctuation", U'!'},
        {"tilde", U'~'},
        {"latin-1 e acute", U'é'},
        {"copyright", U'©'},
        {"hiragana", U'あ'},
        {"katakana", U'ア'},
        {"kanji", U'漢'},
        {"ideographic comma", U'、'},
        {"ideographic space", U'　'},
        {"full-width A", U'Ａ'},
        {"half-width katakana", U'ｱ'},
        {"ellipsis", U'…'},
        {"left quote", U'“'},
        {"white circle", U'○'},
        {"black star", U'★'},
        {"long vowel mark", U'ー'},
    };
    const rt::FontMetrics font;
    const rt::GridMetrics grid;
    // The size 37.5 is there because an advance rounded to whole pixels would differ from the grid
    // at it.
    for (double size : {10.0, 24.0, 37.5}) {
        rt::TextFormat format;
        format.size = size;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            ASSERT_TRUE(font.font()->hasGlyph(c.code));
            EXPECT_DOUBLE_EQ(font.advance(c.code, format), grid.advance(c.code, format));
        }
        EXPECT_DOUBLE_EQ(font.lineHeight(format), grid.lineHeight(format));
        EXPECT_NEAR(font.ascent(format) / size, grid.ascent(format) / size, kAscentToleranceEm);
    }
}

TEST(FontMetrics, LineBreaksTakeNoWidth) {
    const rt::FontMetrics font;
    EXPECT_EQ(font.advance(U'\n', {}), 0);
}

TEST(FreeTypeFont, NamesTheFileItCannotOpen) {
    try {
        rt::FreeTypeFont font(HINATA_TEST_DATA "/render/no-such-font.ttf");
        FAIL() << "opened a missing file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-font.ttf"), std::string::npos) << e.what();
    }
}

TEST(FreeTypeFont, GlyphsFollowTheTransform) {
    // The three glyphs are held at the same time, so asking for a later one must not invalidate
    // those before it.
    const auto font = rt::FreeTypeFont::shipped();
    const auto& upright = font->glyph(U'ー', 20, {});
    const auto& turned = font->glyph(U'ー', 20, rt::Matrix::rotation(90));
    const auto& doubled = font->glyph(U'ー', 20, rt::Matrix::scaling(2, 2));
    ASSERT_FALSE(upright.coverage.empty());
    // The long vowel mark is a wide, flat bar: turned a quarter it stands tall.
    EXPECT_GT(upright.width, upright.height);
    EXPECT_GT(turned.height, turned.width);
    // Each bitmap is rounded to whole pixels on its own, so the doubled width may be off by a
    // pixel or two.
    EXPECT_NEAR(doubled.width, 2 * upright.width, 2);
}

// Drawing sets a size and a transform on the font; the widths measured after it stay those before.
TEST(FreeTypeFont, MeasuresTheSameAfterDrawingUnderAScale) {
    const auto font = std::make_shared<const rt::FreeTypeFont>(HINATA_FONT); // no glyph drawn yet
    const rt::FontMetrics metrics(font);
    rt::TextFormat format;
    format.size = 20;
    const std::u32string text = U"あA漢ー";
    // Mixes full-width and narrow characters, whose widths are taken before anything is drawn.
    std::vector<double> before;
    for (char32_t c : text)
        before.push_back(metrics.advance(c, format));

    rt::Loop loop;
    auto stage = std::make_shared<rt::Stage>(loop);
    rt::TextFieldDef def;
    def.width = 200;
    def.height = 40;
    def.format = format;
    auto field = std::make_shared<rt::TextField>(def);
    field->setText("あA漢ー");
    // The scale makes the renderer need another transform than the plain one used for measuring.
    field->setScale(0.9);
    stage->addChild(field);
    // The renderer gets the very font object that the metrics use; with a second one, nothing left
    // behind by drawing could show.
    const rt::Bitmap drawn = rt::Renderer(font).render(*stage);
    rt::Bitmap blank(drawn.width(), drawn.height());
    blank.fill(rt::Renderer::kBackground);
    // If no glyph was drawn, the font was never put to use and the comparison below would pass
    // without testing anything.
    ASSERT_NE(drawn, blank) << "no glyph was drawn";

    for (std::size_t i = 0; i < text.size(); ++i)
        EXPECT_EQ(metrics.advance(text[i], format), before[i]) << "character " << i;
}

} // namespace
