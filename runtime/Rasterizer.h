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
    // of a large one, so shapes keep theirs while nothing about them changes.
    class Area {
    public:
        Area() = default; // empty
        explicit Area(FillRule rule) : m_rule(rule) {}
        Area(const std::vector<Contour>& contours, FillRule rule);
        void reserve(std::size_t edges);
        void add(std::span<const Point> contour); // one more closed polygon
        bool empty() const { return m_edges.empty(); }
        // Every run of pixels inside a width x height target, rows top first; scanned once for a
        // target size and kept.
        const std::vector<Span>& spans(int width, int height) const;

    private:
        struct Edge {
            double x0, y0, x1, y1; // y0 < y1
            int winding;           // +1 downwards, -1 upwards
        };
        void scan(int width, int height) const;

        std::vector<Edge> m_edges;
        double m_bottom = 0; // the lowest edge end
        FillRule m_rule = FillRule::NonZero;
        mutable std::vector<Span> m_spans; // cache of spans()
        mutable int m_spansWidth = -1;     // the target size m_spans is for; -1: not scanned
        mutable int m_spansHeight = -1;
    };

    // The filled area of a primitive (empty for a line or an unfilled primitive); even-odd for
    // polygons, as the hit tests use, non-zero for the rest.
    static Area fillArea(const Primitive& primitive, const Matrix& toPixels);
    // The stroke band of a primitive; a line always has one, others only with a stroke colour.
    static Area strokeArea(const Primitive& primitive, const Matrix& toPixels);
};

} // namespace rt
