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

#include <functional>
#include <vector>

namespace rt {

class Rasterizer {
public:
    using Contour = std::vector<Point>; // a closed polygon, in target pixels
    enum class FillRule { EvenOdd, NonZero };
    // Receives one run: pixels x0 <= x < x1 of row y, already inside the target.
    using SpanSink = std::function<void(int y, int x0, int x1)>;

    // The filled area of a primitive (none for a line or an unfilled primitive).
    static std::vector<Contour> fillContours(const Primitive& primitive, const Matrix& toPixels);
    static FillRule fillRule(const Primitive& primitive); // even-odd for polygons, as hit tests use
    // The stroke band of a primitive; a line always has one, others only with a stroke colour.
    static std::vector<Contour> strokeContours(const Primitive& primitive, const Matrix& toPixels);

    // Fills the contours inside a width x height target, calling `sink` for every run of pixels.
    static void fill(const std::vector<Contour>& contours, FillRule rule, int width, int height,
                     const SpanSink& sink);
};

} // namespace rt
