/*
 * Both distances are non-negative, whichever argument comes first.
 */
#include "common/Utility.h"

#include <cmath>

double Utility::_absXY(rt::Point a, rt::Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double Utility::_abs2pt(double a, double b) {
    return std::fabs(a - b);
}
