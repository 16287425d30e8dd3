/*
 * Actions bound to frames drive the curtain, so moving its playhead is what shows, places and
 * finally detaches it.
 */
#include "Loading.h"

namespace {

constexpr double OUT_OF_SIGHT_X = -3000;
constexpr rt::Point CENTRE = {320, 560};

} // namespace

Loading::Loading() {
    setName("Loading");
    setVisible(false);
    setX(OUT_OF_SIGHT_X);
    // Repeats the constructor's state because frame 2 leaves the curtain visible at the centre.
    onFrame(1, [this] {
        stop();
        setVisible(false);
        setX(OUT_OF_SIGHT_X);
    });
    onFrame(2, [this] {
        setVisible(true);
        setPosition(CENTRE);
    });
    onFrame(LAST_FRAME, [this] {
        stop();
        removeFromParent();
    });
}

rt::Contract Loading::contract() {
    rt::Contract c;
    c.symbol = "Loading";
    c.children = {{"_in", rt::ChildKind::Symbol}};
    c.frames = LAST_FRAME;
    return c;
}

// The inner clip's frame is set separately from the curtain's; without `_in` this is skipped.
void Loading::drawn() {
    stop();
    if (rt::Clip* inner = in()) inner->showFrame(1);
}

rt::Clip* Loading::in() const {
    return childAs<rt::Clip>("_in");
}
