/*
 * Builds primitives and answers geometric questions about them: their bounds, whether a point hits
 * them, and their outline as points. contains() tests the fill with exact formulas for each kind,
 * then the stroke as a distance to the flattened outline. The outline comes from outline(), which
 * joins quarter arcs taken from a table kept for each thread.
 */
#include "runtime/Primitive.h"

#include "runtime/HitTest.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace rt {

namespace {

// Outlines of curved primitives are tested as polygons of this many segments per full turn: close
// enough for a finger-sized stroke band, while fills use the exact curve.
constexpr int kCurveSegments = 64;

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // t is the place of the nearest point along the segment, held to its ends. For a = (0, 0), b =
    // (10, 0) and p = (13, 4), t is 1.3, held to 1, and the distance is hypot(3, 4) = 5. A segment
    // of no length, as where two quarter arcs of an ellipse meet, takes t = 0 instead of dividing
    // by zero.
    double t = lengthSquared == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool nearPolyline(Point p, const std::vector<Point>& points, bool closed, double halfWidth) {
    const std::size_t n = points.size();
    if (n == 1) return std::hypot(p.x - points[0].x, p.y - points[0].y) < halfWidth;
    const std::size_t segments = closed ? n : n - 1;
    // The n > 1 test also covers an empty open line, where n - 1 wraps round to a huge count. The
    // modulo matters only for the closing segment from the last point to the first.
    for (std::size_t i = 0; i < segments && n > 1; ++i)
        if (distanceToSegment(p, points[i], points[(i + 1) % n]) < halfWidth) return true;
    return false;
}

// Even-odd rule with the usual half-open crossing test, so a point on a shared edge of two adjacent
// polygons falls in exactly one of them.
bool insidePolygon(Point p, const std::vector<Point>& points) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Point& a = points[i];
        const Point& b = points[j];
        // Counts the edges crossed to the right of p. For a square from (0, 0) to (10, 10) and p =
        // (5, 5), only the side at x = 10 counts, so p is inside. A level edge fails the first
        // test, which keeps the division away from b.y == a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

bool insideEllipse(Point p, const Rect& box) {
    if (box.isEmpty()) return false;
    const double rx = box.width / 2, ry = box.height / 2;
    const double nx = (p.x - box.x - rx) / rx, ny = (p.y - box.y - ry) / ry;
    return nx * nx + ny * ny < 1;
}

bool insideRoundRect(Point p, const Rect& box, double radius) {
    if (!contains(box, p)) return false;
    // The point is measured from the nearest point of the box shrunk by r on each side, so away
    // from the corners at least one of dx and dy is 0. In a 100 by 40 box at the origin, a radius
    // of 30 is cut to 20; (5, 5) is measured from (20, 20), and 450 > 400 puts it outside.
    const double r = std::clamp(radius, 0.0, std::min(box.width, box.height) / 2);
    const double cx = std::clamp(p.x, box.x + r, box.right() - r);
    const double cy = std::clamp(p.y, box.y + r, box.bottom() - r);
    const double dx = p.x - cx, dy = p.y - cy;
    return dx * dx + dy * dy <= r * r;
}

// The cosines and sines of the quarter arcs of `segments` segments each, quarter q from turn q / 4,
// worked out once per thread for each number of segments: outlines are flattened on every frame that
// moves a curve, and the same few arcs come back.
const std::vector<Point>& quarterArcs(int segments) {
    thread_local std::map<int, std::vector<Point>> arcs;
    auto found = arcs.find(segments);
    if (found != arcs.end()) return found->second;
    std::vector<Point> out;
    for (int q = 0; q < 4; ++q) {
        const double fromTurn = 0.25 * q;
        for (int i = 0; i <= segments; ++i) {
            const double angle = 2 * std::numbers::pi * (fromTurn + 0.25 * i / segments);
            out.push_back({std::cos(angle), std::sin(angle)});
        }
    }
    // References handed out earlier stay good, since adding to a std::map does not move its other
    // entries.
    return arcs.emplace(segments, std::move(out)).first->second;
}

// Quarter arc q (from turn q / 4) of the ellipse around `centre`, in `segments` segments.
void addArc(std::vector<Point>& out, Point centre, double rx, double ry, int q, int segments) {
    const std::vector<Point>& unit = quarterArcs(segments);
    // Each quarter takes segments + 1 points, as both its ends are stored. With 16 segments,
    // quarter 2 starts at 34.
    const auto first = static_cast<std::size_t>(q) * static_cast<std::size_t>(segments + 1);
    for (std::size_t i = first; i <= first + static_cast<std::size_t>(segments); ++i)
        out.push_back({centre.x + rx * unit[i].x, centre.y + ry * unit[i].y});
}

bool insideFill(const Primitive& p, Point at) {
    switch (p.kind) {
    case Primitive::Kind::Rect:
        return contains(p.box, at);
    case Primitive::Kind::RoundRect:
        return insideRoundRect(at, p.box, p.radius);
    case Primitive::Kind::Ellipse:
        return insideEllipse(at, p.box);
    case Primitive::Kind::Polygon:
        // Fewer than three points enclose no area.
        return p.points.size() >= 3 && insidePolygon(at, p.points);
    case Primitive::Kind::Line:
        return false;
    }
    return false;
}

} // namespace

Primitive Primitive::rect(Rect box, Color fill) {
    Primitive p;
    p.box = box;
    p.fill = fill;
    return p;
}

Primitive Primitive::roundRect(Rect box, double radius, Color fill) {
    Primitive p = rect(box, fill);
    p.kind = Kind::RoundRect;
    p.radius = radius;
    return p;
}

Primitive Primitive::ellipse(Rect box, Color fill) {
    Primitive p = rect(box, fill);
    p.kind = Kind::Ellipse;
    return p;
}

Primitive Primitive::polygon(std::vector<Point> points, Color fill) {
    Primitive p;
    p.kind = Kind::Polygon;
    p.points = std::move(points);
    p.fill = fill;
    return p;
}

Primitive Primitive::line(Point from, Point to, Color stroke, double width) {
    Primitive p;
    p.kind = Kind::Line;
    p.points = {from, to};
    p.stroke = stroke;
    p.strokeWidth = width;
    return p;
}

Rect Primitive::bounds() const {
    if (kind != Kind::Polygon && kind != Kind::Line) return box.isEmpty() ? Rect{} : box;
    if (points.empty()) return {};
    const Rect b = Rect::around(points);
    // Only lines grow: one from (0, 0) to (10, 0) of width 4 gives x = -2, y = -2, width 14 and
    // height 4. A stroke on another kind can therefore be hit outside these bounds.
    const double grow = kind == Kind::Line ? strokeWidth / 2 : 0;
    return {b.x - grow, b.y - grow, b.width + 2 * grow, b.height + 2 * grow};
}

bool Primitive::contains(Point p) const {
    if (fill && insideFill(*this, p)) return true;
    const bool closed = kind != Kind::Line;
    // A line is tested by its width even when no stroke colour is set; other kinds need one. The
    // outline is built last, only when the cheaper tests leave the answer open.
    return (stroke || !closed) && strokeWidth > 0 &&
           nearPolyline(p, outline(kCurveSegments), closed, strokeWidth / 2);
}

double Primitive::curveRadius() const {
    switch (kind) {
    case Kind::RoundRect:
        // The same limit as in insideRoundRect(), so the outline and the fill agree on the
        // corners.
        return std::clamp(radius, 0.0, std::min(box.width, box.height) / 2);
    case Kind::Ellipse:
        return std::max(box.width, box.height) / 2;
    default:
        return 0;
    }
}

std::vector<Point> Primitive::outline(int turnSegments) const {
    const Rect& b = box;
    const int quarter = turnSegments / 4;
    switch (kind) {
    case Kind::Rect:
        return {{b.x, b.y}, {b.right(), b.y}, {b.right(), b.bottom()}, {b.x, b.bottom()}};
    case Kind::RoundRect: {
        const double r = curveRadius();
        std::vector<Point> out;
        out.reserve(4 * static_cast<std::size_t>(quarter + 1));
        // The corners run bottom right, bottom left, top left, top right, the same way round as
        // the plain rectangle. The straight sides are not stored: they are the gaps between the
        // end of one arc and the start of the next.
        addArc(out, {b.right() - r, b.bottom() - r}, r, r, 0, quarter);
        addArc(out, {b.x + r, b.bottom() - r}, r, r, 1, quarter);
        addArc(out, {b.x + r, b.y + r}, r, r, 2, quarter);
        addArc(out, {b.right() - r, b.y + r}, r, r, 3, quarter);
        return out;
    }
    case Kind::Ellipse: {
        std::vector<Point> out;
        out.reserve(4 * static_cast<std::size_t>(quarter + 1));
        for (int q = 0; q < 4; ++q)
            addArc(out, {b.x + b.width / 2, b.y + b.height / 2}, b.width / 2, b.height / 2, q, quarter);
        return out;
    }
    case Kind::Polygon:
    case Kind::Line:
        return points;
    }
    return {};
}

} // namespace rt
