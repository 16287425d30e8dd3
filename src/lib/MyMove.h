#pragma once
// Slides one node to a target point with an ease-out: each tick the remaining distance shrinks by the
// speed factor (0.8 leaves four fifths), and once under one point the node is placed exactly on the
// target. The mover has no timer: the clip that owns it calls `play_loop` once per frame from its own
// loop, so the motion stops whenever that loop does (a pause). One mover moves one node at a time; an
// owner moving several nodes keeps one mover per node. Plain object, never shown; it only sets the
// position of the node it moves, which it refers to by handle.
//
//     MyMove move;
//     move.moveSet(*fish, 500, 300, 0.8, [this] { turnFish(); });
//     ... every frame: move.play_loop();
#include "runtime/Geometry.h"
#include "runtime/Handle.h"

#include <functional>

namespace rt {
class Node;
}

class MyMove {
public:
    using EndFunction = std::function<void()>;

    static constexpr int MOVE_NONE = 0;   // idle
    static constexpr int MOVE_EASING = 1; // eased move under way

    // Starts an eased move of `mc` from where it is now to (endX, endY). A move under way is
    // replaced at once and its end function dropped without being called. The speed must lie
    // between 0 and 1, both excluded (not checked).
    void moveSet(rt::Node& mc, double endX, double endY, double speed = 0.8, EndFunction end = {});
    // One tick of the move; nothing when idle. The end function runs after the mover has become
    // idle, so it may start the next move on this mover.
    void play_loop();
    int getMoveFlg() const { return moveFlg; } // MOVE_NONE when idle
    // Ends the move at once: the node is placed on the end point, the end function dropped.
    void moveAllStop();
    // Drops every reference (node, points, end function).
    void _remove();

private:
    void release();

    rt::Handle mc;           // the node being moved; empty when idle
    int moveFlg = MOVE_NONE; // kind of motion under way
    rt::Point startPt;       // the node's position when the move was set
    rt::Point endPt;         // where it lands
    double speed = 0.8;      // share of the remaining distance left after each tick
    double remain = 0;       // remaining distance, points
    double total = 0;        // distance of the whole move, points
    EndFunction endFunction; // called once when the move ends by itself
};
