// Zoom view 4 of HOTARU, a pickup view: the short pencil lying under the desk (item 2). The stage
// hides its own pencil once this one is taken.
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef UNDER_THE_DESK = {
    .name = "HOTARU_KAKUDAI_4_MC",
    .file = __FILE__,
    .fields = {"pencilGetFlg"},
    .stageValue = "pencilGetFlg",
    .taps = {{"_itemHitAreaMC",
              {.field = "pencilGetFlg", .is = 0},
              {.gain = 2, .set = "pencilGetFlg", .hide = {"_itemHitAreaMC", "_pencilMC"}}}},
};

} // namespace

void register_HOTARU_KAKUDAI_4_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, UNDER_THE_DESK);
}
