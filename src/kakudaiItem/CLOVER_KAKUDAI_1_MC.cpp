// Zoom view 1 of CLOVER, a pickup view: the clover patch, where one four-leaf clover (item 3) grows
// among the three-leaved ones; taken once.
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef PATCH = {
    .name = "CLOVER_KAKUDAI_1_MC",
    .file = __FILE__,
    .taps = {{"_cloverMC", {}, {.gain = 3, .hide = {"_cloverMC"}}}},
};

} // namespace

void register_CLOVER_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, PATCH);
}
