#pragma once
// A node showing text in a fixed box: runs of formatted text (see TextFormat, TextMarkup), laid out in
// lines inside a gutter of 2 points on every side, as phone text fields do. The field neither grows
// nor scrolls with its text; what does not fit is cut off by the renderer. Text is UTF-8 and every
// count and index is in characters (code points), not bytes.
//
// setText takes plain text: "<" is a character there, never markup. setHtmlText reads the markup;
// htmlText() writes the canonical markup, which reads back to the same runs. Line breaks (CR, LF,
// CR LF, <BR>, a new <P>) always break the line; with wordWrap on, a line also breaks where the text
// would cross the right gutter, at the last place Japanese allows (LineBreak: never before 。」ー or a
// small kana, never inside a katakana or Latin word); what cannot break and is wider than a whole
// line breaks by character, and a character wider than the line gets a line of its own. Layout is a
// cache rebuilt after a change.
#include "runtime/Node.h"
#include "runtime/TextFormat.h"
#include "runtime/TextMetrics.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Settings of a new field; none of it is kept by reference.
struct TextFieldDef {
    double width = 100;     // points, gutters included
    double height = 100;    // points, gutters included
    TextFormat format;      // default format: of plain text and of markup outside FONT
    bool multiline = false; // kept for the text writers that copy a field's settings; dynamic text
                            // shows its line breaks either way
    bool wordWrap = false;  // break lines at the right gutter
    std::shared_ptr<const TextMetrics> metrics; // null = TextMetrics::defaultMetrics()
};

class TextField : public Node {
public:
    static constexpr double kGutter = 2; // points between the box and the text on each side

    // One laid-out character; '\n' is one too (zero width, at the end of its line).
    struct Glyph {
        char32_t code;   // the character
        int run;         // index of its run
        Rect box;        // advance x line height, in the field's space
        double baseline; // y of the baseline, in the field's space
    };
    struct Line {
        int firstGlyph; // index of its first character
        int glyphCount; // characters on the line, its break included
        Rect box;       // the line's text, in the field's space
    };

    TextField();
    explicit TextField(const TextFieldDef& def);
    const char* kind() const override { return "TextField"; }

    // Content ------------------------------------------------------------------------------------
    std::string text() const; // plain, breaks as '\n'
    void setText(std::string_view plain);
    std::string htmlText() const;              // canonical markup
    void setHtmlText(std::string_view markup); // throws std::invalid_argument on bad markup
    const std::vector<TextRun>& runs() const { return m_runs; }
    void setRuns(std::vector<TextRun> runs);
    int length() const; // characters, breaks included

    // Settings -----------------------------------------------------------------------------------
    const TextFormat& defaultFormat() const { return m_format; }
    void setDefaultFormat(const TextFormat& format); // applies to text set afterwards
    double fieldWidth() const { return m_width; }
    double fieldHeight() const { return m_height; }
    void setSize(double width, double height);
    bool multiline() const { return m_multiline; }
    void setMultiline(bool on);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    const std::shared_ptr<const TextMetrics>& metrics() const { return m_metrics; }
    void setMetrics(std::shared_ptr<const TextMetrics> metrics); // null = the default metrics

    // Metrics (valid until the next change of content or settings) -----------------------------
    double textWidth() const;         // widest line, gutters excluded
    double textHeight() const;        // sum of the line heights, gutters excluded
    int numLines() const;             // at least 1
    Rect charBounds(int index) const; // in the field's space; empty for an index out of range
    const std::vector<Glyph>& glyphs() const;
    const std::vector<Line>& lines() const;

    Rect contentBounds() const override;              // 0, 0, width, height
    bool contentContains(Point local) const override; // inside that box

private:
    void changed() {
        m_layoutDirty = true;
        drawingChanged();
    }
    void layout() const;

    std::vector<TextRun> m_runs;                  // the content
    TextFormat m_format;                          // default format
    double m_width = 100, m_height = 100;         // box, gutters included
    bool m_multiline = false;                     // see TextFieldDef
    bool m_wordWrap = false;                      // break at the right gutter
    std::shared_ptr<const TextMetrics> m_metrics; // never null
    mutable bool m_layoutDirty = true;            // m_glyphs and m_lines need rebuilding
    mutable std::vector<Glyph> m_glyphs;          // layout cache
    mutable std::vector<Line> m_lines;            // layout cache
};

} // namespace rt
