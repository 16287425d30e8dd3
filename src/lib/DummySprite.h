#pragma once
// An invisible filled rectangle that becomes the hit region of the clip it is laid into, so that the
// clip takes touches over its whole extent, gaps between its rows included. The scroll list
// (`MyScroll`) owns one for its container and lays it in again each time it measures.
#include "runtime/Shape.h"

namespace rt {
class Node;
}

class DummySprite : public rt::Shape {
public:
    DummySprite();
    const char* kind() const override { return "DummySprite"; }

    // Adds the rectangle to `user` at child `index`, drawn at (x, y) with the given size, hidden, and
    // makes it `user`'s hit region. The defaults cover more than the 640 x 1120 stage.
    void _start(rt::Node& user, double x = -100, double y = -100, double width = 840, double height = 1160,
                int index = 0);
    // Takes the rectangle out of its clip, clears its drawing, and clears the clip's hit region if it
    // was this rectangle. Nothing when it lies in no clip.
    void _remove();
};
