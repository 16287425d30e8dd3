#pragma once
// How a node re-colours what it draws: each colour channel is multiplied, then an offset (0..255 scale)
// is added. Opacity is not part of it; a node keeps its alpha apart, in thousandths. The transforms of
// a node and its ancestors compose, and the renderer clamps the result to 0..255.
#include "runtime/Geometry.h"

namespace rt {

struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1; // 1 = unchanged
    double redOffset = 0, greenOffset = 0, blueOffset = 0;             // added after the multiply

    // The press lightness of buttons: l < 0 darkens (channels times 1 + l), l >= 0 lightens toward
    // white (channels times 1 - l, plus 255 * l). l = 0 is the neutral transform.
    static ColorTransform lightness(double l);

    // `outer * inner` applies `inner` first (a child's transform under its parent's).
    friend ColorTransform operator*(const ColorTransform& outer, const ColorTransform& inner);
    Color apply(Color c) const; // clamps each channel to 0..255; alpha unchanged
    bool isIdentity() const { return *this == ColorTransform{}; }

    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

} // namespace rt
