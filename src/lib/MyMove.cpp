/*
 * Blends the start and end points by the share of the distance still left, which `play_loop`
 * shrinks until the move ends by itself or `moveAllStop` cuts it short.
 */
#include "lib/MyMove.h"

#include "runtime/Node.h"

#include <cmath>
#include <utility>

void MyMove::moveSet(rt::Node& node, double endX, double endY, double speedFactor, EndFunction end) {
    mc = node.handle();
    startPt = {node.x(), node.y()};
    endPt = {endX, endY};
    speed = speedFactor;
    total = std::hypot(endX - startPt.x, endY - startPt.y);
    remain = total;
    endFunction = std::move(end);
    moveFlg = MOVE_EASING;
}

void MyMove::play_loop() {
    if (moveFlg == MOVE_NONE) return;
    auto node = mc.lock();
    if (!node) {
        release();
        return;
    }
    // From 100 points at 0.8: 80, 64 and so on, 1.15 after tick 20 and 0.92 after tick 21, which
    // ends the move.
    remain *= speed;
    // A move of zero length would divide 0 by 0; with 0 it ends on its first tick and still calls
    // the end function.
    const double n = total == 0 ? 0 : remain / total;
    node->setPosition({n * startPt.x + (1 - n) * endPt.x, n * startPt.y + (1 - n) * endPt.y});
    // Cut to a whole number, as the owners count it: below one point the move is over.
    if (static_cast<int>(remain) > 0) return;
    node->setPosition(endPt);
    // Taken into a local because `end` may call `moveSet`, which assigns `endFunction`.
    auto end = std::exchange(endFunction, nullptr);
    release();
    if (end) end();
}

void MyMove::moveAllStop() {
    if (auto node = moveFlg != MOVE_NONE ? mc.lock() : nullptr) node->setPosition(endPt);
    endFunction = nullptr;
    release();
}

void MyMove::_remove() {
    endFunction = nullptr;
    release();
    startPt = endPt = {};
}

void MyMove::release() {
    mc = {};
    moveFlg = MOVE_NONE;
}
