/*
 * Turns a parent's drawn notice into a bound, hidden pop-up that the parent co-owns.
 */
#include "pop/NoAdPop.h"

std::shared_ptr<NoAdPop> NoAdPop::takeFrom(rt::Node& parent) {
    auto* notice = parent.childAs<NoAdPop>("_noAdPop");
    if (!notice) return nullptr;
    auto pop = std::static_pointer_cast<NoAdPop>(notice->shared_from_this());
    pop->init();
    pop->setVisible(false);
    return pop;
}
