/*
 * Turns touch events into at most one swipe per press. touchDown stores area, point and time, and
 * touchEnd checks them and calls onSwipe. Release and leaving the view both arrive at touchEnd.
 */
#include "kakudaiItem/KakudaiSwipe.h"

#include "lib/MyClickManager.h"

#include <utility>

KakudaiSwipe::Way KakudaiSwipe::way(rt::Point from, rt::Point to, double length) {
    if (from.y < to.y - length) return DOWN;
    if (from.y - length >= to.y) return UP;
    // With length 50, a move from (0,0) to (60,50) fails the strict down test and reads as RIGHT.
    if (from.x - length > to.x) return LEFT;
    if (from.x <= to.x - length) return RIGHT;
    return NONE;
}

void KakudaiSwipe::bindSwipe() {
    if (!game || !game->myClickManager) return;
    const auto bind = [this](bool down) {
        return [self = handle(), down](const rt::PointerEvent& e) {
            if (auto view = self.as<KakudaiSwipe>())
                down ? view->touchDown(e.stagePoint) : view->touchEnd(e.stagePoint);
        };
    };
    MyClickManager& touch = *game->myClickManager;
    touch.addEventListenerDownUp(*this, bind(true), bind(false));
    touch.addEventListenerOut(*this, bind(false));
}

void KakudaiSwipe::touchDown(rt::Point stagePoint) {
    pressArea = swipeArea(stagePoint);
    pressFrom = stagePoint;
    pressMs = nowMs();
}

void KakudaiSwipe::touchEnd(rt::Point stagePoint) {
    // Clearing the area first makes a second end event of the same press find 0 and stop.
    const int began = std::exchange(pressArea, 0);
    if (began == 0 || nowMs() - pressMs > swipeLimitMs()) return;
    onSwipe(began, pressFrom, stagePoint);
}

std::int64_t KakudaiSwipe::nowMs() const {
    return game ? game->loop().now() / 1000 : 0;
}
