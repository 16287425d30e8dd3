/*
 * Gates the base class's touch end and resets two of its marks.
 */
#include "lib/MyMultiDraggable.h"

void MyMultiDraggable::ignoreCheck() {
    touchEndFlg = false;
    // Other marks in the flag stay.
    limitCheckFlg &= ~LIMIT_ZOOMED;
}

void MyMultiDraggable::onTouchEnd(const rt::PointerEvent& event) {
    if (!startFlg) return;
    MultiDraggable::onTouchEnd(event);
}
