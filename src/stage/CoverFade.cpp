/*
 * Runs a cover's fade as a small state machine that the owner advances by calling step once a
 * frame. Each phase restarts the frame counter, and a cover that has gone away is skipped while
 * the phases and events go on.
 */
#include "stage/CoverFade.h"

#include "runtime/Node.h"

namespace {

// For example, 49 steps of 1.0/49 give 0.9999999999999999, which must count as black.
constexpr double EPSILON = 1e-9; // steps counted in doubles land this close to 1 or 0

} // namespace

void CoverFade::start(const rt::Handle& sheet) {
    cover = sheet;
    if (auto mc = cover.lock()) mc->setVisible(true);
    show(0);
    phase = Phase::Darkening;
    frames = 0;
}

CoverFade::Event CoverFade::step() {
    switch (phase) {
    case Phase::Darkening: {
        const double alpha = ++frames * pace.darken;
        if (alpha < 1 - EPSILON) {
            show(alpha);
            return Event::None;
        }
        show(1);
        phase = Phase::Holding;
        frames = 0;
        return Event::Black;
    }
    case Phase::Holding:
        // With a hold of 9, the ninth call here only switches phase; the cover first gets lighter
        // on the tenth.
        if (++frames >= pace.hold) {
            phase = Phase::Lifting;
            frames = 0;
        }
        return Event::None;
    case Phase::Lifting: {
        const double alpha = 1 - ++frames * pace.lift;
        if (alpha > -EPSILON) {
            show(alpha < 0 ? 0 : alpha);
            return Event::None;
        }
        show(1);
        if (auto mc = cover.lock()) mc->setVisible(false);
        phase = Phase::Idle;
        return Event::Clear;
    }
    case Phase::Idle:
        break;
    }
    return Event::None;
}

void CoverFade::show(double alpha) const {
    if (auto mc = cover.lock()) mc->setAlpha(alpha);
}
