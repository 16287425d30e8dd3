#pragma once
// The knob of a scroll list: a clip on a track (the area clip, in the same parent) that shows how far
// the list is scrolled and can be dragged to scroll it. The knob's origin is its centre, so its y runs
// from the track's top plus half the knob's height (`MIN_Y`, the start of the list) to the track's
// bottom minus half the knob's height (`MAX_Y`, the end), measured once at construction in the
// track's parent's space. `MyScroll::toUseDepthMeter` makes it with its `OrderDepth` and the list
// owns it; the touch manager outlives it.
#include "runtime/Handle.h"

#include <functional>
#include <memory>
#include <optional>

namespace rt {
class Node;
struct PointerEvent;
} // namespace rt

class MyClickManager;

class DepthManager {
public:
    using OrderDepth = std::function<void(double p)>; // scrolls the list to fraction p

    // Measures the track, makes the knob untouchable and gives the track a move binding of `touches`.
    DepthManager(OrderDepth orderDepth, rt::Node& knob, rt::Node& area, MyClickManager& touches);
    DepthManager(const DepthManager&) = delete;
    DepthManager& operator=(const DepthManager&) = delete;

    void synchroDepth(double p); // places the knob for list fraction p (1 = the top of the track)
    void _remove();              // removes the track's touch binding

    double getMinY() const { return MIN_Y; }
    double getMaxY() const { return MAX_Y; }

private:
    void knobDrag(const rt::PointerEvent& e);
    double clampY(double y) const { return y < MIN_Y ? MIN_Y : (y > MAX_Y ? MAX_Y : y); }

    OrderDepth orderDepth; // the list's, which owns this
    MyClickManager& touches;
    rt::Handle knob;
    rt::Handle area;
    double MIN_Y = 0, MAX_Y = 0, DISTANCE = 0;
    // The fraction the knob was last placed at; none before the first placing, so that a list
    // opened at its end (fraction 0) still moves the knob there.
    std::optional<double> memento;
    std::shared_ptr<int> life = std::make_shared<int>(0); // a binding outliving the knob does nothing
};
