// Zoom view 2 of OMAMAGOTO: the toy kitchen's basket, with the tops of the toy eggplant and carrot.
// The eggplant's place is free from the start; the daikon's loose half lies over the carrot's place
// and, taken (item 4), frees it for the carrot's half (item 3).
#include "kakudaiItem/KakudaiToyVegetable.h"

namespace {

using namespace zoomdef;

const ZoomDef BASKET = {
    .name = "OMAMAGOTO_KAKUDAI_2_MC",
    .file = __FILE__,
    .fields = {"yasaiGetFlg", "free2"},
    .stageValue = "yasaiGetFlg",
    .hidden = {"_nasuMC", "_ninjinMC"},
    .taps = {{"_daikonMC", {}, {.gain = 4, .set = "free2", .hide = {"_daikonMC"}}}},
    .drops = {{2, "_hitArea1MC", {}, {.sound = "SE_PACHI", .show = {"_nasuMC"}}},
              {3, "_hitArea2MC", {.field = "free2", .is = 1}, {.sound = "SE_PACHI", .show = {"_ninjinMC"}}}},
};

const std::vector<ToyVegetable> TOYS = {{2, "_nasuMC", "_nasuAtamaMC", 6, 2},
                                        {3, "_ninjinMC", "_ninjinAtamaMC", 7, 3}};

} // namespace

void register_OMAMAGOTO_KAKUDAI_2_MC(rt::Registry& registry) {
    KakudaiToyVegetable::regist(registry, BASKET, TOYS);
}
