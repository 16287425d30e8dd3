// Zoom view 1 of DAGASHI, a navigation and tap view: the sweet shop's shelf. The jar of yogurt sweets
// and the baked sweet each give the boy's remark, whose item line hands the sweet over; the box at
// the back opens the jelly box (view 2).
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef SHELF = {
    .name = "DAGASHI_KAKUDAI_1_MC",
    .file = __FILE__,
    .taps = {{"_kakudaiHitAreaMC", {}, {.open = 2}},
             {"_itemHitAreaMC",
              {},
              {.sound = "SE_TAP", .remark = "boku_talk_3_2", .hide = {"_itemHitAreaMC", "_yogurtMC"}}},
             {"_shirayakiMC", {}, {.sound = "SE_TAP", .remark = "boku_talk_3_3", .hide = {"_shirayakiMC"}}}},
};

} // namespace

void register_DAGASHI_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, SHELF);
}
