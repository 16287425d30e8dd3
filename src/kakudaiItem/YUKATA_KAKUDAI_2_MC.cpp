// Zoom view 2 of YUKATA, a pickup view: the high shelf with the key (item 1), taken once; the stage
// hides its drawn key when `getKagiFlg` reaches it as 2.
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef SHELF = {
    .name = "YUKATA_KAKUDAI_2_MC",
    .file = __FILE__,
    .fields = {"getKagiFlg"},
    .stageValue = "getKagiFlg",
    .taps = {{"_itemHitAreaMC",
              {.field = "getKagiFlg", .is = 0},
              {.frame = 2, .gain = 1, .set = "getKagiFlg", .value = 2}}},
};

} // namespace

void register_YUKATA_KAKUDAI_2_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, SHELF);
}
