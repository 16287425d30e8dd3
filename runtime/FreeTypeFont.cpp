#include "runtime/FreeTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <mutex>
#include <stdexcept>

namespace rt {

// The file is opened twice: a face keeps the transform and size of the last glyph drawn, and FreeType
// applies that transform to the advances it loads, so measuring and drawing each have a face of their
// own. The measuring face keeps FreeType's defaults for good.
struct FreeTypeFont::Face {
    FT_Library library = nullptr;
    FT_Face measuring = nullptr; // metrics in font units; never scaled or transformed
    FT_Face drawing = nullptr;   // glyph images; set to each glyph's size and transform

    ~Face() {
        if (drawing) FT_Done_Face(drawing);
        if (measuring) FT_Done_Face(measuring);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// Glyph sizes and transforms go to FreeType in 16.16 fixed point; the cache key uses the same
// numbers, so two requests that FreeType cannot tell apart share one image.
long fixed16(double v) {
    return std::lround(v * 65536.0);
}

} // namespace

FreeTypeFont::FreeTypeFont(const std::string& path) : m_face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&m_face->library) != 0) throw std::runtime_error("FreeType could not start");
    if (FT_New_Face(m_face->library, path.c_str(), 0, &m_face->measuring) != 0 ||
        FT_New_Face(m_face->library, path.c_str(), 0, &m_face->drawing) != 0)
        throw std::runtime_error(path + ": not a readable font file");
    if (!FT_IS_SCALABLE(m_face->measuring)) throw std::runtime_error(path + ": not an outline font");
}

FreeTypeFont::~FreeTypeFont() = default;

std::shared_ptr<const FreeTypeFont> FreeTypeFont::shipped() {
    static std::once_flag once;
    static std::shared_ptr<const FreeTypeFont> font;
    std::call_once(once, [] { font = std::make_shared<const FreeTypeFont>(HINATA_FONT); });
    return font;
}

bool FreeTypeFont::hasGlyph(char32_t c) const {
    return FT_Get_Char_Index(m_face->measuring, c) != 0;
}

double FreeTypeFont::advance(char32_t c) const {
    FT_Face face = m_face->measuring;
    if (FT_Load_Char(face, c, FT_LOAD_NO_SCALE) != 0) return 0;
    return static_cast<double>(face->glyph->advance.x) / face->units_per_EM;
}

double FreeTypeFont::ascent() const {
    return static_cast<double>(m_face->measuring->ascender) / m_face->measuring->units_per_EM;
}

double FreeTypeFont::descent() const {
    return -static_cast<double>(m_face->measuring->descender) / m_face->measuring->units_per_EM;
}

const FreeTypeFont::GlyphImage& FreeTypeFont::glyph(char32_t c, double size, const Matrix& m) const {
    const GlyphKey key{c, fixed16(size), fixed16(m.a), fixed16(m.b), fixed16(m.c), fixed16(m.d)};
    auto found = m_glyphs.find(key);
    if (found == m_glyphs.end()) found = m_glyphs.emplace(key, draw(c, key)).first;
    return found->second;
}

FreeTypeFont::GlyphImage FreeTypeFont::draw(char32_t c, const GlyphKey& key) const {
    FT_Face face = m_face->drawing;
    // The outline is in y-up font space and the target is y down, so the transform is conjugated by
    // the flip: FreeType then renders what the screen shows, rows top first with bitmap_top above.
    FT_Matrix matrix{std::get<2>(key), -std::get<4>(key), -std::get<3>(key), std::get<5>(key)};
    FT_Vector origin{0, 0};
    FT_Set_Transform(face, &matrix, &origin);
    const FT_F26Dot6 size26 = std::get<1>(key) / 1024; // 16.16 to 26.6
    GlyphImage out;
    if (size26 <= 0 || FT_Set_Char_Size(face, 0, size26, 72, 72) != 0) return out;
    if (FT_Load_Char(face, c, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0) return out;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    out.left = face->glyph->bitmap_left;
    out.top = -face->glyph->bitmap_top;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int row = 0; row < out.height; ++row) {
        const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(src, src + out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(row) * out.width);
    }
    return out;
}

} // namespace rt
