// Zoom view 3 of OMAMAGOTO, a pickup view: under the low table lies the toy tomato's loose half
// (item 1).
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef UNDER_TABLE = {
    .name = "OMAMAGOTO_KAKUDAI_3_MC",
    .file = __FILE__,
    .taps = {{"_itemHitAreaMC", {}, {.gain = 1, .hide = {"_itemHitAreaMC", "_tomatoMC"}}}},
};

} // namespace

void register_OMAMAGOTO_KAKUDAI_3_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, UNDER_TABLE);
}
