// Zoom view 7 of MUSHI, a pickup view: inside the pencil case, the 100-yen coin (item 2) among the
// pencils. The back button returns to the pencil case (view 6). (okane money.)
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef INSIDE = {
    .name = "MUSHI_KAKUDAI_7_MC",
    .file = __FILE__,
    .parent = 6,
    .taps = {{"_okaneMC", {}, {.gain = 2, .hide = {"_okaneMC"}}}},
};

} // namespace

void register_MUSHI_KAKUDAI_7_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, INSIDE);
}
