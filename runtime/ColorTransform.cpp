/*
 * Builds, composes and applies colour transforms, working in doubles and rounding to bytes only in
 * apply, so that composing transforms loses nothing to clamping in between.
 */
#include "runtime/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

std::uint8_t channel(double value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

ColorTransform ColorTransform::lightness(double l) {
    if (l < 0) return {1 + l, 1 + l, 1 + l, 0, 0, 0};
    // With l = 0.5 a channel of 100 becomes 50 + 127.5 = 177.5, rounded to 178.
    return {1 - l, 1 - l, 1 - l, 255 * l, 255 * l, 255 * l};
}

ColorTransform operator*(const ColorTransform& o, const ColorTransform& i) {
    // From outer(inner(c)) = om * (im * c + io) + oo: the inner offset is scaled by the outer
    // multiplier too, so the order of the operands matters.
    return {o.redMultiplier * i.redMultiplier,
            o.greenMultiplier * i.greenMultiplier,
            o.blueMultiplier * i.blueMultiplier,
            o.redMultiplier * i.redOffset + o.redOffset,
            o.greenMultiplier * i.greenOffset + o.greenOffset,
            o.blueMultiplier * i.blueOffset + o.blueOffset};
}

Color ColorTransform::apply(Color c) const {
    return {channel(c.r * redMultiplier + redOffset), channel(c.g * greenMultiplier + greenOffset),
            channel(c.b * blueMultiplier + blueOffset), c.a};
}

} // namespace rt
