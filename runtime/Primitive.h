#pragma once
// One drawn primitive of a Shape: a rectangle, a rounded rectangle, an ellipse, a polygon or a line,
// with an optional fill and an optional stroke. Plain data, in the shape's own space.
//
// Hit region (see HitTest.h): a filled primitive covers its area, also when the fill is fully
// transparent (invisible hit areas are drawn that way); a stroke covers a band of strokeWidth around
// its outline; a line is stroke only. Bounds are the geometry's box; lines add half their width.
#include "runtime/Geometry.h"

#include <optional>
#include <vector>

namespace rt {

struct Primitive {
    enum class Kind { Rect, RoundRect, Ellipse, Polygon, Line };

    Kind kind = Kind::Rect;
    Rect box;                    // Rect, RoundRect, Ellipse: the box it fills
    double radius = 0;           // RoundRect: corner radius, at most half the shorter side
    std::vector<Point> points;   // Polygon: vertices (closed); Line: a polyline of two or more points
    std::optional<Color> fill;   // none = not filled
    std::optional<Color> stroke; // none = no outline
    double strokeWidth = 1;      // points, centred on the outline

    static Primitive rect(Rect box, Color fill);
    static Primitive roundRect(Rect box, double radius, Color fill);
    static Primitive ellipse(Rect box, Color fill);
    static Primitive polygon(std::vector<Point> points, Color fill);
    static Primitive line(Point from, Point to, Color stroke, double width);

    Rect bounds() const;          // as described above
    bool contains(Point p) const; // the hit region described above, in the shape's space
    // The radius of the curves of the outline (rounded corners, an ellipse's longer half axis); 0 when
    // the outline has none.
    double curveRadius() const;
    // The outline in the shape's space: a closed polygon, or a line's polyline. Its curves take
    // `turnSegments` segments for a full turn (a multiple of 4, for quarter arcs).
    std::vector<Point> outline(int turnSegments) const;

    friend bool operator==(const Primitive&, const Primitive&) = default;
};

} // namespace rt
