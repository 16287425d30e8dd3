/*
 * Draws the placeholder through the ordinary renderer, as two rectangles in a temporary shape.
 */
#include "runtime/PlaceholderPicture.h"

#include "runtime/Renderer.h"
#include "runtime/Shape.h"

namespace rt {

namespace {

std::uint8_t darker(std::uint8_t channel) {
    // The product is computed as int, so it cannot overflow: 200 gives 120.
    return static_cast<std::uint8_t>(channel * 3 / 5);
}

} // namespace

Bitmap PlaceholderPicture::make(const PictureDef& def) {
    const Rect box{0, 0, static_cast<double>(def.width), static_cast<double>(def.height)};
    const Color frame{darker(def.color.r), darker(def.color.g), darker(def.color.b), def.color.a};
    // Half a stroke inwards: at width 100 the outline runs from 1 to 99, so a centred stroke of 2
    // stays within 0 to 100.
    const double inset = kFrameWidth / 2.0;
    Primitive border =
        Primitive::rect({inset, inset, box.width - kFrameWidth, box.height - kFrameWidth}, def.color);
    border.stroke = frame;
    border.strokeWidth = kFrameWidth;
    Shape shape({Primitive::rect(box, def.color), border});
    Bitmap out(def.width, def.height);
    Renderer().draw(shape, {0, 0}, out);
    return out;
}

} // namespace rt
