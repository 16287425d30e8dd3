// Zoom view 3 of BON, an item-use view below the graveyard walk: the left-hand grave at the goal, its
// stone dirty. The rag wipes the dirt off: it only gets clean, the rag going back to the bar.
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef GRAVE = {
    .name = "BON_KAKUDAI_3_MC",
    .file = __FILE__,
    .parent = 1,
    .fields = {"cleanFlg"},
    .taps = {{nullptr, {.field = "cleanFlg", .is = 0}, {.remark = "boku_talk_1_1"}}},
    .drops = {{1, "_yogoreMC", {}, {.sound = "SE_SUNA", .set = "cleanFlg", .hide = {"_yogoreMC"}}, false}},
};

} // namespace

void register_BON_KAKUDAI_3_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, GRAVE);
}
