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

struct Edge {
    double x0, y0, x1, y1; // y0 < y1
    int winding;           // +1 downwards, -1 upwards
};

struct Crossing {
    double x;
    int winding;
};

std::vector<Edge> edgesOf(const std::vector<Rasterizer::Contour>& contours) {
    std::vector<Edge> edges;
    for (const auto& c : contours) {
        for (std::size_t i = 0, n = c.size(); i < n && n >= 3; ++i) {
            const Point a = c[i], b = c[(i + 1) % n];
            if (a.y == b.y) continue;
            edges.push_back(a.y < b.y ? Edge{a.x, a.y, b.x, b.y, 1} : Edge{b.x, b.y, a.x, a.y, -1});
        }
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.y0 < r.y0; });
    return edges;
}

// Emits the runs of one row from its crossings, sorted by x. A pixel whose centre is at or right of
// a crossing that enters the fill is inside, one at a crossing that leaves it is not (half-open).
void emitRow(int y, std::vector<Crossing>& crossings, Rasterizer::FillRule rule, int width,
             const Rasterizer::SpanSink& sink) {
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
        if (x0 < x1) sink(y, x0, x1);
    }
}

} // namespace

std::vector<Rasterizer::Contour> Rasterizer::fillContours(const Primitive& p, const Matrix& toPixels) {
    if (!p.fill || p.kind == Primitive::Kind::Line) return {};
    if (p.kind != Primitive::Kind::Polygon && p.box.isEmpty()) return {};
    return {transformed(outline(p, maxScale(toPixels)), toPixels)};
}

Rasterizer::FillRule Rasterizer::fillRule(const Primitive& p) {
    return p.kind == Primitive::Kind::Polygon ? FillRule::EvenOdd : FillRule::NonZero;
}

std::vector<Rasterizer::Contour> Rasterizer::strokeContours(const Primitive& p, const Matrix& toPixels) {
    const bool closed = p.kind != Primitive::Kind::Line;
    if ((closed && !p.stroke) || p.strokeWidth <= 0) return {};
    const double scale = maxScale(toPixels);
    const Contour line = outline(p, scale);
    const double half = p.strokeWidth / 2;
    const int segments = turnSegments(half * scale);
    std::vector<Contour> bands;
    const std::size_t n = line.size();
    for (std::size_t i = 0; i < n; ++i) {
        bands.push_back(transformed(disc(line[i], half, segments), toPixels));
        if (i + 1 == n && !closed) break;
        const Point a = line[i], b = line[(i + 1) % n];
        if (a != b) bands.push_back(transformed(segmentBand(a, b, half), toPixels));
    }
    return bands;
}

void Rasterizer::fill(const std::vector<Contour>& contours, FillRule rule, int width, int height,
                      const SpanSink& sink) {
    const std::vector<Edge> edges = edgesOf(contours);
    if (edges.empty() || width <= 0 || height <= 0) return;
    double bottom = edges.front().y1;
    for (const Edge& e : edges)
        bottom = std::max(bottom, e.y1);
    const int firstRow = std::max(0, static_cast<int>(std::floor(edges.front().y0 - 0.5)));
    const int endRow = std::min(height, static_cast<int>(std::ceil(bottom)));
    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    std::size_t next = 0;
    for (int y = firstRow; y < endRow; ++y) {
        const double centre = y + 0.5;
        while (next < edges.size() && edges[next].y0 <= centre)
            active.push_back(&edges[next++]);
        std::erase_if(active, [centre](const Edge* e) { return e->y1 <= centre; });
        crossings.clear();
        for (const Edge* e : active)
            crossings.push_back({e->x0 + (centre - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0), e->winding});
        emitRow(y, crossings, rule, width, sink);
    }
}

} // namespace rt
