#pragma once
// The node properties that a timeline track can animate. A node remembers which of them code has set;
// from then on tracks leave that property alone (see Node::setByTimeline).
#include <cstdint>

namespace rt {

enum class NodeProperty : std::uint8_t {
    X,        // points, in the parent's space
    Y,        //
    ScaleX,   // 1 = natural size
    ScaleY,   //
    Rotation, // degrees, clockwise
    Alpha,    // 0..1, kept in thousandths
    Visible,  // 0 hidden, anything else shown; never interpolated
};

inline constexpr int kNodePropertyCount = 7;

} // namespace rt
