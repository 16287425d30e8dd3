// Zoom view 3 of YUKATA, a tap view: the folding stool, put up by the first tap (`kumitateFlg` 1,
// which the stage receives as its value 1).
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef STOOL = {
    .name = "YUKATA_KAKUDAI_3_MC",
    .file = __FILE__,
    .fields = {"kumitateFlg"},
    .stageValue = "kumitateFlg",
    .taps = {{nullptr, {.frame = 1}, {.sound = "SE_KUMITATE", .frame = 2, .set = "kumitateFlg"}}},
    .opens = {{{.field = "kumitateFlg", .is = 0}, {.remark = "boku_talk_3_1"}}},
};

} // namespace

void register_YUKATA_KAKUDAI_3_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, STOOL);
}
