#pragma once
// The translation of a one-finger move for the pinch-and-pan handler (MultiDraggable): from the
// points where the touches were when the gesture was anchored (the reference points) and where they
// are now. With both second-touch points present the gesture is a pinch, which the handler scales
// itself, so no matrix is given. Pure functions, no state.
#include "runtime/Geometry.h"

#include <optional>

class MatrixHelper {
public:
    MatrixHelper() = delete;

    struct Points {
        rt::Point reference1;                // the first touch when the gesture was anchored
        std::optional<rt::Point> reference2; // the second touch then, if any
        rt::Point current1;                  // the first touch now
        std::optional<rt::Point> current2;   // the second touch now, if any
    };

    // None when both second-touch points are present; otherwise slideMatrix of the first touch.
    static std::optional<rt::Matrix> deltaMatrixArray(const Points& points, double easing = 1);
    // A pure translation by easing x (to - from).
    static rt::Matrix slideMatrix(rt::Point from, rt::Point to, double easing = 1);
};
