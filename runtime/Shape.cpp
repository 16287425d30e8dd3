#include "runtime/Shape.h"

#include <algorithm>

namespace rt {

Shape::Shape(std::vector<Primitive> primitives) : m_primitives(std::move(primitives)) {}

void Shape::setPrimitives(std::vector<Primitive> primitives) {
    m_primitives = std::move(primitives);
    m_areasMatrix.reset();
    drawingChanged();
}

void Shape::addPrimitive(Primitive primitive) {
    m_primitives.push_back(std::move(primitive));
    m_areasMatrix.reset();
    drawingChanged();
}

void Shape::setLabel(Label label) {
    change(m_label, label);
}

const std::vector<Rasterizer::Area>& Shape::areas(const Matrix& toPixels) const {
    if (m_areasMatrix == toPixels) return m_areas;
    m_areas.clear();
    for (const Primitive& p : m_primitives) {
        m_areas.push_back(Rasterizer::fillArea(p, toPixels));
        m_areas.push_back(Rasterizer::strokeArea(p, toPixels));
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
    return std::any_of(m_primitives.begin(), m_primitives.end(),
                       [local](const Primitive& p) { return p.contains(local); });
}

} // namespace rt
