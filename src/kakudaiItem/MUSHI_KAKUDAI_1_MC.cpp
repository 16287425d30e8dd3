// Zoom view 1 of MUSHI, an item-use view: the old tree by the shrine, with the spot on its bark where
// sap would run. The opened juice poured there leaves it sweet; the stag beetle comes to it only by
// the next forward entry, and a tap on it puts it into the cage. No parent view.
// (jueki sap, kuwagata stag beetle.)
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

enum Tree { BARE, POURED, BEETLE, CAUGHT }; // the values of "kiStat"

const ZoomDef TREE = {
    .name = "MUSHI_KAKUDAI_1_MC",
    .file = __FILE__,
    .fields = {"kiStat"},
    .hidden = {"_juekiMC", "_kuwagataMC"},
    .taps = {{"_kuwagataMC",
              {.field = "kiStat", .is = BEETLE},
              {.insect = 2, .set = "kiStat", .value = CAUGHT, .hide = {"_kuwagataMC"}}}},
    .drops = {{4,
               "_juekiHitAreaMC",
               {.field = "kiStat", .is = BARE},
               {.sound = "SE_EKITAI", .set = "kiStat", .value = POURED, .show = {"_juekiMC"}}}},
    .opens = {{{.field = "kiStat", .is = POURED},
               {.set = "kiStat", .value = BEETLE, .show = {"_kuwagataMC"}}}},
};

} // namespace

void register_MUSHI_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, TREE);
}
