/*
 * Holds a shape's primitives and label, and caches the pixel areas worked out for the last matrix
 * until the primitives change.
 */
#include "runtime/Shape.h"

#include <algorithm>

namespace rt {

Shape::Shape(std::vector<Primitive> primitives) : m_primitives(std::move(primitives)) {}

void Shape::setPrimitives(std::vector<Primitive> primitives) {
    m_primitives = std::move(primitives);
    // Without a stored matrix the next areas() call must recompute; the outlines go too, since
    // they otherwise outlive a matrix change.
    m_areasMatrix.reset();
    m_outlines.clear();
    drawingChanged();
}

void Shape::addPrimitive(Primitive primitive) {
    m_primitives.push_back(std::move(primitive));
    m_areasMatrix.reset();
    m_outlines.clear();
    drawingChanged();
}

void Shape::setLabel(Label label) {
    // The cached areas stay, as they derive from the primitives alone.
    change(m_label, label);
}

// Primitive i fills slot 2i and strokes slot 2i+1, so primitive 3 owns 6 and 7. A call with
// another matrix overwrites the returned list.
const std::vector<Rasterizer::Area>& Shape::areas(const Matrix& toPixels) const {
    if (m_areasMatrix == toPixels) return m_areas;
    m_areas.resize(2 * m_primitives.size());
    m_outlines.resize(m_primitives.size());
    for (std::size_t i = 0; i < m_primitives.size(); ++i) {
        Rasterizer::fillArea(m_primitives[i], toPixels, m_outlines[i], m_areas[2 * i]);
        Rasterizer::strokeArea(m_primitives[i], toPixels, m_outlines[i], m_areas[2 * i + 1]);
    }
    m_areasMatrix = toPixels;
    return m_areas;
}

Rect Shape::contentBounds() const {
    Rect box;
    for (const auto& p : m_primitives)
        box = box.united(p.bounds());
    return box;
}

bool Shape::contentContains(Point local) const {
    // Stops at the first hit; a shape without primitives contains no point.
    return std::any_of(m_primitives.begin(), m_primitives.end(),
                       [local](const Primitive& p) { return p.contains(local); });
}

} // namespace rt
