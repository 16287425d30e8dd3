#pragma once
// Class-level helpers on clips used throughout the game: switching a clip's touches on or off, and
// freezing every animation of a subtree; and the same few steps on drawn parts held by handle, which
// do nothing once the part is gone. No state.
#include "runtime/Handle.h"

#include <string_view>

namespace rt {
class Node;
}

class Tutility {
public:
    Tutility() = delete;

    // Whether `mc` and everything inside it catch touches; with false, touches pass through to what
    // lies beneath.
    static void toEnabled(rt::Node& mc, bool enabled);
    // Stops the timeline of `container` if it is a clip, then of every clip inside it, depth first in
    // child order. Pictures and texts are left as they are.
    static void _stopAllMovieClips(rt::Node& container);
    // Goes to `frame` and stops, a frame outside the clip's timeline brought to its first or last.
    static void showFrameClamped(rt::Node& mc, int frame);

    // Drawn parts held by handle -----------------------------------------------------------------
    static rt::Handle childHandle(const rt::Node* parent, std::string_view name); // empty when none
    static void toEnabled(const rt::Handle& mc, bool enabled);
    static void setShown(const rt::Handle& mc, bool visible);
    // Opacity in steps of 0.05 or 0.1 lands exactly on 0 and 1, since nodes keep thousandths.
    static void addAlpha(const rt::Handle& mc, double step); // clamped to 0..1
};
