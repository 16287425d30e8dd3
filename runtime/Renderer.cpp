#include "runtime/Renderer.h"

#include "runtime/Clip.h"
#include "runtime/HitTest.h"
#include "runtime/Picture.h"
#include "runtime/Rasterizer.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/Utf8.h"
#include "runtime/WideLoop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <optional>
#include <set>

namespace rt {

namespace {

using Coverage = std::vector<std::uint8_t>; // one byte per target pixel: 1 inside a mask

// What a node's drawing inherits from its ancestors.
struct Paint {
    Matrix toPixels;                // node space to target pixels
    double alpha = 1;               // product of the opacities, 0..1
    ColorTransform colors;          // composed colour transform
    const Coverage* clip = nullptr; // mask coverage, null when unmasked
};

// channel * alpha rounded, for alpha in 0..1 (half rounds up, as std::lround does for positives).
int scaled(int channel, double alpha) {
    return static_cast<int>(channel * alpha + 0.5);
}

// Straight-alpha "source over" of colour c at opacity a (0..255), in exact integers. Inlined into the
// per-pixel loops of pictures and glyphs, where a call per pixel cost as much as the blend.
[[gnu::always_inline]] inline void blend(std::uint8_t* d, Color c, int a) {
    if (a <= 0) return;
    if (a >= 255) {
        d[0] = c.r, d[1] = c.g, d[2] = c.b, d[3] = 255;
        return;
    }
    if (d[3] == 255) {
        // The usual case (an opaque stage): the general formula below reduces to this exactly.
        d[0] = static_cast<std::uint8_t>((c.r * a + d[0] * (255 - a) + 127) / 255);
        d[1] = static_cast<std::uint8_t>((c.g * a + d[1] * (255 - a) + 127) / 255);
        d[2] = static_cast<std::uint8_t>((c.b * a + d[2] * (255 - a) + 127) / 255);
        return;
    }
    const int keep = d[3] * (255 - a); // destination weight, x 255
    const int total = a * 255 + keep;  // resulting alpha, x 255
    const std::uint8_t src[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i)
        d[i] = static_cast<std::uint8_t>((src[i] * a * 255 + d[i] * keep + total / 2) / total);
    d[3] = static_cast<std::uint8_t>((total + 127) / 255);
}

// Whether all `count` pixels from d on are opaque: the pixels are and-ed together as whole words, a
// loop the compiler makes wide, and the alpha byte of the result looked at.
bool allOpaque(const std::uint8_t* d, int count) {
    std::uint32_t all = ~0u;
    for (int i = 0; i < count; ++i) {
        std::uint32_t word;
        std::memcpy(&word, d + static_cast<std::ptrdiff_t>(i) * 4, sizeof word);
        all &= word;
    }
    std::uint8_t bytes[4];
    std::memcpy(bytes, &all, sizeof bytes);
    return bytes[3] == 255;
}

// blend() of colour c at opacity a (1..255) over `count` opaque pixels, each pixel's opacity taken
// times its mask byte (0 or 1) when masked. On an opaque pixel the formula gives blend()'s result
// exactly, opacity 0 leaves the pixel as it is and 255 writes c; the alpha channel stays 255. No
// branch per pixel, so the compiler vectorises the loop; sums stay below 65536, so 16 bits suffice.
template <bool Masked>
[[gnu::always_inline]] inline void blendOverOpaque(std::uint8_t* d, int count, Color c, int a,
                                                   const std::uint8_t* mask) {
    const std::uint16_t src[4] = {c.r, c.g, c.b, 255};
    for (int i = 0; i < count; ++i) {
        const std::uint16_t w = static_cast<std::uint16_t>(Masked ? a * mask[i] : a);
        const std::uint16_t keep = static_cast<std::uint16_t>(255 - w);
        std::uint8_t* p = d + i * 4;
        for (int k = 0; k < 4; ++k)
            p[k] =
                static_cast<std::uint8_t>(static_cast<std::uint16_t>(src[k] * w + p[k] * keep + 127) / 255);
    }
}

// The span blends are compiled wide too (see RT_WIDE_LOOP): the same integer arithmetic either way,
// so the same pixels.
RT_WIDE_LOOP void blendSpan(std::uint8_t* d, int count, Color c, int a) {
    blendOverOpaque<false>(d, count, c, a, nullptr);
}

RT_WIDE_LOOP void blendMaskedSpan(std::uint8_t* d, int count, Color c, int a, const std::uint8_t* mask) {
    blendOverOpaque<true>(d, count, c, a, mask);
}

// blend() of `count` pixels of their own colours over opaque pixels, as blendOverOpaque does one
// colour: src holds each pixel's red, green and blue and its opacity (0..255) in place of alpha.
// A run of opaque pixels (most rows of most pictures) replaces the target's: each pixel is written
// as it comes, its 255 being the target's alpha already.
RT_WIDE_LOOP void blendPixelsOverOpaque(std::uint8_t* d, const std::uint8_t* src, int count) {
    if (allOpaque(src, count)) {
        std::memcpy(d, src, static_cast<std::size_t>(count) * 4);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const std::uint16_t w = src[i * 4 + 3];
        const std::uint16_t keep = static_cast<std::uint16_t>(255 - w);
        std::uint8_t* p = d + i * 4;
        for (int k = 0; k < 3; ++k)
            p[k] = static_cast<std::uint8_t>(
                static_cast<std::uint16_t>(src[i * 4 + k] * w + p[k] * keep + 127) / 255);
    }
}

// Where in a bitmap `width` pixels wide each of `count` pixel centres falls, in pixels from its first,
// for the centres of columns k0, k0 + 1... of a row mapped back to `start` plus k times `step`:
// int() floors them, as they are inside. Compiled wide; each point is the same double as when mapped
// on its own.
RT_WIDE_LOOP void sourceOffsets(int* out, int count, Point start, Point step, int k0, int width) {
    for (int i = 0; i < count; ++i) {
        const double k = k0 + i;
        out[i] = static_cast<int>(start.y + k * step.y) * width + static_cast<int>(start.x + k * step.x);
    }
}

// A pixel word's red, green and blue bytes, without its alpha.
const std::uint32_t kColourOnly = [] {
    const std::uint8_t bytes[4] = {255, 255, 255, 0};
    std::uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}();

// A paint's colour transform and opacity as tables over the 256 values of a channel, so that the
// pictures of a frame drawn with that paint pay for them once, not for each of their pixels; the
// entries are the very numbers that ColorTransform::apply and scaled() give.
struct PixelTables {
    explicit PixelTables(const Paint& paint) : colors(paint.colors), opacity(paint.alpha) {
        const bool plain = paint.colors.isIdentity(); // apply() gives each value back
        for (int v = 0; v < 256; ++v) {
            const auto value = static_cast<std::uint8_t>(v);
            const Color c =
                plain ? Color{value, value, value, value} : paint.colors.apply({value, value, value, value});
            const auto a = static_cast<std::uint8_t>(paint.alpha >= 1 ? v : scaled(v, paint.alpha));
            const std::uint8_t values[4] = {c.r, c.g, c.b, a};
            for (int k = 0; k < 4; ++k) {
                std::uint8_t bytes[4] = {};
                bytes[k] = values[k];
                std::memcpy(&channel[k][static_cast<std::size_t>(v)], bytes, 4);
            }
        }
    }
    bool isFor(const Paint& paint) const { return colors == paint.colors && opacity == paint.alpha; }
    // The pixel that the four bytes at s become, as a word.
    std::uint32_t operator()(const std::uint8_t* s) const {
        return channel[0][s[0]] | channel[1][s[1]] | channel[2][s[2]] | channel[3][s[3]];
    }

    ColorTransform colors; // what they were made for
    double opacity;
    // Per channel, each value's result in that channel's byte of a pixel word: red, green and blue
    // through the colour transform, alpha times the paint's opacity.
    std::array<std::array<std::uint32_t, 256>, 4> channel;
};

// The run from <= x < to of the columns where `inside(x)` holds, for a test that holds on one run of
// columns or none (a point mapped from the pixel centres of a row moves one way along each axis, so
// a box test on it changes at most twice): the tests are made only where the run begins and ends.
template <class Inside> std::pair<int, int> insideRun(int from, int to, const Inside& inside) {
    while (from < to && !inside(from))
        ++from;
    while (to > from && !inside(to - 1))
        --to;
    return {from, to};
}

// insideRun() from where the run is thought to lie, [nearFrom, nearTo): the tests are made around
// those two columns, not on every column outside. A poor guess costs tests, never a wrong run.
template <class Inside>
std::pair<int, int> insideRunNear(int from, int to, int nearFrom, int nearTo, const Inside& inside) {
    int first = std::clamp(nearFrom, from, to);
    if (first < to && inside(first)) {
        while (first > from && inside(first - 1))
            --first;
    } else {
        const int guess = first;
        while (first < to && !inside(first))
            ++first;
        if (first == to) return insideRun(from, guess, inside); // all of it before the guess, if any
    }
    int end = std::clamp(nearTo, first + 1, to); // inside(first) holds
    if (inside(end - 1)) {
        while (end < to && inside(end))
            ++end;
    } else {
        while (!inside(end - 1))
            --end;
    }
    return {first, end};
}

// The columns k (from 0) of a row whose points start + k * step are thought to fall in 0 <= u < w and
// 0 <= v < h, as doubles; for insideRunNear().
std::pair<double, double> columnsInside(Point start, Point step, double w, double h, double count) {
    double lo = 0, hi = count;
    const auto limit = [&](double s, double a, double size) {
        if (a == 0) return;
        const double k0 = -s / a, k1 = (size - s) / a;
        lo = std::max(lo, std::min(k0, k1));
        hi = std::min(hi, std::max(k0, k1));
    };
    limit(start.x, step.x, w);
    limit(start.y, step.y, h);
    lo = std::min(lo, count); // within 0..count, so that they convert to int
    return {std::ceil(lo), std::ceil(std::clamp(hi, lo, count))};
}

Rasterizer::Contour boxContour(const Rect& r, const Matrix& m) {
    return {m.apply({r.x, r.y}), m.apply({r.right(), r.y}), m.apply({r.right(), r.bottom()}),
            m.apply({r.x, r.bottom()})};
}

void collectMasks(const Node& node, std::set<const Node*>& out) {
    if (auto mask = node.mask().lock()) out.insert(mask.get());
    for (const auto& child : node.children())
        collectMasks(*child, out);
}

// One drawing pass over one target.
class Painter {
public:
    Painter(const FreeTypeFont& font, Bitmap& target, Point origin, const Node& root, bool showNames,
            bool opaqueTarget)
        : m_font(font), m_target(target), m_origin(Matrix::translation(-origin.x, -origin.y)),
          m_showNames(showNames), m_opaqueTarget(opaqueTarget) {
        collectMasks(root, m_masks);
    }

    Paint rootPaint(const Node& node) const {
        Paint paint;
        paint.toPixels = node.parent() ? m_origin * node.parent()->globalMatrix() : m_origin;
        return paint;
    }
    void drawTree(const Node& node, const Paint& parent);
    // Finds where drawing starts (see searchCover); whether an opaque shape covers the target.
    bool findCover(const Node& root) {
        searchCover(root, rootPaint(root));
        return m_cover != nullptr;
    }

private:
    std::uint8_t* pixel(int x, int y) {
        return m_target.pixels().data() + (static_cast<std::size_t>(y) * width() + x) * 4;
    }
    int width() const { return m_target.width(); }
    int height() const { return m_target.height(); }

    std::optional<Paint> paintOf(const Node& node, const Paint& parent) const;
    void searchCover(const Node& node, const Paint& parent);
    bool covers(const Shape& shape, const Paint& paint) const;
    void drawContent(const Node& node, const Paint& paint);
    void prepare(const Node& node, const Paint& paint);
    void drawShape(const Shape& shape, const Paint& paint);
    void fillArea(const Rasterizer::Area& area, Color color, const Paint& paint);
    void fillSpan(int y, int x0, int x1, Color c, int alpha, const Coverage* clip);
    void drawPicture(const Picture& picture, const Paint& paint);
    const PixelTables& tablesFor(const Paint& paint);
    void blendPixels(std::uint8_t* d, const std::uint8_t* src, int count);
    void drawText(const TextField& field, const Paint& paint);
    void drawLabel(const Shape& shape, const Paint& paint);
    void drawGlyph(char32_t code, const TextFormat& format, Point pen, const Rect& cut, const Paint& paint);
    Coverage maskCoverage(const Node& mask, const Coverage* outer) const;
    void addRegion(const Node& node, const Matrix& toPixels, Coverage& coverage) const;

    const FreeTypeFont& m_font;
    Bitmap& m_target;
    Matrix m_origin;                  // root space to target pixels
    std::set<const Node*> m_masks;    // nodes masking others: not drawn
    bool m_showNames;                 // draw debugging labels
    bool m_opaqueTarget;              // every target pixel is opaque, and drawing keeps it so
    const Node* m_cover = nullptr;    // until drawing reaches it, nothing is drawn (see findCover)
    int m_prepareBudget = 64;         // primitives beneath the cover still to convert this frame
    std::deque<PixelTables> m_tables; // made this frame: pictures mostly share a few paints
};

// The paint of a node under its parent's; none when nothing of the node can be seen (hidden, serving
// as a mask, fully transparent, or collapsed by a scale of 0).
std::optional<Paint> Painter::paintOf(const Node& node, const Paint& parent) const {
    if (!node.visible() || m_masks.count(&node)) return std::nullopt;
    Paint paint{parent.toPixels * node.matrix(),
                parent.alpha * std::clamp(node.alphaMilli(), 0, 1000) / 1000.0,
                parent.colors * node.colorTransform(), parent.clip};
    if (paint.alpha <= 0 || !paint.toPixels.isInvertible()) return std::nullopt;
    return paint;
}

void Painter::drawTree(const Node& node, const Paint& parent) {
    std::optional<Paint> paint = paintOf(node, parent);
    if (!paint) return;
    if (&node == m_cover) m_cover = nullptr;
    Coverage clip;
    if (auto mask = node.mask().lock()) {
        if (m_cover) return; // the cover is never inside a masked node: all of it is hidden
        clip = maskCoverage(*mask, parent.clip);
        paint->clip = &clip;
    }
    drawContent(node, *paint);
    for (const auto& child : node.children())
        drawTree(*child, *paint);
}

// Finds the last shape, in drawing order, that paints every pixel of the target opaque: nothing
// drawn before it can be seen (a loading sheet over the scene being built beneath, a backdrop over
// the scene before), so drawing starts at it. Masked nodes are not looked into.
void Painter::searchCover(const Node& node, const Paint& parent) {
    const std::optional<Paint> paint = paintOf(node, parent);
    if (!paint || !node.mask().expired()) return;
    if (const auto* shape = dynamic_cast<const Shape*>(&node); shape && covers(*shape, *paint))
        m_cover = shape;
    if (const auto* clip = node.ifClip(); clip && clip->look()) searchCover(*clip->look(), *paint);
    for (const auto& child : node.children())
        searchCover(*child, *paint);
}

// Whether one of the shape's primitives is an opaque rectangle over all of the target.
bool Painter::covers(const Shape& shape, const Paint& paint) const {
    const Matrix& m = paint.toPixels;
    if (paint.alpha < 1 || paint.clip || m.b != 0 || m.c != 0) return false;
    return std::any_of(shape.primitives().begin(), shape.primitives().end(), [&](const Primitive& p) {
        if (p.kind != Primitive::Kind::Rect || !p.fill || p.fill->a != 255) return false;
        const Point a = m.apply({p.box.x, p.box.y}), b = m.apply({p.box.right(), p.box.bottom()});
        return std::min(a.x, b.x) <= 0 && std::min(a.y, b.y) <= 0 && std::max(a.x, b.x) >= width() &&
               std::max(a.y, b.y) >= height();
    });
}

void Painter::drawContent(const Node& node, const Paint& paint) {
    if (const auto* clip = node.ifClip()) {
        if (clip->look()) drawTree(*clip->look(), paint);
        return;
    }
    if (m_cover) return prepare(node, paint); // beneath the cover
    if (const auto* shape = dynamic_cast<const Shape*>(&node)) {
        drawShape(*shape, paint);
    } else if (const auto* picture = dynamic_cast<const Picture*>(&node)) {
        drawPicture(*picture, paint);
    } else if (const auto* field = dynamic_cast<const TextField*>(&node)) {
        drawText(*field, paint);
    }
}

// A shape beneath the cover that was never drawn is converted now, a few primitives a frame, while
// covered frames cost little: a scene built beneath a loading sheet is not all converted on the frame
// that uncovers it. Shapes converted before are left as they are, so nothing moving beneath the cover
// costs a frame anything.
void Painter::prepare(const Node& node, const Paint& paint) {
    const auto* shape = dynamic_cast<const Shape*>(&node);
    if (!shape || shape->hasAreas() || m_prepareBudget <= 0) return;
    m_prepareBudget -= static_cast<int>(shape->primitives().size());
    for (const Rasterizer::Area& area : shape->areas(paint.toPixels))
        area.spans(width(), height());
}

void Painter::drawShape(const Shape& shape, const Paint& paint) {
    const std::vector<Rasterizer::Area>& areas = shape.areas(paint.toPixels);
    for (std::size_t i = 0; i < shape.primitives().size(); ++i) {
        const Primitive& p = shape.primitives()[i];
        if (p.fill) fillArea(areas[2 * i], *p.fill, paint);
        if (p.stroke) fillArea(areas[2 * i + 1], *p.stroke, paint);
    }
    if (!shape.label().text.empty() && (m_showNames || !shape.label().debug)) drawLabel(shape, paint);
}

void Painter::fillArea(const Rasterizer::Area& area, Color color, const Paint& paint) {
    const Color c = paint.colors.isIdentity() ? color : paint.colors.apply(color);
    const int alpha = scaled(c.a, paint.alpha);
    if (alpha <= 0 || area.empty()) return;
    for (const Rasterizer::Span& span : area.spans(width(), height()))
        fillSpan(span.y, span.x0, span.x1, c, alpha, paint.clip);
}

// Colour c at opacity alpha (1..255) over pixels x0 <= x < x1 of row y, inside the mask if any. The
// tests that depend on the span alone are made once for it, not per pixel.
void Painter::fillSpan(int y, int x0, int x1, Color c, int alpha, const Coverage* clip) {
    const std::uint8_t* mask = clip ? clip->data() + static_cast<std::size_t>(y) * width() + x0 : nullptr;
    if (alpha >= 255 && !mask) return m_target.fillRow(y, x0, x1, c);
    std::uint8_t* d = pixel(x0, y);
    const int count = x1 - x0;
    if (!m_opaqueTarget && !allOpaque(d, count)) {
        for (int i = 0; i < count; ++i)
            if (!mask || mask[i]) blend(d + i * 4, c, alpha);
    } else if (mask) {
        blendMaskedSpan(d, count, c, alpha, mask);
    } else {
        blendSpan(d, count, c, alpha);
    }
}

void Painter::drawPicture(const Picture& picture, const Paint& paint) {
    const Bitmap* bitmap = picture.bitmap().get();
    if (!bitmap || bitmap->width() <= 0 || bitmap->height() <= 0) return;
    const Rect box = paint.toPixels.applyToBox(picture.contentBounds());
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x)));
    const int x1 = std::min(width(), static_cast<int>(std::ceil(box.right())));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.y)));
    const int y1 = std::min(height(), static_cast<int>(std::ceil(box.bottom())));
    const Matrix back = paint.toPixels.inverted();
    const double w = bitmap->width(), h = bitmap->height();
    const std::uint8_t* source = bitmap->pixels().data();
    // A picture neither turned nor sheared maps every row of the target to one row of the bitmap and
    // each column to the same column on every row: the columns are worked out for the first row drawn
    // and kept. Pixels that the tables give back as they are, not masked, in columns one after
    // another, are blended from the bitmap's row itself.
    const bool upright = back.b == 0 && back.c == 0;
    const bool plain = paint.colors.isIdentity() && paint.alpha >= 1 && !paint.clip;
    const PixelTables* tables = plain ? nullptr : &tablesFor(paint); // plain pixels need none
    thread_local std::vector<std::uint8_t> colours;
    thread_local std::vector<int> columns; // for an upright picture: the bitmap's column, from `from` on
    thread_local std::vector<int> offsets; // for a turned one: the row's pixels, from the bitmap's first
    colours.resize(static_cast<std::size_t>(std::max(0, x1 - x0)) * 4);
    int columnsFrom = -1, columnsTo = -1; // the target columns `columns` holds
    double columnsStart = 0;              // for the row start mapped back to this
    bool straight = false;                // they are one after another
    for (int y = y0; y < y1; ++y) {
        // The pixel centre (x + 0.5, y + 0.5) mapped back into the bitmap, one step per column.
        const Point start = back.apply({x0 + 0.5, y + 0.5});
        const auto at = [&](int x) {
            return Point{start.x + (x - x0) * back.a, start.y + (x - x0) * back.b};
        };
        const std::pair<double, double> near = columnsInside(start, {back.a, back.b}, w, h, x1 - x0);
        // Named, not bound: clang does not let a lambda capture a structured binding.
        const std::pair<int, int> run = insideRunNear(
            x0, x1, x0 + static_cast<int>(near.first), x0 + static_cast<int>(near.second), [&](int x) {
                const Point uv = at(x);
                return !(uv.x < 0 || uv.y < 0 || uv.x >= w || uv.y >= h);
            });
        const int from = run.first, to = run.second;
        if (from >= to) continue;
        const std::uint8_t* clip =
            paint.clip ? paint.clip->data() + static_cast<std::size_t>(y) * width() : nullptr;
        // 0 <= uv < the bitmap's size here: an int cast floors it, as a size_t cast would. Upright, uv.y
        // is start.y on the whole row.
        const std::uint8_t* uprightRow =
            upright ? source + static_cast<std::ptrdiff_t>(static_cast<int>(start.y)) * bitmap->width() * 4
                    : nullptr;
        if (!upright) {
            offsets.resize(static_cast<std::size_t>(to - from));
            sourceOffsets(offsets.data(), to - from, start, {back.a, back.b}, from - x0, bitmap->width());
        }
        if (upright && (from != columnsFrom || to != columnsTo || start.x != columnsStart)) {
            columns.resize(static_cast<std::size_t>(to - from));
            straight = true;
            for (int x = from; x < to; ++x) {
                columns[static_cast<std::size_t>(x - from)] = static_cast<int>(at(x).x);
                straight &= x == from || columns[static_cast<std::size_t>(x - from)] ==
                                             columns[static_cast<std::size_t>(x - from - 1)] + 1;
            }
            columnsFrom = from, columnsTo = to, columnsStart = start.x;
        }
        const int* row = upright ? columns.data() : offsets.data();
        const auto texel = [&](int x) {
            return (upright ? uprightRow : source) + static_cast<std::ptrdiff_t>(row[x - from]) * 4;
        };
        if (upright && plain && straight) {
            blendPixels(pixel(from, y), texel(from), to - from);
            continue;
        }
        // The row's source pixels through the tables first, then blended in one pass.
        std::uint8_t* c = colours.data();
        if (plain) {
            for (int x = from; x < to; ++x, c += 4)
                std::memcpy(c, texel(x), 4);
        } else {
            for (int x = from; x < to; ++x, c += 4) {
                const std::uint32_t out = (*tables)(texel(x)) & (clip && !clip[x] ? kColourOnly : ~0u);
                std::memcpy(c, &out, 4);
            }
        }
        blendPixels(pixel(from, y), colours.data(), to - from);
    }
}

const PixelTables& Painter::tablesFor(const Paint& paint) {
    const auto made = std::find_if(m_tables.begin(), m_tables.end(),
                                   [&](const PixelTables& tables) { return tables.isFor(paint); });
    return made != m_tables.end() ? *made : m_tables.emplace_back(paint);
}

// Pixels of their own colours and opacities (see blendPixelsOverOpaque) over `count` target pixels.
void Painter::blendPixels(std::uint8_t* d, const std::uint8_t* src, int count) {
    if (m_opaqueTarget || allOpaque(d, count)) return blendPixelsOverOpaque(d, src, count);
    for (int i = 0; i < count; ++i, d += 4, src += 4)
        blend(d, {src[0], src[1], src[2], 255}, src[3]);
}

void Painter::drawText(const TextField& field, const Paint& paint) {
    const Rect cut = field.contentBounds();
    for (const TextField::Glyph& g : field.glyphs()) {
        if (g.code < U' ') continue; // line breaks and tabs are room, not pictures
        const TextFormat& format = field.runs()[static_cast<std::size_t>(g.run)].format;
        drawGlyph(g.code, format, {g.box.x, g.baseline}, cut, paint);
    }
}

void Painter::drawLabel(const Shape& shape, const Paint& paint) {
    const Shape::Label& label = shape.label();
    TextFormat format;
    format.size = label.size;
    format.color = label.color;
    const Rect box = shape.contentBounds();
    std::vector<std::u32string> lines(1);
    for (char32_t c : utf8::decode(label.text)) {
        if (c == U'\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    const double lineHeight = (m_font.ascent() + m_font.descent()) * label.size;
    double top = box.y + (box.height - lineHeight * static_cast<double>(lines.size())) / 2;
    for (const std::u32string& line : lines) {
        double lineWidth = 0;
        for (char32_t c : line)
            lineWidth += m_font.advance(c) * label.size;
        double x = box.x + (box.width - lineWidth) / 2;
        for (char32_t c : line) {
            drawGlyph(c, format, {x, top + m_font.ascent() * label.size}, box, paint);
            x += m_font.advance(c) * label.size;
        }
        top += lineHeight;
    }
}

void Painter::drawGlyph(char32_t code, const TextFormat& format, Point pen, const Rect& cut,
                        const Paint& paint) {
    const FreeTypeFont::GlyphImage& image = m_font.glyph(code, format.size, paint.toPixels);
    if (image.coverage.empty()) return;
    const Color c = paint.colors.apply(format.color);
    const int alpha = scaled(c.a, paint.alpha);
    const Point at = paint.toPixels.apply(pen);
    const int left = static_cast<int>(std::floor(at.x + 0.5)) + image.left;
    const int top = static_cast<int>(std::floor(at.y + 0.5)) + image.top;
    const Matrix back = paint.toPixels.inverted();
    const auto [firstCol, endCol] =
        insideRun(0, image.width, [&](int col) { return left + col >= 0 && left + col < width(); });
    for (int row = 0; row < image.height; ++row) {
        const int y = top + row;
        if (y < 0 || y >= height()) continue;
        // The columns whose pixel centres lie inside the cut.
        const auto [from, to] = insideRun(firstCol, endCol, [&](int col) {
            return contains(cut, back.apply({left + col + 0.5, y + 0.5}));
        });
        const std::uint8_t* cover = image.coverage.data() + static_cast<std::size_t>(row * image.width);
        const std::uint8_t* clip =
            paint.clip ? paint.clip->data() + static_cast<std::size_t>(y) * width() : nullptr;
        std::uint8_t* d = pixel(0, y);
        for (int col = from; col < to; ++col) {
            const int x = left + col;
            if (cover[col] == 0 || (clip && !clip[x])) continue;
            blend(d + static_cast<std::ptrdiff_t>(x) * 4, c, (alpha * cover[col] + 127) / 255);
        }
    }
}

Coverage Painter::maskCoverage(const Node& mask, const Coverage* outer) const {
    Coverage coverage(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()), 0);
    addRegion(mask, m_origin * mask.globalMatrix(), coverage);
    if (outer)
        for (std::size_t i = 0; i < coverage.size(); ++i)
            coverage[i] &= (*outer)[i];
    return coverage;
}

// The mask's drawn shape as the hit tests see it: visibility and colours do not matter.
void Painter::addRegion(const Node& node, const Matrix& toPixels, Coverage& coverage) const {
    const auto mark = [&](const Rasterizer::Area& area) {
        for (const Rasterizer::Span& span : area.spans(width(), height()))
            std::fill_n(coverage.begin() + static_cast<std::ptrdiff_t>(span.y) * width() + span.x0,
                        span.x1 - span.x0, 1);
    };
    if (const auto* shape = dynamic_cast<const Shape*>(&node)) {
        for (const Rasterizer::Area& area : shape->areas(toPixels))
            mark(area);
    } else if (const auto* clip = node.ifClip()) {
        if (const Node* look = clip->look()) addRegion(*look, toPixels * look->matrix(), coverage);
    } else if (const Rect box = node.contentBounds(); !box.isEmpty()) {
        mark(Rasterizer::Area({boxContour(box, toPixels)}, Rasterizer::FillRule::NonZero));
    }
    for (const auto& child : node.children())
        addRegion(*child, toPixels * child->matrix(), coverage);
}

} // namespace

Renderer::Renderer(std::shared_ptr<const FreeTypeFont> font)
    : m_font(font ? std::move(font) : FreeTypeFont::shipped()) {}

Bitmap Renderer::render(const Stage& stage) const {
    Bitmap target(0, 0);
    render(stage, target);
    return target;
}

void Renderer::render(const Stage& stage, Bitmap& target) const {
    const Rect area = stage.visibleArea();
    const int w = static_cast<int>(std::lround(area.width)), h = static_cast<int>(std::lround(area.height));
    if (target.width() != w || target.height() != h) target = Bitmap(w, h);
    Painter painter(*m_font, target, {area.x, area.y}, stage, m_showNames, true);
    // Under an opaque shape over the whole target the background cannot be seen.
    if (!painter.findCover(stage)) target.fill(kBackground);
    painter.drawTree(stage, painter.rootPaint(stage));
}

void Renderer::draw(const Node& node, Point origin, Bitmap& target) const {
    Painter painter(*m_font, target, origin, node, m_showNames, false);
    painter.findCover(node);
    painter.drawTree(node, painter.rootPaint(node));
}

} // namespace rt
