// Zoom view 4 of SUIKA, an item-use view: the calm pool of the river. The watermelon on a string put
// in stays cool there and solves the stage (`setSuikaFlg` 1, the stage's value 1); the watermelon
// without its string would float away: a remark, and it goes back to its slot.
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef POOL = {
    .name = "SUIKA_KAKUDAI_4_MC",
    .file = __FILE__,
    .fields = {"setSuikaFlg"},
    .stageValue = "setSuikaFlg",
    .taps = {{nullptr, {.field = "setSuikaFlg", .is = 0}, {.remark = "boku_talk_1_2"}}},
    .drops =
        {{2, nullptr, {.field = "setSuikaFlg", .is = 0}, {.remark = "boku_talk_2_2"}, false},
         {1, nullptr, {.field = "setSuikaFlg", .is = 0}, {.frame = 2, .set = "setSuikaFlg", .clear = true}}},
    .opens = {{{.field = "setSuikaFlg", .is = 0}, {.remark = "boku_talk_2_1"}}},
};

} // namespace

void register_SUIKA_KAKUDAI_4_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, POOL);
}
