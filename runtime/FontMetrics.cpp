/*
 * Scales the em metrics of the font it holds by the format's size, so layout follows the font
 * file.
 */
#include "runtime/FontMetrics.h"

namespace rt {

FontMetrics::FontMetrics(std::shared_ptr<const FreeTypeFont> font)
    : m_font(font ? std::move(font) : FreeTypeFont::shipped()) {}

double FontMetrics::advance(char32_t c, const TextFormat& format) const {
    // Both halves of a CRLF take no room, and neither reaches the font.
    if (c == U'\n' || c == U'\r') return 0;
    if (c == U'\t') c = U' '; // the font has no tab: it takes a space's room
    return m_font->advance(c) * format.size;
}

double FontMetrics::lineHeight(const TextFormat& format) const {
    return (m_font->ascent() + m_font->descent()) * format.size;
}

double FontMetrics::ascent(const TextFormat& format) const {
    return m_font->ascent() * format.size;
}

} // namespace rt
