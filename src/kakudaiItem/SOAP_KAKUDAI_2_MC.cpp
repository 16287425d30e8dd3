// Zoom view 2 of SOAP, a pickup view: the table, with the gum syrup (item 2). Taking it is passed to
// the stage, which hides its own picture of the syrup.
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef TABLE = {
    .name = "SOAP_KAKUDAI_2_MC",
    .file = __FILE__,
    .fields = {"shiropGetFlg"},
    .stageValue = "shiropGetFlg",
    .taps = {{"_shiropMC", {}, {.gain = 2, .set = "shiropGetFlg", .hide = {"_shiropMC"}}}},
};

} // namespace

void register_SOAP_KAKUDAI_2_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, TABLE);
}
