#pragma once
// What a pointer listener receives. The record is built by the stage for one delivery and is valid only
// during the listener call; copy what you need. Nodes are given as handles, so a listener that removes
// or deletes the target still holds nothing dangling.
#include "runtime/Geometry.h"
#include "runtime/Handle.h"

namespace rt {

struct PointerEvent {
    enum class Type {
        Down,        // a touch began over the target; bubbles to the root
        Move,        // a held touch moved; bubbles to the root
        Up,          // a held touch ended over the target; bubbles to the root
        Enter,       // the held primary pointer came over this node (not bubbled: sent to each node entered)
        Leave,       // the held primary pointer left this node and everything inside it, or was released
        WindowLeave, // the pointer left the application window; sent to the stage alone
    };

    Type type = Type::Down;
    int pointerId = 0;    // the touch's id as given to the stage
    bool primary = false; // the primary touch (the first finger down while no other is down)
    Point stagePoint;     // where the touch is, in stage points
    Point localPoint;     // the same point in the target's own space
    Handle target;        // innermost touchable node under the touch (for Enter/Leave: the node itself)
    Handle currentTarget; // the node whose listener is being called
};

} // namespace rt
