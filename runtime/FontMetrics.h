#pragma once
// Text metrics measured from a FreeType font, by default the shipped fixed-pitch CJK font. The desktop
// program and game_shot make it the default metrics (TextMetrics::setDefaultMetrics), so on screen the
// layout follows the font itself. For that font the numbers equal GridMetrics (full width 1 em, half
// width 1/2 em, line 1 em), which tests use: a test checks the two against each other.
#include "runtime/FreeTypeFont.h"
#include "runtime/TextMetrics.h"

#include <memory>

namespace rt {

class FontMetrics : public TextMetrics {
public:
    // Null means the shipped font (FreeTypeFont::shipped()).
    explicit FontMetrics(std::shared_ptr<const FreeTypeFont> font = nullptr);

    double advance(char32_t c, const TextFormat& format) const override; // a line break advances 0
    double lineHeight(const TextFormat& format) const override;          // ascent + descent
    double ascent(const TextFormat& format) const override;

    const std::shared_ptr<const FreeTypeFont>& font() const { return m_font; }

private:
    std::shared_ptr<const FreeTypeFont> m_font; // never null
};

} // namespace rt
