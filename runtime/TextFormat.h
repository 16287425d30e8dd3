#pragma once
// The character format of a run of text (font, size, colour) and the alignment of its line, plus
// `TextRun`, a stretch of text in one format. A text field's content is a list of runs; the character
// '\n' inside a run's text is a line break, and the line takes the alignment of its first run.
#include "runtime/Geometry.h"

#include <string>

namespace rt {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    std::string font = "IPAGothic"; // face name as written in markup
    double size = 24;               // points (1 em)
    Color color{0, 0, 0, 255};      // opaque; markup colours are #RRGGBB
    TextAlign align = TextAlign::Left;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

struct TextRun {
    std::string text; // UTF-8; '\n' is a line break
    TextFormat format;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

} // namespace rt
