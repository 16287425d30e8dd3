#pragma once
// A font face opened with FreeType: the shipped fixed-pitch CJK font (IPA Gothic, at the HINATA_FONT
// path) or any other outline font file. It answers the face's metrics in em and draws anti-aliased
// glyph images for the renderer. Glyphs are drawn from the outlines, unhinted, so an image depends
// only on the character, the size and the transform, never on where it lands.
//
// The renderer and FontMetrics share one face through std::shared_ptr<const FreeTypeFont>;
// `shipped()` opens the shipped font once per process. A face is used from one thread only (the
// game's): drawn glyphs are cached inside, and FreeType faces are not thread-safe.
#include "runtime/Geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace rt {

class FreeTypeFont {
public:
    // An anti-aliased glyph drawn for one size and transform. Coverage is 0..255 per pixel, rows top
    // first; (left, top) is the image's top-left pixel relative to the pen on the baseline, y down.
    struct GlyphImage {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage; // width * height
    };

    // Opens the face; throws std::runtime_error naming the file when it cannot be read as a font.
    explicit FreeTypeFont(const std::string& path);
    ~FreeTypeFont();
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;

    // The shipped font, opened on first use and shared; throws like the constructor.
    static std::shared_ptr<const FreeTypeFont> shipped();

    // Metrics, in em (multiply by the size in points) --------------------------------------------
    bool hasGlyph(char32_t c) const;
    double advance(char32_t c) const; // horizontal advance; a missing character has the fallback's
    double ascent() const;            // baseline below the line top
    double descent() const;           // line bottom below the baseline, positive

    // Drawing --------------------------------------------------------------------------------------
    // The glyph at `size` points, its outline mapped through the linear part of `toPixels` (points to
    // target pixels, y down; the translation is ignored). Valid until the face is destroyed.
    const GlyphImage& glyph(char32_t c, double size, const Matrix& toPixels) const;

private:
    using GlyphKey = std::tuple<char32_t, long, long, long, long, long>; // code, size, matrix, 16.16

    GlyphImage draw(char32_t c, const GlyphKey& key) const;

    struct Face;
    std::unique_ptr<Face> m_face;                    // FreeType library and face
    mutable std::map<GlyphKey, GlyphImage> m_glyphs; // drawn glyphs
};

} // namespace rt
