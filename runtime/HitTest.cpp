/*
 * Answers hit questions from stage boxes or drawn shapes. The box tests compare what
 * boundsIn(nullptr) gives; the shape test walks down the children and takes the point into each
 * node's own space.
 */
#include "runtime/HitTest.h"

#include "runtime/Node.h"

namespace rt {

namespace {

const Node* rootOf(const Node& node) {
    const Node* n = &node;
    while (n->parent())
        n = n->parent();
    return n;
}

} // namespace

bool contains(const Rect& box, Point p) {
    return p.x >= box.x && p.x < box.right() && p.y >= box.y && p.y < box.bottom();
}

bool overlaps(const Rect& a, const Rect& b) {
    // A box of zero width at x 5 would pass the comparisons against 0..10, so empty boxes leave
    // first.
    if (a.isEmpty() || b.isEmpty()) return false;
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool boxContains(const Node& node, Point stagePoint) {
    return contains(node.boundsIn(nullptr), stagePoint);
}

bool boxesOverlap(const Node& a, const Node& b) {
    if (rootOf(a) != rootOf(b)) return false;
    return overlaps(a.boundsIn(nullptr), b.boundsIn(nullptr));
}

bool shapeContains(const Node& node, Point stagePoint) {
    const Matrix toStage = node.globalMatrix();
    if (!toStage.isInvertible()) return false; // scaled to nothing: draws nothing, nor do its children
    const Matrix toLocal = toStage.inverted();
    if (node.contentContains(toLocal.apply(stagePoint))) return true;
    // The stage point goes down unchanged, since each call inverts its own node's global matrix.
    for (const auto& child : node.children())
        if (shapeContains(*child, stagePoint)) return true;
    return false;
}

} // namespace rt
