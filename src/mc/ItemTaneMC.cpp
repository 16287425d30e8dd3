/*
 * Tests a stage point against the seed's box, with the taken flag checked first.
 */
#include "mc/ItemTaneMC.h"

#include "runtime/HitTest.h"

bool ItemTaneMC::hitTest(double px, double py) {
    if (stat == 1) return false;
    if (!rt::boxContains(*this, {px, py})) return false;
    stat = 1;
    setVisible(false);
    return true;
}

void ItemTaneMC::_remove() {
    removeChildren();
}
