/*
 * Keeps a knob and a list in step both ways: synchroDepth turns the list's fraction into a knob
 * position, and a drag turns the pointer's position into a fraction for orderDepth.
 */
#include "lib/DepthManager.h"

#include "lib/MyClickManager.h"
#include "lib/Tutility.h"

DepthManager::DepthManager(OrderDepth order, rt::Node& knobMC, rt::Node& areaMC, MyClickManager& clicks)
    : orderDepth(std::move(order)), touches(clicks), knob(knobMC.handle()), area(areaMC.handle()) {
    const rt::Rect track = areaMC.boundsIn(areaMC.parent());
    const double half = knobMC.height() / 2;
    MIN_Y = track.y + half;
    MAX_Y = track.bottom() - half;
    DISTANCE = MAX_Y - MIN_Y;
    Tutility::toEnabled(knobMC, false);
    touches.addEventListenerMove(areaMC, [this, alive = std::weak_ptr<int>(life)](const rt::PointerEvent& e) {
        if (!alive.expired()) knobDrag(e);
    });
}

void DepthManager::synchroDepth(double p) {
    if (memento == p) return;
    memento = p;
    // The fraction runs upward: with MIN_Y 120 and MAX_Y 380, p 0.25 gives 380 - 260 * 0.25 = 315.
    if (const auto k = knob.lock()) k->setY(clampY(MAX_Y - DISTANCE * p));
}

// The pointer, in the track's parent's space (where the knob lies), places the knob and the list.
void DepthManager::knobDrag(const rt::PointerEvent& e) {
    const auto k = knob.lock();
    const auto a = area.lock();
    if (!k || !a || !a->parent()) return;
    const double y = clampY(a->parent()->globalToLocal(e.stagePoint).y);
    k->setY(y);
    // A knob as tall as its track leaves no distance to divide by, so the fraction is then 1.
    orderDepth(DISTANCE == 0 ? 1.0 : (MAX_Y - y) / DISTANCE);
}

void DepthManager::_remove() {
    if (const auto a = area.lock()) touches.removeEventListener(*a);
    // Replacing the token expires the binding's weak pointer, so a late call does nothing.
    life = std::make_shared<int>(0);
}
