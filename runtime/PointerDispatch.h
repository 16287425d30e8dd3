#pragma once
// Delivers touches to the nodes of one stage; owned by the Stage, which feeds it from the loop's input
// queue. Rules (see also Node):
//   - The target of a touch is the innermost touchable node under it, searched from the top of the
//     drawing down. Hidden subtrees are skipped; a mask clips its node's subtree; a hit area replaces
//     its node's own region; drawings (shapes, pictures) make their nearest touchable ancestor the
//     target; a node with touch off is skipped as a target, so the touch goes to a touchable ancestor
//     that holds it, or through to what lies below; touch-children off makes the container the target
//     of a touch on anything inside it. Nothing under the touch: the stage is the target.
//   - Down, Move and Up bubble from the target to the root, each node's listeners in turn.
//   - The primary touch (the first finger down while no other is down) is the pointer: while it is held
//     the nodes under it (the target and its ancestors) are "over". When it moves, each node it left
//     gets one Leave (innermost first) and each node it reached one Enter (outermost first); a node
//     whose children change under the pointer gets nothing. After the Up, every node still over gets
//     its Leave: Up comes before Leave. Enter on a press comes before the Down, Leave and Enter on a
//     move come before the Move, and a release away from the last move counts as a move there first.
//   - Moves and releases of a touch that is not held are ignored. Other touches get Down, Move and Up
//     with their own id, for pinch; they take no part in Enter and Leave.
//   - The path of an event is fixed (and kept alive) before the first listener runs, and listeners are
//     called from copies, so a listener may remove or delete any node, its own scene included.
#include "runtime/Geometry.h"
#include "runtime/Handle.h"
#include "runtime/PointerEvent.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

class Node;

class PointerDispatch {
public:
    explicit PointerDispatch(Node& root) : m_root(root) {}

    void down(int id, Point stagePoint);
    void move(int id, Point stagePoint);
    void up(int id, Point stagePoint);

    Node* targetAt(Point stagePoint) const;             // as above; the root when nothing else
    Point pointerPosition() const { return m_pointer; } // last position of the primary touch
    bool isPointerDown() const { return m_primary.has_value(); }
    bool isDown(int id) const { return m_held.count(id) != 0; }

private:
    using Path = std::vector<std::shared_ptr<Node>>; // target first, root last

    Path pathAt(Point stagePoint) const;
    void bubble(PointerEvent::Type type, int id, Point stagePoint, const Path& path);
    void moveOver(const Path& path, Point stagePoint);
    void leaveAll(Point stagePoint);
    PointerEvent event(PointerEvent::Type type, int id, Point stagePoint, Node& target) const;

    Node& m_root;                 // the stage, which owns this
    std::map<int, Point> m_held;  // touches down, by id
    std::optional<int> m_primary; // id of the primary touch while it is held
    Point m_pointer;              // last primary position
    std::vector<Handle> m_over;   // nodes under the held pointer, innermost first
};

} // namespace rt
