// Zoom view 1 of KAIMONO, a pickup view: the low table, where the memo lies under a handkerchief. A
// tap slides the handkerchief away; the memo under it is taken (item 1, `memoGetFlg` 1).
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef TABLE = {
    .name = "KAIMONO_KAKUDAI_1_MC",
    .file = __FILE__,
    .fields = {"memoGetFlg"},
    .stageValue = "memoGetFlg",
    .taps = {{"_itemHitAreaMC", {}, {.sound = "SE_SURAIDO", .hide = {"_itemHitAreaMC", "_hankachiMC"}}},
             {"_memoMC", {}, {.gain = 1, .set = "memoGetFlg", .hide = {"_memoMC"}}}},
};

} // namespace

void register_KAIMONO_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, TABLE);
}
