// Zoom view 1 of TARO: the top of the persimmon tree, where Taro's ball has stuck in the branches.
// Out of reach, it only gives the boy's remark; the loaded slingshot (item 7) shot at it knocks it
// down ("SE_PACHINKO"), the stage's ball goes, and the ball that falls is given (item 8).
#include "kakudaiItem/KakudaiKnockDown.h"

namespace {

using namespace zoomdef;

const ZoomDef TREE_TOP = {
    .name = "TARO_KAKUDAI_1_MC",
    .file = __FILE__,
    .fields = {"pachinkoHitFlg"},
    .stageValue = "pachinkoHitFlg",
    .taps = {{"_ballHitAreaMC", {.field = "pachinkoHitFlg", .is = 0}, {.remark = "boku_talk_1_1"}}},
    .drops = {{7,
               "_ballHitAreaMC",
               {.field = "pachinkoHitFlg", .is = 0},
               {.sound = "SE_PACHINKO", .set = "pachinkoHitFlg", .hide = {"_ballHitAreaMC"}}}},
};

const KnockDown BALL = {7, "_ballAnimMC", "BALL_START", 8};

} // namespace

void register_TARO_KAKUDAI_1_MC(rt::Registry& registry) {
    KakudaiKnockDown::regist(registry, TREE_TOP, BALL);
}
