#pragma once
// A node that draws primitives (see Primitive) and an optional label centred on the primitives' box:
// either words for the player (a button's word) or a name for debugging, which the renderer draws only
// when asked to show names. Shapes are the drawings of the library's looks and shape children. A shape
// is never a touch target itself: a touch on it goes to its nearest touchable ancestor.
#include "runtime/Node.h"
#include "runtime/Primitive.h"
#include "runtime/Rasterizer.h"

#include <optional>
#include <string>
#include <vector>

namespace rt {

class Shape : public Node {
public:
    struct Label {
        std::string text; // UTF-8; "" = no label
        double size = 20; // font size in points
        Color color{0, 0, 0, 255};
        bool debug = false; // a name for debugging, not words for the player

        friend bool operator==(const Label&, const Label&) = default;
    };

    Shape() = default;
    explicit Shape(std::vector<Primitive> primitives);
    const char* kind() const override { return "Shape"; }
    bool isInteractive() const override { return false; }

    const std::vector<Primitive>& primitives() const { return m_primitives; } // bottom first
    void setPrimitives(std::vector<Primitive> primitives);
    void addPrimitive(Primitive primitive); // drawn on top of the others
    const Label& label() const { return m_label; }
    void setLabel(Label label);

    // What the primitives cover under a transform to target pixels: the fill, then the stroke, of each
    // primitive in order. Kept while the primitives and the transform stay the same, so that a shape
    // that does not move is not converted again for every frame; one that moves is converted again
    // from the outlines it keeps, in the memory of the areas before.
    const std::vector<Rasterizer::Area>& areas(const Matrix& toPixels) const;
    bool hasAreas() const { return m_areasMatrix.has_value(); } // made for some transform

    Rect contentBounds() const override;              // union of the primitives' bounds
    bool contentContains(Point local) const override; // union of the primitives' regions

private:
    std::vector<Primitive> m_primitives;                 // drawn in order
    Label m_label;                                       // placeholder text
    mutable std::vector<Rasterizer::Area> m_areas;       // cache of areas()
    mutable std::vector<Rasterizer::Outline> m_outlines; // one a primitive, for m_areas
    mutable std::optional<Matrix> m_areasMatrix;         // the transform m_areas is for; none: not made
};

} // namespace rt
