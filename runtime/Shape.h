#pragma once
// A node that draws primitives (see Primitive) and, for placeholder art, an optional label: a short
// text saying what the final drawing would show, drawn centred on the primitives' box. Shapes are the
// drawings of the library's looks and placeholder children. A shape is never a touch target itself: a
// touch on it goes to its nearest touchable ancestor.
#include "runtime/Node.h"
#include "runtime/Primitive.h"

#include <string>
#include <vector>

namespace rt {

class Shape : public Node {
public:
    struct Label {
        std::string text; // UTF-8; "" = no label
        double size = 20; // font size in points
        Color color{0, 0, 0, 255};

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

    Rect contentBounds() const override;              // union of the primitives' bounds
    bool contentContains(Point local) const override; // union of the primitives' regions

private:
    std::vector<Primitive> m_primitives; // drawn in order
    Label m_label;                       // placeholder text
};

} // namespace rt
