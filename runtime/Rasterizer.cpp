#include "runtime/Rasterizer.h"

#include <algorithm>
#include <cmath>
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

// The outline of a primitive in its own space, with curves flattened for the given scale.
Rasterizer::Contour outline(const Primitive& p, double scale) {
    return p.outline([scale](double radius) { return turnSegments(radius * scale); });
}

Rasterizer::Contour transformed(const Rasterizer::Contour& local, const Matrix& m) {
    Rasterizer::Contour out;
    out.reserve(local.size());
    for (const Point& p : local)
        out.push_back(m.apply(p));
    return out;
}

// The band of one segment, wound the same way as the discs, so that the non-zero rule unites them.
Rasterizer::Contour segmentBand(Point a, Point b, double half) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double nx = -(b.y - a.y) / length * half, ny = (b.x - a.x) / length * half;
    return {{a.x - nx, a.y - ny}, {b.x - nx, b.y - ny}, {b.x + nx, b.y + ny}, {a.x + nx, a.y + ny}};
}

Rasterizer::Contour disc(Point centre, double half, int segments) {
    Rasterizer::Contour out;
    for (int i = 0; i < segments; ++i) {
        const double angle = 2 * std::numbers::pi * i / segments;
        out.push_back({centre.x + half * std::cos(angle), centre.y + half * std::sin(angle)});
    }
    return out;
}

struct Crossing {
    double x;
    int winding;
};

struct Run {
    int x0, x1;
};

// The runs of one row from its crossings (sorted here by x). A pixel whose centre is at or right of
// a crossing that enters the fill is inside, one at a crossing that leaves it is not (half-open).
void rowRuns(std::vector<Crossing>& crossings, Rasterizer::FillRule rule, int width, std::vector<Run>& runs) {
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
    runs.clear();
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

std::vector<Rasterizer::Contour> fillContours(const Primitive& p, const Matrix& toPixels) {
    if (!p.fill || p.kind == Primitive::Kind::Line) return {};
    if (p.kind != Primitive::Kind::Polygon && p.box.isEmpty()) return {};
    return {transformed(outline(p, maxScale(toPixels)), toPixels)};
}

std::vector<Rasterizer::Contour> strokeContours(const Primitive& p, const Matrix& toPixels) {
    const bool closed = p.kind != Primitive::Kind::Line;
    if ((closed && !p.stroke) || p.strokeWidth <= 0) return {};
    const double scale = maxScale(toPixels);
    const Rasterizer::Contour line = outline(p, scale);
    const double half = p.strokeWidth / 2;
    const int segments = turnSegments(half * scale);
    std::vector<Rasterizer::Contour> bands;
    const std::size_t n = line.size();
    for (std::size_t i = 0; i < n; ++i) {
        bands.push_back(transformed(disc(line[i], half, segments), toPixels));
        if (i + 1 == n && !closed) break;
        const Point a = line[i], b = line[(i + 1) % n];
        if (a != b) bands.push_back(transformed(segmentBand(a, b, half), toPixels));
    }
    return bands;
}

} // namespace

Rasterizer::Area Rasterizer::fillArea(const Primitive& p, const Matrix& toPixels) {
    return Area(fillContours(p, toPixels),
                p.kind == Primitive::Kind::Polygon ? FillRule::EvenOdd : FillRule::NonZero);
}

Rasterizer::Area Rasterizer::strokeArea(const Primitive& p, const Matrix& toPixels) {
    return Area(strokeContours(p, toPixels), FillRule::NonZero);
}

Rasterizer::Area::Area(const std::vector<Contour>& contours, FillRule rule) : m_rule(rule) {
    for (const auto& c : contours) {
        for (std::size_t i = 0, n = c.size(); i < n && n >= 3; ++i) {
            const Point a = c[i], b = c[(i + 1) % n];
            if (a.y == b.y) continue;
            m_edges.push_back(a.y < b.y ? Edge{a.x, a.y, b.x, b.y, 1} : Edge{b.x, b.y, a.x, a.y, -1});
        }
    }
    std::sort(m_edges.begin(), m_edges.end(), [](const Edge& l, const Edge& r) { return l.y0 < r.y0; });
    for (const Edge& e : m_edges)
        m_bottom = std::max(m_bottom, e.y1);
}

void Rasterizer::Area::fill(int width, int height, const SpanSink& sink) const {
    if (m_edges.empty() || width <= 0 || height <= 0) return;
    const int firstRow = std::max(0, static_cast<int>(std::floor(m_edges.front().y0 - 0.5)));
    const int endRow = std::min(height, static_cast<int>(std::ceil(m_bottom)));
    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    std::vector<Run> runs;
    // Between the rows where edges start and end, upright edges cross every row at the same x, so
    // the runs of the row before hold as they are: the rectangles of the game are worked out once.
    bool upright = false;
    std::size_t next = 0;
    for (int y = firstRow; y < endRow; ++y) {
        const double centre = y + 0.5;
        bool same = upright;
        for (; next < m_edges.size() && m_edges[next].y0 <= centre; same = false)
            active.push_back(&m_edges[next++]);
        if (std::erase_if(active, [centre](const Edge* e) { return e->y1 <= centre; }) > 0) same = false;
        if (!same) {
            crossings.clear();
            upright = true;
            for (const Edge* e : active) {
                crossings.push_back(
                    {e->x0 + (centre - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0), e->winding});
                upright &= e->x0 == e->x1;
            }
            rowRuns(crossings, m_rule, width, runs);
        }
        for (const Run& run : runs)
            sink(y, run.x0, run.x1);
    }
}

} // namespace rt
