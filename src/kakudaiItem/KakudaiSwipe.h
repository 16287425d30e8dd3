#pragma once
// The zoom views played by swipes: a press begins on one of the view's areas (the view says which,
// from the touch-down point) and ends once, at the release or when the touch leaves the view while
// held. A press begun on no area, or ended more than the view's time limit after its touch down, is
// no swipe; otherwise the view is told where it began and ended. What the way means is the view's
// own; `way` reads one of four directions against a length, the vertical first.
#include "kakudaiItem/KakudaiBaseMC.h"

#include "runtime/Geometry.h"

#include <cstdint>

class KakudaiSwipe : public KakudaiBaseMC {
public:
    enum Way { NONE = 0, UP = 1, DOWN = 2, RIGHT = 3, LEFT = 4 };

    using KakudaiBaseMC::KakudaiBaseMC;

    // Down and left need more than `length`, up and right `length` or more; a diagonal that passes
    // the vertical test is vertical.
    static Way way(rt::Point from, rt::Point to, double length);

protected:
    void bindSwipe(); // touch down, up and out on the whole view

    virtual std::int64_t swipeLimitMs() const = 0;
    virtual int swipeArea(rt::Point stagePoint) const = 0; // 0: none
    virtual void onSwipe(int area, rt::Point from, rt::Point to) = 0;

private:
    void touchDown(rt::Point stagePoint);
    void touchEnd(rt::Point stagePoint);
    std::int64_t nowMs() const;

    int pressArea = 0; // 0: no press, or it has ended
    rt::Point pressFrom;
    std::int64_t pressMs = 0;
};
