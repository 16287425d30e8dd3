/*
 * Works out bounding boxes and affine matrices for the runtime. Boxes pass through a matrix by
 * their corners, and Rect::around then finds the upright box that holds them. Empty boxes and
 * singular matrices have results of their own instead of failing.
 */
#include "runtime/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

Rect Rect::united(const Rect& other) const {
    // Without these two returns an empty box at (0, 0) would stretch the result to the origin.
    if (other.isEmpty()) return *this;
    if (isEmpty()) return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::translation(double dx, double dy) {
    return {1, 0, 0, 1, dx, dy};
}

Matrix Matrix::scaling(double sx, double sy) {
    return {sx, 0, 0, sy, 0, 0};
}

Matrix Matrix::rotation(double degrees) {
    // Quarter turns are exact, so a clip rotated by 90 degrees keeps whole-point positions.
    const double turns = degrees / 90.0;
    if (turns == std::floor(turns)) {
        static constexpr double sines[] = {0, 1, 0, -1};
        // Brings negative turns into 0..3: -90 degrees is turn -1, then 3, which gives sine -1 and
        // cosine 0.
        const int q = static_cast<int>(std::fmod(std::fmod(turns, 4.0) + 4.0, 4.0));
        const double s = sines[q];
        const double c = sines[(q + 1) % 4];
        return {c, s, -s, c, 0, 0};
    }
    const double r = degrees * std::numbers::pi / 180.0;
    const double s = std::sin(r);
    const double c = std::cos(r);
    return {c, s, -s, c, 0, 0};
}

Matrix operator*(const Matrix& o, const Matrix& i) {
    return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
            o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}

Rect Rect::around(std::span<const Point> points) {
    if (points.empty()) return {};
    double left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (const Point& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

// A box {0, 0, 2, 1} turned by 90 degrees has corners from (-1, 0) to (0, 2) and gives {-1, 0, 1,
// 2}.
Rect Matrix::applyToBox(const Rect& r) const {
    if (r.isEmpty()) return {};
    const Point corners[] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                             apply({r.right(), r.bottom()})};
    return Rect::around(corners);
}

bool Matrix::isInvertible() const {
    // Not a number anywhere (a position worked out from a division by zero) has no inverse either.
    const double det = a * d - b * c;
    return det != 0 && std::isfinite(det) && std::isfinite(tx) && std::isfinite(ty);
}

Matrix Matrix::inverted() const {
    const double det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

} // namespace rt
