// Zoom view 6 of MUSHI, a navigation view: Riku's pencil case left on the bench. The first tap opens
// its zip; every later tap looks inside (view 7). The boy's remark at every forward entry.
// (fudebako pencil case.)
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef PENCIL_CASE = {
    .name = "MUSHI_KAKUDAI_6_MC",
    .file = __FILE__,
    .taps = {{"_itemHitAreaMC", {.frame = 1}, {.sound = "SE_FUDEBAKO_ZIP", .frame = 2}},
             {"_itemHitAreaMC", {.frame = 2}, {.open = 7}}},
    .opens = {{{}, {.remark = "boku_talk_1_1"}}},
};

} // namespace

void register_MUSHI_KAKUDAI_6_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, PENCIL_CASE);
}
