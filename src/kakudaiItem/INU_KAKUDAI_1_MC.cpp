// Zoom view 1 of INU, a pickup view: the doghouse, where the puppy hid Kenta's sock (item 2). The tap
// that takes the sock solves the stage.
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef DOGHOUSE = {
    .name = "INU_KAKUDAI_1_MC",
    .file = __FILE__,
    .fields = {"getKutsushitaFlg"},
    .taps = {{"_itemHitAreaMC",
              {.field = "getKutsushitaFlg", .is = 0},
              {.sound = "SE_ITEM_GET",
               .gain = 2,
               .set = "getKutsushitaFlg",
               .hide = {"_kutsushitaMC", "_itemHitAreaMC"},
               .clear = true}}},
};

} // namespace

void register_INU_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, DOGHOUSE);
}
