// Zoom view 4 of MUSHI, a pickup view: the leaves of the bush by the path, with a ladybird on one;
// a tap on it puts it into the cage. No parent view. (tentoumushi ladybird.)
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef BUSH = {
    .name = "MUSHI_KAKUDAI_4_MC",
    .file = __FILE__,
    .taps = {{"_tentomushiMC", {}, {.insect = 1, .hide = {"_tentomushiMC"}}}},
};

} // namespace

void register_MUSHI_KAKUDAI_4_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, BUSH);
}
