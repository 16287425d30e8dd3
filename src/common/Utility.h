#pragma once
// Static distance helpers.
#include "runtime/Geometry.h"

class Utility {
public:
    // The straight-line distance between two points.
    static double _absXY(rt::Point a, rt::Point b);
    // The absolute difference of two reals.
    static double _abs2pt(double a, double b);
};
