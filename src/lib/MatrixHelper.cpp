/*
 * Turns the first touch's travel since the anchor into a translation: from (10, 10) to (30, 5) at
 * easing 0.5 gives (10, -2.5).
 */
#include "lib/MatrixHelper.h"

std::optional<rt::Matrix> MatrixHelper::deltaMatrixArray(const Points& points, double easing) {
    if (points.reference2 && points.current2) return std::nullopt;
    return slideMatrix(points.reference1, points.current1, easing);
}

rt::Matrix MatrixHelper::slideMatrix(rt::Point from, rt::Point to, double easing) {
    return rt::Matrix::translation(easing * (to.x - from.x), easing * (to.y - from.y));
}
