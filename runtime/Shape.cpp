#include "runtime/Shape.h"

#include <algorithm>

namespace rt {

Shape::Shape(std::vector<Primitive> primitives) : m_primitives(std::move(primitives)) {}

void Shape::setPrimitives(std::vector<Primitive> primitives) {
    m_primitives = std::move(primitives);
}

void Shape::addPrimitive(Primitive primitive) {
    m_primitives.push_back(std::move(primitive));
}

void Shape::setLabel(Label label) {
    m_label = std::move(label);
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
