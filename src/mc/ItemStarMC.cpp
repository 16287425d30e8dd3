#include "mc/ItemStarMC.h"

namespace {

constexpr double SHIFT_X = 40; // the hop between twinkles, points
constexpr double SHIFT_Y = 60; //

} // namespace

rt::Contract ItemStarMC::contract() {
    rt::Contract c;
    c.children = {{"_starMC", rt::ChildKind::Any}};
    return c;
}

// A new clip of several frames plays at once; the star must stay dark until its first wait is over.
void ItemStarMC::init() {
    if (rt::Node* star = childByName("_starMC")) starMC = star->handle();
    _stop();
}

void ItemStarMC::_start(int frames, bool once) {
    isFirst = once;
    delayMax = frames;
    delayCnt = 0;
    step = STEP_START;
}

void ItemStarMC::_stop() {
    if (auto star = starMC.lock()) star->setVisible(false);
    stop();
}

void ItemStarMC::play_loop() {
    if (stat != 1) return;
    if (step == STEP_START) {
        if (++delayCnt < delayMax) return;
        if (auto star = starMC.lock()) star->setVisible(true);
        playFrom(1);
        step = STEP_PLAY;
    } else if (step == STEP_PLAY && currentFrame() == totalFrames()) {
        endTwinkle();
    }
}

void ItemStarMC::endTwinkle() {
    _stop();
    const double sign = stdFlg == 0 ? 1 : -1;
    setPosition({x() + sign * SHIFT_X, y() + sign * SHIFT_Y});
    stdFlg = 1 - stdFlg;
    if (isFirst) {
        step = STEP_END;
        stat = 0;
        return;
    }
    delayCnt = 0;
    step = STEP_START;
}

void ItemStarMC::_remove() {
    _stop();
    removeChildren();
}
