// Zoom view 2 of PAZURU, a pickup view: the paper box of the jigsaw. Its lid takes the taps until it
// is lifted; then the four pieces inside (items 1 to 4) are taken one by one.
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

Tap piece(const char* name, int item) {
    return {name, {}, {.gain = item, .hide = {name}}};
}

const ZoomDef BOX = {
    .name = "PAZURU_KAKUDAI_2_MC",
    .file = __FILE__,
    .taps = {{"_itemHitAreaMC", {}, {.sound = "SE_KAMIBAKO_OPEN", .hide = {"_futaMC", "_itemHitAreaMC"}}},
             piece("_piece1MC", 1),
             piece("_piece2MC", 2),
             piece("_piece3MC", 3),
             piece("_piece4MC", 4)},
};

} // namespace

void register_PAZURU_KAKUDAI_2_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, BOX);
}
