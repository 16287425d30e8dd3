// Zoom view 1 of KAIDAN, a pickup view: the shrine's notice board, with the map of the grounds pinned
// on it (item 2) and the poster of tonight's ghost stories, which the boy remarks on at every tap.
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef NOTICE_BOARD = {
    .name = "KAIDAN_KAKUDAI_1_MC",
    .file = __FILE__,
    .taps = {{"_mapMC", {}, {.gain = 2, .hide = {"_mapMC"}}},
             {"_talkHitAreaMC", {}, {.remark = "boku_talk_1_1"}}},
};

} // namespace

void register_KAIDAN_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, NOTICE_BOARD);
}
