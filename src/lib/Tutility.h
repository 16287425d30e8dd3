#pragma once
// Class-level helpers on clips used throughout the game: switching a clip's touches on or off, and
// freezing every animation of a subtree. No state.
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
};
