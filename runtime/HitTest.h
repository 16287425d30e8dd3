#pragma once
// Hit tests as pure free functions. Edge rules, decided once:
//   - Boxes are half-open (see Rect): a point on the left or top edge is inside, on the right or
//     bottom edge outside; boxes that only touch do not overlap; an empty box holds and meets nothing.
//   - Node tests work in the space of the nodes' root (stage space) and ignore visibility, touch
//     flags and masks: they ask about geometry, not about who would receive a touch (that is the
//     stage's dispatch).
//   - A node's drawn shape is the union of what it and all its descendants draw (shape primitives,
//     picture boxes, text boxes, a clip's current look), each under its own transform. A point
//     inside the node's box but outside that union misses.
#include "runtime/Geometry.h"

namespace rt {

class Node;

bool contains(const Rect& box, Point p);     // half-open
bool overlaps(const Rect& a, const Rect& b); // a shared area > 0

// Stage-space box of the node (boundsIn(nullptr)) holds the stage point.
bool boxContains(const Node& node, Point stagePoint);
// The stage-space boxes of the two nodes overlap. Nodes in different trees never overlap.
bool boxesOverlap(const Node& a, const Node& b);
// The stage point lies in the node's drawn shape, as described above.
bool shapeContains(const Node& node, Point stagePoint);

} // namespace rt
