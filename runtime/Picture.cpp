/*
 * One box, taken from the bitmap's size, answers both bounds and hits, so transparent pixels count
 * as covered.
 */
#include "runtime/Picture.h"

#include "runtime/HitTest.h"

namespace rt {

Picture::Picture(std::shared_ptr<const Bitmap> bitmap, std::string pictureName)
    : m_bitmap(std::move(bitmap)), m_pictureName(std::move(pictureName)) {}

void Picture::setBitmap(std::shared_ptr<const Bitmap> bitmap) {
    // Compares pointers, not pixels: setting the same bitmap again counts no drawing change.
    change(m_bitmap, bitmap);
}

void Picture::setPictureName(std::string name) {
    m_pictureName = std::move(name);
}

Rect Picture::contentBounds() const {
    if (!m_bitmap) return {};
    return {0, 0, static_cast<double>(m_bitmap->width()), static_cast<double>(m_bitmap->height())};
}

bool Picture::contentContains(Point local) const {
    return contains(contentBounds(), local);
}

} // namespace rt
