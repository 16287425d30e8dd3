// Zoom view 1 of OMAMAGOTO: the toy kitchen's chopping board, with the tops of the toy tomato and
// daikon. The eggplant's and carrot's loose halves lie over their places; taken (items 2 and 3),
// they free the places for the tomato's half (item 1) and the daikon's (item 4).
#include "kakudaiItem/KakudaiToyVegetable.h"

namespace {

using namespace zoomdef;

const ZoomDef BOARD = {
    .name = "OMAMAGOTO_KAKUDAI_1_MC",
    .file = __FILE__,
    .fields = {"yasaiGetFlg", "free1", "free2"},
    .stageValue = "yasaiGetFlg",
    .hidden = {"_tomatoMC", "_daikonMC"},
    .taps = {{"_nasuMC", {}, {.gain = 2, .set = "free1", .hide = {"_nasuMC"}}},
             {"_ninjinMC", {}, {.gain = 3, .set = "free2", .hide = {"_ninjinMC"}}}},
    .drops = {{1, "_hitArea1MC", {.field = "free1", .is = 1}, {.sound = "SE_PACHI", .show = {"_tomatoMC"}}},
              {4, "_hitArea2MC", {.field = "free2", .is = 1}, {.sound = "SE_PACHI", .show = {"_daikonMC"}}}},
};

const std::vector<ToyVegetable> TOYS = {{1, "_tomatoMC", "_tomatoAtamaMC", 5, 1},
                                        {4, "_daikonMC", "_daikonAtamaMC", 8, 4}};

} // namespace

void register_OMAMAGOTO_KAKUDAI_1_MC(rt::Registry& registry) {
    KakudaiToyVegetable::regist(registry, BOARD, TOYS);
}
