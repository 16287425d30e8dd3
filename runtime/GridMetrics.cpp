/*
 * Answers text metrics from the character's code and the format's size alone, without opening a
 * font.
 */
#include "runtime/GridMetrics.h"

namespace rt {

bool GridMetrics::isHalfWidth(char32_t c) {
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF) || (c >= 0xFF61 && c <= 0xFF9F);
}

double GridMetrics::advance(char32_t c, const TextFormat& format) const {
    if (c == U'\n') return 0;
    // At size 20 a letter or a tab advances 10, a kanji 20.
    return isHalfWidth(c) || c == U'\t' ? format.size / 2 : format.size; // a tab as a space
}

double GridMetrics::lineHeight(const TextFormat& format) const {
    return format.size;
}

double GridMetrics::ascent(const TextFormat& format) const {
    return format.size * 0.88;
}

} // namespace rt
