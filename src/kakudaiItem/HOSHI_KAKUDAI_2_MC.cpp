// Zoom view 2 of HOSHI, a pickup view: the beach hut's wall, where the toy shovel (item 1) hangs,
// taken once (frame 2, the shovel gone).
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef WALL = {
    .name = "HOSHI_KAKUDAI_2_MC",
    .file = __FILE__,
    .fields = {"getScopFlg"},
    .taps = {{"_itemHitAreaMC",
              {.field = "getScopFlg", .is = 0},
              {.frame = 2, .gain = 1, .set = "getScopFlg"}}},
};

} // namespace

void register_HOSHI_KAKUDAI_2_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, WALL);
}
