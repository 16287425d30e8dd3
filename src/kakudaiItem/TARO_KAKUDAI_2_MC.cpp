// Zoom view 2 of TARO: Daichi's bicycle by the shed, with a cut piece of old rubber tube hanging on
// its handlebar, taken as item 2.
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef BICYCLE = {
    .name = "TARO_KAKUDAI_2_MC",
    .file = __FILE__,
    .taps = {{"_itemHitAreaMC", {}, {.gain = 2, .hide = {"_itemHitAreaMC"}}}},
};

} // namespace

void register_TARO_KAKUDAI_2_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, BICYCLE);
}
