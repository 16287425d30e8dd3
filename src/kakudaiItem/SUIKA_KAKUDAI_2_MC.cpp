// Zoom view 2 of SUIKA, a pickup view below view 1: the upper basket with the string (item 3),
// taken once.
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef BASKET = {
    .name = "SUIKA_KAKUDAI_2_MC",
    .file = __FILE__,
    .parent = 1,
    .fields = {"getHimoFlg"},
    .taps = {{"_itemHitAreaMC",
              {.field = "getHimoFlg", .is = 0},
              {.frame = 2, .gain = 3, .set = "getHimoFlg"}}},
};

} // namespace

void register_SUIKA_KAKUDAI_2_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, BASKET);
}
