// Zoom view 2 of TAKARA, an item-use view: the nut hanging high on a branch of the old tree, out of
// the boy's reach. The branch he picked up (item 3) knocks it: a moment later the nut falls and is
// his (item 1).
#include "kakudaiItem/KakudaiKnockDown.h"

namespace {

using namespace zoomdef;

const ZoomDef NUT = {
    .name = "TAKARA_KAKUDAI_2_MC",
    .file = __FILE__,
    .fields = {"hitFlg"},
    .taps = {{"_kinomiHitAreaMC", {.field = "hitFlg", .is = 0}, {.remark = "boku_talk_1_1"}}},
    .drops = {{3,
               "_kinomiHitAreaMC",
               {.field = "hitFlg", .is = 0},
               {.sound = "SE_SUNA", .set = "hitFlg", .hide = {"_kinomiHitAreaMC"}}}},
};

const KnockDown FALL = {3, "_kinomiAnimMC", "FALL_START", 1};

} // namespace

void register_TAKARA_KAKUDAI_2_MC(rt::Registry& registry) {
    KakudaiKnockDown::regist(registry, NUT, FALL);
}
