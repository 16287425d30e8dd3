// Zoom view 1 of SUMO, the book of paper sumo: every tap turns a page, after the last back to the
// cover, and every opening shows the cover. As many pages as the drawing has frames.
#include "kakudaiItem/ZoomDriver.h"

namespace {

const zoomdef::ZoomDef BOOK = {
    .name = "SUMO_KAKUDAI_1_MC",
    .file = __FILE__,
    .taps = {{nullptr, {}, {.sound = "SE_MEKURU", .nextFrame = true}}},
    .opens = {{{}, {.frame = 1}}},
};

} // namespace

void register_SUMO_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, BOOK);
}
