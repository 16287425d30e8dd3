#pragma once
// The touch manager, in the least form the scene controller needs: it removes the touch bindings of a
// torn-down scene. The bindings themselves (press darkening, deferred handlers, move timers) come with
// the touch work, which replaces this file. The application object creates it at start-up.
#include "runtime/Node.h"

class MyClickManager {
public:
    explicit MyClickManager(double darkening) : pressDarkening(darkening) {}

    // Removes the pointer listeners of `target` and of everything inside it.
    static void removeEventListenerAll(rt::Node& target) {
        target.removePointerListeners();
        for (const auto& child : std::vector(target.children()))
            removeEventListenerAll(*child);
    }

    const double pressDarkening; // how much a pressed clip darkens; 0 is none
};
