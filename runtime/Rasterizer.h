#pragma once
// Scan conversion for the CPU renderer: turns a primitive, under a transform to target pixels, into
// closed contours, and fills contours as runs of whole pixels. A pixel is filled when its centre is
// inside, with the same half-open crossing rule as the hit tests, so what is drawn is what is hit and
// every result is exact and repeatable (no anti-aliasing; text gets its smooth edges from FreeType).
//
// Curves (ellipses, rounded corners, the round ends and joins of strokes) become polygons fine enough
// that their edge stays within about a tenth of a pixel of the true curve. A stroke is the band of
// strokeWidth centred on the outline, with round joins and ends, filled as one union (overlaps of the
// band with itself are covered once).
#include "runtime/Geometry.h"
#include "runtime/Primitive.h"

#include <limits>
#include <span>
#include <vector>

namespace rt {

class Rasterizer {
public:
    using Contour = std::vector<Point>; // a closed polygon, in target pixels
    enum class FillRule { EvenOdd, NonZero };
    // One run: pixels x0 <= x < x1 of row y, inside the target.
    struct Span {
        int y, x0, x1;
    };

    // An area ready to fill: the edges of its contours, sorted from the top, and the runs they give
    // in a target. Building it is most of the cost of a small shape and scanning it most of the cost
    // of a large one, so shapes keep theirs while nothing about them changes, and make them again in
    // the same memory when they move.
    class Area {
    public:
        Area() = default; // empty
        explicit Area(FillRule rule) : m_rule(rule) {}
        Area(const std::vector<Contour>& contours, FillRule rule);
        void reset(FillRule rule); // empty again, keeping its memory
        void reserve(std::size_t edges);
        void add(std::span<const Point> contour);                  // one more closed polygon
        void add(std::span<const Point> contour, const Matrix& m); // the same, its points mapped by m
        bool empty() const { return m_edges.empty(); }
        // Every run of pixels inside a width x height target, rows top first; scanned once for a
        // target size and kept until the area changes.
        std::span<const Span> spans(int width, int height) const;

    private:
        struct Edge {
            double x0, y0, x1, y1; // y0 < y1
            int top, bottom;       // the rows it crosses, at y + 0.5: top <= y < bottom
            int winding;           // +1 downwards, -1 upwards
        };
        struct Extent {
            int top = std::numeric_limits<int>::max(); // the first row of an edge
            double bottom = 0;                         // the lowest edge end
        };
        static int addEdge(Point a, double rowA, Point b, double rowB, Edge*& out, Extent& extent);
        void added(std::size_t edgesBefore, int turns);
        template <class PointAt> void addContour(std::size_t n, const PointAt& point); // point(i): the i-th
        void scan(int width, int height) const;

        std::vector<Edge> m_edges;
        Extent m_extent;
        // One contour, whose edges go down in one run and up in another, so that every row is
        // crossed by one edge going down and one going up, or by none (every convex outline).
        bool m_oneEachWay = false;
        FillRule m_rule = FillRule::NonZero;
        mutable std::vector<Span> m_spans; // cache of spans(): its first m_spanCount; only grows
        mutable std::size_t m_spanCount = 0;
        mutable int m_spansWidth = -1; // the target size m_spans is for; -1: not scanned
        mutable int m_spansHeight = -1;
    };

    // A primitive's outline in its own space, and the circle of its stroke's round joins and ends,
    // kept while the scale of the transform gives their curves the same number of segments: a move
    // or a turn maps the same points again.
    class Outline {
    public:
        const Contour& of(const Primitive& primitive, double scale);
        const Contour& unitCircle(int segments);

    private:
        Contour m_points;
        int m_segments = -1; // for m_points; -1: not made
        Contour m_unit;
        int m_unitSegments = -1; // for m_unit
    };

    // The filled area of a primitive (empty for a line or an unfilled primitive), made in `out`;
    // even-odd for polygons, as the hit tests use, non-zero for the rest.
    static void fillArea(const Primitive& primitive, const Matrix& toPixels, Outline& outline, Area& out);
    // The stroke band of a primitive, made in `out`; a line always has one, others only with a
    // stroke colour.
    static void strokeArea(const Primitive& primitive, const Matrix& toPixels, Outline& outline, Area& out);
};

} // namespace rt
