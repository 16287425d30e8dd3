#pragma once
// Plain value types of 2D geometry shared by the whole runtime: `Point`, `Rect`, `Matrix` and `Color`.
// They are small, trivially copyable structs passed by value and compared with `==`. Units are stage
// points (the logical 640x1120 stage), y grows downwards, angles are degrees clockwise on screen.
//
// A `Rect` is half-open: it holds x <= px < x + width and y <= py < y + height, so two boxes that only
// touch along an edge do not overlap, and a box of zero width holds nothing. The hit tests that build on
// these types live in HitTest.h.
#include <cstdint>
#include <span>

namespace rt {

// A position or a displacement, in points.
struct Point {
    double x = 0; // points to the right
    double y = 0; // points downwards

    friend bool operator==(const Point&, const Point&) = default;
};

// An axis-aligned box, half-open on its right and bottom edges.
struct Rect {
    double x = 0;      // left edge, inside
    double y = 0;      // top edge, inside
    double width = 0;  // a box with width or height <= 0 is empty
    double height = 0; //

    double right() const { return x + width; }   // first column outside
    double bottom() const { return y + height; } // first row outside
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // The smallest box holding both; an empty box adds nothing.
    Rect united(const Rect& other) const;
    // The box spanned by the points (it may have zero width or height); empty for no points.
    static Rect around(std::span<const Point> points);

    friend bool operator==(const Rect&, const Rect&) = default;
};

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1; // linear part, identity by default
    double tx = 0, ty = 0;             // translation in points

    static Matrix translation(double dx, double dy);
    static Matrix scaling(double sx, double sy);
    static Matrix rotation(double degrees); // clockwise on screen (y down)

    // `outer * inner` applies `inner` first: parent.global * child.local.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner);
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Rect applyToBox(const Rect& r) const; // box around the four transformed corners; empty stays empty
    Matrix inverted() const;              // a singular matrix (scale 0) inverts to all zeros
    bool isInvertible() const;            // not at scale 0, nor with a part that is not a number

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

// An RGBA colour, 8 bits per channel, straight (not premultiplied) alpha.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    std::uint8_t a = 255;

    // From 0xRRGGBB, opaque.
    static constexpr Color rgb(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), 255};
    }
    constexpr std::uint32_t toRgb() const { return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b; }

    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace rt
