/*
 * Lays out runs of formatted text in lines within a fixed box and answers queries about the
 * result. Both text setters build a run list and hand it to setRuns, which replaces the content
 * and marks the layout as stale when the list differs. The measuring methods call layout() first,
 * and it rebuilds the glyph and line caches if they are stale. A setter that alters what layout()
 * reads therefore has to go through changed().
 */
#include "runtime/TextField.h"

#include "runtime/HitTest.h"
#include "runtime/LineBreak.h"
#include "runtime/TextMarkup.h"
#include "runtime/Utf8.h"

#include <algorithm>

namespace rt {

TextField::TextField() : TextField(TextFieldDef{}) {}

// A null metrics pointer is replaced here, because layout() dereferences m_metrics without testing
// it.
TextField::TextField(const TextFieldDef& def)
    : m_format(def.format), m_width(def.width), m_height(def.height), m_multiline(def.multiline),
      m_wordWrap(def.wordWrap), m_metrics(def.metrics ? def.metrics : TextMetrics::defaultMetrics()) {}

std::string TextField::text() const {
    std::string out;
    for (const auto& run : m_runs)
        out += run.text;
    return out;
}

void TextField::setText(std::string_view plain) {
    setRuns(TextMarkup::plain(plain, m_format));
}

std::string TextField::htmlText() const {
    return TextMarkup::write(m_runs, m_format);
}

// Parsing finishes before setRuns is entered, so markup that throws leaves the old content in
// place.
void TextField::setHtmlText(std::string_view markup) {
    setRuns(TextMarkup::parse(markup, m_format));
}

// Empty runs are dropped before the comparison, so a list differing only by them counts as
// unchanged and keeps the cached layout. Neighbours of equal format are stored as given, not
// merged.
void TextField::setRuns(std::vector<TextRun> runs) {
    std::erase_if(runs, [](const TextRun& r) { return r.text.empty(); });
    if (runs == m_runs) return;
    m_runs = std::move(runs);
    changed();
}

int TextField::length() const {
    std::size_t n = 0;
    for (const auto& run : m_runs)
        n += utf8::length(run.text);
    return static_cast<int>(n);
}

void TextField::setDefaultFormat(const TextFormat& format) {
    m_format = format;
}

void TextField::setSize(double width, double height) {
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    changed();
}

// Layout does not read this flag, so nothing is marked as changed.
void TextField::setMultiline(bool on) {
    m_multiline = on;
}

void TextField::setWordWrap(bool on) {
    if (on == m_wordWrap) return;
    m_wordWrap = on;
    changed();
}

void TextField::setMetrics(std::shared_ptr<const TextMetrics> metrics) {
    m_metrics = metrics ? std::move(metrics) : TextMetrics::defaultMetrics();
    changed();
}

// Const, yet it fills the mutable caches. Glyphs are first placed by their offset from the start
// of the line; finishLine later turns that into field coordinates, once the line's width and
// height are known.
void TextField::layout() const {
    if (!m_layoutDirty) return;
    m_layoutDirty = false;
    m_glyphs.clear();
    m_lines.clear();
    const double available = m_width - 2 * kGutter;
    double top = kGutter;
    std::size_t lineStart = 0;
    double cursor = 0;
    // Closes the line of glyphs [lineStart, end): heights from its characters (or the given format
    // when it has none), then every glyph gets its line's box and baseline.
    auto finishLine = [&](std::size_t end, const TextFormat& emptyFormat) {
        double height = 0, ascent = 0;
        for (std::size_t i = lineStart; i < end; ++i) {
            const TextFormat& f = m_runs[static_cast<std::size_t>(m_glyphs[i].run)].format;
            height = std::max(height, m_metrics->lineHeight(f));
            ascent = std::max(ascent, m_metrics->ascent(f));
        }
        const TextFormat& first =
            lineStart < end ? m_runs[static_cast<std::size_t>(m_glyphs[lineStart].run)].format : emptyFormat;
        if (lineStart == end) height = m_metrics->lineHeight(first), ascent = m_metrics->ascent(first);
        const double slack = std::max(0.0, available - cursor);
        const double shift = first.align == TextAlign::Left     ? 0
                             : first.align == TextAlign::Center ? slack / 2
                                                                : slack;
        // Must run once per glyph, since it adds the gutter and shift to the stored offset. The
        // shared baseline lets characters of different sizes stand on one line.
        for (std::size_t i = lineStart; i < end; ++i) {
            Glyph& g = m_glyphs[i];
            g.box = {g.box.x + kGutter + shift, top, g.box.width, height};
            g.baseline = top + ascent;
        }
        m_lines.push_back({static_cast<int>(lineStart),
                           static_cast<int>(end - lineStart),
                           {kGutter + shift, top, cursor, height}});
        top += height;
        lineStart = end;
        cursor = 0;
    };
    // The characters with their runs, so that a line can break before a whole run of characters that
    // must stay together (LineBreak), across format runs too.
    std::u32string chars;
    // Parallel to chars: the run index of each character.
    std::vector<int> runOf;
    for (std::size_t r = 0; r < m_runs.size(); ++r)
        for (char32_t c : utf8::decode(m_runs[r].text)) {
            chars += c;
            runOf.push_back(static_cast<int>(r));
        }
    auto advanceOf = [&](std::size_t i) {
        return chars[i] == U'\n'
                   ? 0.0
                   : m_metrics->advance(chars[i], m_runs[static_cast<std::size_t>(runOf[i])].format);
    };
    std::size_t unbrokenEnd = 0; // end of the run of characters that must stay on one line
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        const TextFormat& f = m_runs[static_cast<std::size_t>(runOf[i])].format;
        const double advance = advanceOf(i);
        // Measured only at the start of an unbreakable stretch; inside one, i is still below
        // unbrokenEnd.
        if (m_wordWrap && c != U'\n' && i >= unbrokenEnd) {
            unbrokenEnd = LineBreak::runEnd(chars, i);
            // With 96 available and the cursor at 72, a stretch of 48 would end at 120 and so
            // moves down whole. One of 120 fits no line, so it stays and is split by the check
            // after this block.
            double width = 0;
            for (std::size_t k = i; k < unbrokenEnd; ++k)
                width += advanceOf(k);
            // The whole run moves to a new line when it fits there; a longer one breaks where it must.
            if (m_glyphs.size() > lineStart && cursor + width > available && width <= available)
                finishLine(m_glyphs.size(), f);
        }
        // Requiring a glyph on the line keeps a character wider than the box from producing empty
        // lines before it.
        if (m_wordWrap && c != U'\n' && m_glyphs.size() > lineStart && cursor + advance > available)
            finishLine(m_glyphs.size(), f);
        m_glyphs.push_back({c, runOf[i], {cursor, 0, advance, 0}, 0});
        cursor += advance;
        if (c == U'\n') finishLine(m_glyphs.size(), f);
    }
    // Empty text still gets one line, in the default format, and text ending in a break gets an
    // empty last line: "a\n" has two. Testing m_lines first keeps back() from being called on an
    // empty glyph list.
    const TextFormat& last = m_runs.empty() ? m_format : m_runs.back().format;
    if (m_lines.empty() || lineStart < m_glyphs.size() || m_glyphs.back().code == U'\n')
        finishLine(m_glyphs.size(), last);
}

double TextField::textWidth() const {
    layout();
    double widest = 0;
    for (const auto& line : m_lines)
        widest = std::max(widest, line.box.width);
    return widest;
}

double TextField::textHeight() const {
    layout();
    double height = 0;
    for (const auto& line : m_lines)
        height += line.box.height;
    return height;
}

int TextField::numLines() const {
    layout();
    return static_cast<int>(m_lines.size());
}

// The layout has to be current before the index is compared with the glyph count. A break yields a
// box of zero width.
Rect TextField::charBounds(int index) const {
    layout();
    if (index < 0 || index >= static_cast<int>(m_glyphs.size())) return {};
    return m_glyphs[static_cast<std::size_t>(index)].box;
}

const std::vector<TextField::Glyph>& TextField::glyphs() const {
    layout();
    return m_glyphs;
}

const std::vector<TextField::Line>& TextField::lines() const {
    layout();
    return m_lines;
}

Rect TextField::contentBounds() const {
    return {0, 0, m_width, m_height};
}

// Tests the whole box, so a point beside or below the text counts as inside.
bool TextField::contentContains(Point local) const {
    return contains(contentBounds(), local);
}

} // namespace rt
