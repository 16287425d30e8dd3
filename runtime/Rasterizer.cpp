#include "runtime/Rasterizer.h"

#include "runtime/WideLoop.h"

#include <algorithm>
#include <array>
#include <cmath>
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

struct Crossing {
    double x;
    int winding;
};

struct Run {
    int x0, x1;
};

// The runs of one row from its crossings (sorted here by x), inlined into the wide scan. A pixel whose centre
// is at or right of a crossing that enters the fill is inside, one at a crossing that leaves it is not
// (half-open).
[[gnu::always_inline]] inline void rowRuns(std::vector<Crossing>& crossings, Rasterizer::FillRule rule,
                                           int width, std::vector<Run>& runs) {
    runs.clear();
    if (crossings.size() == 2) {
        // The usual row of a convex outline: inside between the two whatever the rule.
        const bool swapped = crossings[1].x < crossings[0].x; // as the sort below orders them
        const double l = crossings[swapped].x, r = crossings[!swapped].x;
        const int x0 = static_cast<int>(std::clamp(std::ceil(l - 0.5), 0.0, static_cast<double>(width)));
        const int x1 = static_cast<int>(std::clamp(std::ceil(r - 0.5), 0.0, static_cast<double>(width)));
        if (x0 < x1) runs.push_back({x0, x1});
        return;
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
    int winding = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += rule == Rasterizer::FillRule::NonZero ? crossings[i].winding : 1;
        const bool inside = rule == Rasterizer::FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
        if (!inside) continue;
        const double from = std::ceil(crossings[i].x - 0.5), to = std::ceil(crossings[i + 1].x - 0.5);
        const int x0 = static_cast<int>(std::clamp(from, 0.0, static_cast<double>(width)));
        const int x1 = static_cast<int>(std::clamp(to, 0.0, static_cast<double>(width)));
        if (x0 < x1) runs.push_back({x0, x1});
    }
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

// Whether a pixel centre lies in top <= y + 0.5 < bottom: an edge is in a row's crossings when it
// does (the short edges of small curves often reach none).
bool crossesRowCentre(double top, double bottom) {
    return !(std::abs(top) < 1e9) || firstRowAt(top) + 0.5 < bottom;
}

// The first row in 0..end that an edge from `top` down is seen in (end: none in the target).
int joinRow(double top, int end) {
    return static_cast<int>(std::clamp(firstRowAt(top), 0.0, static_cast<double>(end)));
}

} // namespace

Rasterizer::Area::Area(const std::vector<Contour>& contours, FillRule rule) : m_rule(rule) {
    for (const auto& c : contours)
        add(c);
}

void Rasterizer::Area::reset(FillRule rule) {
    m_rule = rule;
    m_edges.clear();
    m_bottom = 0;
    m_spansWidth = m_spansHeight = -1;
}

void Rasterizer::Area::reserve(std::size_t edges) {
    m_edges.reserve(edges);
}

inline void Rasterizer::Area::addEdge(Point a, Point b) {
    if (a.y == b.y) return;
    const Edge e = a.y < b.y ? Edge{a.x, a.y, b.x, b.y, 1} : Edge{b.x, b.y, a.x, a.y, -1};
    if (!crossesRowCentre(e.y0, e.y1)) return; // no row would see it
    m_edges.push_back(e);
    m_bottom = std::max(m_bottom, e.y1);
}

// Compiled wide, as the scan is: an edge is kept only when a row would see it, which rounds its ends.
RT_WIDE_LOOP void Rasterizer::Area::add(std::span<const Point> contour) {
    for (std::size_t i = 0, n = contour.size(); i < n && n >= 3; ++i)
        addEdge(contour[i], contour[(i + 1) % n]);
    m_spansWidth = m_spansHeight = -1;
}

RT_WIDE_LOOP void Rasterizer::Area::add(std::span<const Point> contour, const Matrix& m) {
    m_spansWidth = m_spansHeight = -1;
    const std::size_t n = contour.size();
    if (n < 3) return;
    const Point first = m.apply(contour[0]);
    Point a = first;
    for (std::size_t i = 1; i < n; ++i) {
        const Point b = m.apply(contour[i]);
        addEdge(a, b);
        a = b;
    }
    addEdge(a, first);
}

const std::vector<Rasterizer::Span>& Rasterizer::Area::spans(int width, int height) const {
    if (m_spansWidth != width || m_spansHeight != height) scan(width, height);
    return m_spans;
}

// Compiled wide: most of a scan is rounding crossings to whole pixels.
RT_WIDE_LOOP void Rasterizer::Area::scan(int width, int height) const {
    m_spans.clear();
    m_spansWidth = width;
    m_spansHeight = height;
    if (m_edges.empty() || width <= 0 || height <= 0) return;
    const int endRow = std::min(height, static_cast<int>(std::ceil(m_bottom)));
    if (endRow <= 0) return;
    // What a scan works in, kept from one scan to the next: shapes are scanned again on every frame
    // that moves them, and making these vectors anew each time cost more than filling them.
    struct Scratch {
        std::vector<int> rowStart, rowOf, at;
        std::vector<const Edge*> joining, active;
        std::vector<Crossing> crossings;
        std::vector<Run> runs;
    };
    thread_local Scratch s;
    // The edges in the order of the rows where they join (a counting sort over the rows the area
    // spans): the order of edges that join on the same row does not change the row's runs.
    s.rowOf.resize(m_edges.size());
    int firstRow = endRow;
    for (std::size_t i = 0; i < m_edges.size(); ++i) {
        s.rowOf[i] = joinRow(m_edges[i].y0, endRow);
        firstRow = std::min(firstRow, s.rowOf[i]);
    }
    s.rowStart.assign(static_cast<std::size_t>(endRow - firstRow) + 2, 0);
    for (std::size_t i = 0; i < m_edges.size(); ++i)
        ++s.rowStart[static_cast<std::size_t>(s.rowOf[i] - firstRow) + 1];
    for (std::size_t r = 1; r < s.rowStart.size(); ++r)
        s.rowStart[r] += s.rowStart[r - 1];
    s.joining.resize(m_edges.size());
    s.at.assign(s.rowStart.begin(), s.rowStart.end() - 1);
    for (std::size_t i = 0; i < m_edges.size(); ++i)
        s.joining[static_cast<std::size_t>(s.at[static_cast<std::size_t>(s.rowOf[i] - firstRow)]++)] =
            &m_edges[i];
    s.active.clear();
    m_spans.reserve(static_cast<std::size_t>(endRow - firstRow));
    // Between the rows where edges start and end, upright edges cross every row at the same x, so
    // the runs of the row before hold as they are: the rectangles of the game are worked out once.
    bool upright = false;
    double leaving = std::numeric_limits<double>::infinity(); // the first end of an active edge
    for (int y = firstRow; y < endRow; ++y) {
        const double centre = y + 0.5;
        bool same = upright;
        const auto row = static_cast<std::size_t>(y - firstRow);
        if (s.rowStart[row] != s.rowStart[row + 1]) {
            for (auto e = s.joining.begin() + s.rowStart[row]; e != s.joining.begin() + s.rowStart[row + 1];
                 ++e)
                leaving = std::min(leaving, (*e)->y1);
            s.active.insert(s.active.end(), s.joining.begin() + s.rowStart[row],
                            s.joining.begin() + s.rowStart[row + 1]);
            same = false;
        }
        if (leaving <= centre) {
            std::erase_if(s.active, [centre](const Edge* e) { return e->y1 <= centre; });
            leaving = std::numeric_limits<double>::infinity();
            for (const Edge* e : s.active)
                leaving = std::min(leaving, e->y1);
            same = false;
        }
        if (!same) {
            s.crossings.clear();
            upright = true;
            for (const Edge* e : s.active) {
                s.crossings.push_back(
                    {e->x0 + (centre - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0), e->winding});
                upright &= e->x0 == e->x1;
            }
            rowRuns(s.crossings, m_rule, width, s.runs);
        }
        for (const Run& run : s.runs)
            m_spans.push_back({y, run.x0, run.x1});
    }
}

} // namespace rt
