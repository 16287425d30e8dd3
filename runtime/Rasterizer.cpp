#include "runtime/Rasterizer.h"

#include "runtime/WideLoop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace rt {

namespace {

// Segments for a full turn of a curve of radius `pixels`: the chord strays r * (1 - cos(pi / n))
// from the arc, which stays under ~0.1 pixel with n = 8 * sqrt(r). A multiple of 4, for quarter arcs.
int turnSegments(double pixels) {
    const int n = static_cast<int>(std::ceil(8 * std::sqrt(std::max(pixels, 0.0))));
    return std::clamp((n + 3) / 4 * 4, 16, 1024);
}

// The longest a unit length can become under the matrix: curves are flattened for that scale.
double maxScale(const Matrix& m) {
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

// The band of one segment, wound the same way as the discs, so that the non-zero rule unites them.
std::array<Point, 4> segmentBand(Point a, Point b, double half, const Matrix& m) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double nx = -(b.y - a.y) / length * half, ny = (b.x - a.x) / length * half;
    return {m.apply({a.x - nx, a.y - ny}), m.apply({b.x - nx, b.y - ny}), m.apply({b.x + nx, b.y + ny}),
            m.apply({a.x + nx, a.y + ny})};
}

// A disc of radius `half` around `centre`, mapped through m, into `out`.
void disc(Point centre, double half, const Rasterizer::Contour& unit, const Matrix& m,
          Rasterizer::Contour& out) {
    out.clear();
    for (const Point& u : unit)
        out.push_back(m.apply({centre.x + half * u.x, centre.y + half * u.y}));
}

} // namespace

const Rasterizer::Contour& Rasterizer::Outline::of(const Primitive& p, double scale) {
    const int segments = turnSegments(p.curveRadius() * scale);
    if (segments != m_segments) {
        m_points = p.outline(segments);
        m_segments = segments;
    }
    return m_points;
}

// The points of a unit circle for a disc of `segments` segments, for all the discs of a stroke.
const Rasterizer::Contour& Rasterizer::Outline::unitCircle(int segments) {
    if (segments == m_unitSegments) return m_unit;
    m_unit.clear();
    m_unit.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const double angle = 2 * std::numbers::pi * i / segments;
        m_unit.push_back({std::cos(angle), std::sin(angle)});
    }
    m_unitSegments = segments;
    return m_unit;
}

void Rasterizer::fillArea(const Primitive& p, const Matrix& toPixels, Outline& outline, Area& out) {
    out.reset(p.kind == Primitive::Kind::Polygon ? FillRule::EvenOdd : FillRule::NonZero);
    if (!p.fill || p.kind == Primitive::Kind::Line) return;
    if (p.kind != Primitive::Kind::Polygon && p.box.isEmpty()) return;
    out.add(outline.of(p, maxScale(toPixels)), toPixels);
}

void Rasterizer::strokeArea(const Primitive& p, const Matrix& toPixels, Outline& outline, Area& out) {
    out.reset(FillRule::NonZero);
    const bool closed = p.kind != Primitive::Kind::Line;
    if ((closed && !p.stroke) || p.strokeWidth <= 0) return;
    const double scale = maxScale(toPixels);
    const double half = p.strokeWidth / 2;
    const Contour& unit = outline.unitCircle(turnSegments(half * scale));
    const Contour& line = outline.of(p, scale);
    thread_local Contour round;
    const std::size_t n = line.size();
    out.reserve(n * (unit.size() + 4));
    for (std::size_t i = 0; i < n; ++i) {
        disc(line[i], half, unit, toPixels, round);
        out.add(round);
        if (i + 1 == n && !closed) break;
        const Point a = line[i], b = line[(i + 1) % n];
        if (a != b) out.add(segmentBand(a, b, half, toPixels));
    }
}

namespace {

// The first whole y whose pixel centre y + 0.5 is at or below `top` (top - 0.5 rounded up, exactly).
double firstRowAt(double top) {
    double row = std::ceil(top - 0.5);
    if (row - 0.5 >= top) row -= 1;
    if (row + 0.5 < top) row += 1;
    return row;
}

// A row as a whole number, rows far beyond any target held at +-1e9 (where none is scanned).
int rowIndex(double row) {
    return static_cast<int>(std::max(-1e9, std::min(row, 1e9))); // not a number: -1e9
}

// The turns of a contour's edges from going down to going up or back, all round.
struct Turns {
    int first = 0, last = 0, turns = 0; // the windings of the first and last edge seen
    void see(int winding) {
        if (!winding) return;
        turns += (last != 0) & (winding != last);
        first = first ? first : winding;
        last = winding;
    }
    int all() const { return turns + (first != last); }
};

// The pixel whose centre is at or right of the crossing at x, held to the target's 0..width (and a
// crossing that is not a number, from a point that is not, held at 0).
int column(double x, int width) {
    return static_cast<int>(std::max(0.0, std::min(std::ceil(x - 0.5), static_cast<double>(width))));
}

// Four rows side by side, for the wide divisions.
using Doubles = double __attribute__((vector_size(32)));
using Columns = int __attribute__((vector_size(16)));

// The columns of rows y..y + 3 of an edge, each the very column() of its crossing: held to
// 0..width first, as whole numbers hold still under both, the crossing less a half is then rounded
// up from its conversion to int, which rounds down what is at 0 or above.
[[gnu::always_inline]] inline Columns columns(double x0, double y0, double dx, double dy, int y, int width) {
    const Doubles centre = Doubles{0.5, 1.5, 2.5, 3.5} + y;
    Doubles held = x0 + (centre - y0) * dx / dy - 0.5;
    held = held >= 0.0 ? held : 0.0; // not a number too, as column() holds it
    const double right = width;
    held = right < held ? right : held;
    const Doubles down = __builtin_convertvector(__builtin_convertvector(held, Columns), Doubles);
    return __builtin_convertvector(down < held ? down + 1.0 : down, Columns);
}

// Where an edge crosses a row: the pixel there, and how it counts to the rule.
struct Crossing {
    int x, winding;
};

// The runs of one row from its crossings, sorted here by pixel. A pixel whose centre is at or right of
// a crossing that enters the fill is inside, one at a crossing that leaves it is not (half-open).
// Crossings on the same pixel may come in either order: the runs between them are empty.
[[gnu::always_inline]] inline Rasterizer::Span* rowRuns(Crossing* from, Crossing* to, bool nonZero, int y,
                                                        Rasterizer::Span* out) {
    if (to - from == 2) {
        // The usual row of a convex outline: inside between the two whatever the rule.
        const int x0 = std::min(from[0].x, from[1].x), x1 = std::max(from[0].x, from[1].x);
        if (x0 < x1) *out++ = {y, x0, x1};
        return out;
    }
    for (Crossing* c = from + 1; c < to; ++c) // few: an insertion sort
        for (Crossing* d = c; d > from && d[0].x < d[-1].x; --d)
            std::swap(d[0], d[-1]);
    int winding = 0;
    for (Crossing* c = from; c + 1 < to; ++c) {
        winding += c->winding;
        const bool inside = nonZero ? winding != 0 : (winding & 1) != 0;
        if (inside && c[0].x < c[1].x) *out++ = {y, c[0].x, c[1].x};
    }
    return out;
}

// The column of an edge on each row it crosses, top <= y < bottom, handed to put(y - top, column):
// four rows at a time, for the wide divisions, while that many are left.
template <class Edge, class Put>
[[gnu::always_inline]] inline void edgeColumns(const Edge& e, int top, int bottom, int width, Put put) {
    if (e.x0 == e.x1 && std::abs(e.y0) < 1e9) {
        // Upright: on every row the crossing gives the same pixel.
        const int x = column(e.x0 + (top + 0.5 - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), width);
        for (int row = 0; row < bottom - top; ++row)
            put(row, x);
        return;
    }
    const double dx = e.x1 - e.x0, dy = e.y1 - e.y0;
    int y = top;
    for (; y + 4 <= bottom; y += 4) {
        const Columns x = columns(e.x0, e.y0, dx, dy, y, width);
        for (int k = 0; k < 4; ++k)
            put(y - top + k, x[k]);
    }
    for (; y < bottom; ++y) {
        const double centre = y + 0.5;
        put(y - top, column(e.x0 + (centre - e.y0) * dx / dy, width));
    }
}

// What a scan works in, kept from one scan to the next: shapes are scanned again on every frame that
// moves them, and making these vectors anew each time cost more than filling them.
struct Scratch {
    std::vector<int> sides;  // by row, crossed once each way: the column down, and the column up
    std::vector<int> rowEnd; // by row: where the row's crossings end
    std::vector<Crossing> crossings;
};

// The spans of an area whose rows are each crossed by one edge going down and one going up, or by
// none: between the two columns, whatever the rule. Each edge's columns go straight to its side.
template <class Edge>
[[gnu::always_inline]] inline std::size_t oneEachWay(const std::vector<Edge>& edges, Scratch& s, int width,
                                                     int firstRow, std::size_t rows,
                                                     std::vector<Rasterizer::Span>& spans) {
    s.sides.assign(2 * (rows + 4), 0); // none on rows no edge crosses: no run there
    int* const down = s.sides.data();
    int* const up = down + rows + 4;
    const int endRow = firstRow + static_cast<int>(rows);
    for (const Edge& e : edges) {
        const int top = std::max(e.top, 0), bottom = std::min(e.bottom, endRow);
        if (top >= bottom) continue;
        int* const side = (e.winding > 0 ? down : up) + (top - firstRow);
        edgeColumns(e, top, bottom, width, [side](int row, int x) { side[row] = x; });
    }
    if (spans.size() < rows) spans.resize(rows);
    Rasterizer::Span* out = spans.data();
    for (std::size_t row = 0; row < rows; ++row) {
        const int x0 = std::min(down[row], up[row]), x1 = std::max(down[row], up[row]);
        *out = {firstRow + static_cast<int>(row), x0, x1};
        out += x0 < x1;
    }
    return static_cast<std::size_t>(out - spans.data());
}

// The spans of any area: the crossings of every row are put in the row's place edge by edge (a
// counting sort over the rows), and each row's runs come from its own.
template <class Edge>
[[gnu::always_inline]] inline std::size_t anyWay(const std::vector<Edge>& edges, Scratch& s, bool nonZero,
                                                 int width, int firstRow, std::size_t rows,
                                                 std::vector<Rasterizer::Span>& spans) {
    // How many edges cross each row: +1 on the row where an edge joins, -1 where it leaves, summed
    // down the rows into where each row's crossings start, and end once they are in.
    s.rowEnd.assign(rows + 1, 0);
    int* const rowEnd = s.rowEnd.data();
    const int endRow = firstRow + static_cast<int>(rows);
    for (const Edge& e : edges) {
        const int top = std::max(e.top, 0), bottom = std::min(e.bottom, endRow);
        if (top >= bottom) continue;
        ++rowEnd[top - firstRow];
        --rowEnd[bottom - firstRow];
    }
    int total = 0, crossing = 0;
    for (std::size_t row = 0; row < rows; ++row) {
        crossing += rowEnd[row];
        rowEnd[row] = total;
        total += crossing;
    }
    if (s.crossings.size() < static_cast<std::size_t>(total))
        s.crossings.resize(static_cast<std::size_t>(total));
    Crossing* const crossings = s.crossings.data();
    for (const Edge& e : edges) {
        const int top = std::max(e.top, 0), bottom = std::min(e.bottom, endRow);
        if (top >= bottom) continue;
        const int winding = nonZero ? e.winding : 1;
        int* const at = rowEnd + (top - firstRow);
        edgeColumns(e, top, bottom, width, [at, crossings, winding](int row, int x) {
            crossings[at[row]++] = {x, winding};
        });
    }
    // A row of k crossings has at most k - 1 runs.
    if (spans.size() < static_cast<std::size_t>(total)) spans.resize(static_cast<std::size_t>(total));
    Rasterizer::Span* out = spans.data();
    for (std::size_t row = 0; row < rows; ++row) {
        const int from = row ? rowEnd[row - 1] : 0;
        if (rowEnd[row] - from >= 2)
            out = rowRuns(crossings + from, crossings + rowEnd[row], nonZero,
                          firstRow + static_cast<int>(row), out);
    }
    return static_cast<std::size_t>(out - spans.data());
}

} // namespace

Rasterizer::Area::Area(const std::vector<Contour>& contours, FillRule rule) : m_rule(rule) {
    for (const auto& c : contours)
        add(c);
}

void Rasterizer::Area::reset(FillRule rule) {
    m_rule = rule;
    m_edges.clear();
    m_extent = {};
    m_oneEachWay = false;
    m_spansWidth = m_spansHeight = -1;
}

void Rasterizer::Area::reserve(std::size_t edges) {
    m_edges.reserve(edges);
}

// An edge is kept only when a pixel centre lies in top <= y + 0.5 < bottom, where rows see it (the
// short edges of small curves often reach none): when the first row at or below its top end comes
// before the first at or below its bottom end. It is written at `out` either way, and `out` moves on
// past it when it is kept: with nothing to guess, most edges of small curves cost no wrong guess. The
// extent is the caller's own copy, which the compiler can keep in registers while the edges are
// written. Gives the winding of the edge kept, 0 for none.
inline int Rasterizer::Area::addEdge(Point a, double rowA, Point b, double rowB, Edge*& out, Extent& extent) {
    const bool down = a.y < b.y;
    const Point top = down ? a : b, bottom = down ? b : a;
    const double topRow = down ? rowA : rowB, bottomRow = down ? rowB : rowA;
    const bool kept = a.y != b.y && (!(std::abs(top.y) < 1e9) || topRow < bottomRow);
    const int row = rowIndex(topRow), winding = down ? 1 : -1;
    *out = {top.x, top.y, bottom.x, bottom.y, row, rowIndex(bottomRow), winding};
    out += kept;
    extent.top = kept ? std::min(extent.top, row) : extent.top;
    extent.bottom = kept ? std::max(extent.bottom, bottom.y) : extent.bottom;
    return kept ? winding : 0;
}

// After a contour: whether the area is still one contour turning twice, down and up again (the
// edges left out between two turns lie between two rows, crossing none). One that adds no edge
// changes nothing.
void Rasterizer::Area::added(std::size_t edgesBefore, int turns) {
    if (m_edges.size() != edgesBefore) m_oneEachWay = edgesBefore == 0 && turns <= 2;
}

// The rows of the points are worked out once, for both their edges. Every edge has its place, those
// left out are written over or cut off. Inlined into both add()s, which differ in `point` only.
template <class PointAt>
[[gnu::always_inline]] inline void Rasterizer::Area::addContour(std::size_t n, const PointAt& point) {
    m_spansWidth = m_spansHeight = -1;
    const std::size_t before = m_edges.size();
    if (n < 3) return;
    m_edges.resize(before + n);
    Edge* out = m_edges.data() + before;
    Extent extent = m_extent;
    Turns turns;
    const Point first = point(0);
    const double firstRow = firstRowAt(first.y);
    Point a = first;
    double rowA = firstRow;
    for (std::size_t i = 1; i < n; ++i) {
        const Point b = point(i);
        const double rowB = firstRowAt(b.y);
        turns.see(addEdge(a, rowA, b, rowB, out, extent));
        a = b;
        rowA = rowB;
    }
    turns.see(addEdge(a, rowA, first, firstRow, out, extent));
    m_edges.resize(static_cast<std::size_t>(out - m_edges.data()));
    m_extent = extent;
    added(before, turns.all());
}

// Compiled wide, as the scan is.
RT_WIDE_LOOP void Rasterizer::Area::add(std::span<const Point> contour) {
    addContour(contour.size(), [&](std::size_t i) { return contour[i]; });
}

RT_WIDE_LOOP void Rasterizer::Area::add(std::span<const Point> contour, const Matrix& m) {
    addContour(contour.size(), [&](std::size_t i) { return m.apply(contour[i]); });
}

std::span<const Rasterizer::Span> Rasterizer::Area::spans(int width, int height) const {
    if (m_spansWidth != width || m_spansHeight != height) scan(width, height);
    return {m_spans.data(), m_spanCount};
}

// Compiled wide: most of a scan is working out crossings and rounding them to whole pixels. Most
// areas (every convex outline) have on each row one edge going down and one going up, or none.
RT_WIDE_LOOP void Rasterizer::Area::scan(int width, int height) const {
    m_spanCount = 0;
    m_spansWidth = width;
    m_spansHeight = height;
    if (m_edges.empty() || width <= 0 || height <= 0) return;
    const int endRow = std::min(height, static_cast<int>(std::ceil(m_extent.bottom)));
    if (endRow <= 0) return;
    const int firstRow = std::clamp(m_extent.top, 0, endRow);
    const auto rows = static_cast<std::size_t>(endRow - firstRow);
    thread_local Scratch s;
    m_spanCount = m_oneEachWay
                      ? oneEachWay(m_edges, s, width, firstRow, rows, m_spans)
                      : anyWay(m_edges, s, m_rule == FillRule::NonZero, width, firstRow, rows, m_spans);
}

} // namespace rt
