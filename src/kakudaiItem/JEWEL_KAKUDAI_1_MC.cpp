// Zoom view 1 of JEWEL, a navigation view: the jewel box, whose lock opens its four stone buttons
// (zoom view 2).
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef BOX = {
    .name = "JEWEL_KAKUDAI_1_MC",
    .file = __FILE__,
    .taps = {{"_kagiHitAreaMC", {}, {.open = 2}}},
};

} // namespace

void register_JEWEL_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, BOX);
}
