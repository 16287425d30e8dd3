// Zoom view 1 of ZARIGANI, a pickup view: a pouch whose zip opens and closes at each tap, with the
// sweets inside (item 4) while it is open and they are not taken. The boy's remark at every entry.
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef POUCH = {
    .name = "ZARIGANI_KAKUDAI_1_MC",
    .file = __FILE__,
    .fields = {"okashiGetFlg"},
    .hidden = {"_okashiMC"},
    .taps = {{"_itemHitAreaMC",
              {.field = "okashiGetFlg", .is = 0, .frame = 1},
              {.sound = "SE_FUDEBAKO_ZIP", .frame = 2, .show = {"_okashiMC"}}},
             {"_itemHitAreaMC", {.frame = 1}, {.sound = "SE_FUDEBAKO_ZIP", .frame = 2}},
             {"_itemHitAreaMC",
              {.frame = 2},
              {.sound = "SE_FUDEBAKO_ZIP", .frame = 1, .hide = {"_okashiMC"}}},
             {"_okashiMC", {}, {.gain = 4, .set = "okashiGetFlg", .hide = {"_okashiMC"}}}},
    .opens = {{{}, {.remark = "boku_talk_1_1"}}},
};

} // namespace

void register_ZARIGANI_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, POUCH);
}
