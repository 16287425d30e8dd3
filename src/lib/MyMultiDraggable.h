#pragma once
// The pinch-and-pan handler of the character relation map: MultiDraggable, except that a touch end is
// ignored while the frame step is off, and that a pending end and the zoom mark can be forgotten.
// The relation map creates it over its map with the whole stage as the event source.
#include "lib/MultiDraggable.h"

class MyMultiDraggable : public MultiDraggable {
public:
    using MultiDraggable::MultiDraggable;

    void ignoreCheck(); // forgets a pending end and the zoom mark

protected:
    void onTouchEnd(const rt::PointerEvent& event) override;
};
