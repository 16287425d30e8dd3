#pragma once
// Text metrics of the fixed-pitch CJK grid: half-width characters (ASCII, Latin-1, half-width kana)
// advance 1/2 em, every other character 1 em; a line is 1 em high with its baseline at 0.88 em. This
// is what the game's fixed-pitch font measures, so layouts in tests equal layouts on screen.
#include "runtime/TextMetrics.h"

namespace rt {

class GridMetrics : public TextMetrics {
public:
    static bool isHalfWidth(char32_t c);

    double advance(char32_t c, const TextFormat& format) const override;
    double lineHeight(const TextFormat& format) const override;
    double ascent(const TextFormat& format) const override;
};

} // namespace rt
