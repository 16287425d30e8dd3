// Zoom view 1 of YUKATA, an item-use view: the chest's lock. The key dropped on the keyhole opens it
// and solves the stage; until then a tap or an entry gives the boy's remark.
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef LOCK = {
    .name = "YUKATA_KAKUDAI_1_MC",
    .file = __FILE__,
    .taps = {{nullptr, {.frame = 1}, {.remark = "boku_talk_1_1"}}},
    .drops = {{1, "_itemHitAreaMC", {.frame = 1}, {.sound = "SE_KATI", .frame = 2, .clear = true}}},
    .opens = {{{.frame = 1}, {.remark = "boku_talk_1_1"}}},
};

} // namespace

void register_YUKATA_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, LOCK);
}
