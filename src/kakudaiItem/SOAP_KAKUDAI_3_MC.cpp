// Zoom view 3 of SOAP, a pickup view: the cupboard under the sink. Its lid opens on a tap and shows
// the detergent (item 4), taken once.
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef CUPBOARD = {
    .name = "SOAP_KAKUDAI_3_MC",
    .file = __FILE__,
    .taps = {{"_itemHitAreaMC", {}, {.sound = "SE_KAMIBAKO_OPEN", .hide = {"_futaMC", "_itemHitAreaMC"}}},
             {"_senzaiMC", {}, {.gain = 4, .hide = {"_senzaiMC"}}}},
};

} // namespace

void register_SOAP_KAKUDAI_3_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, CUPBOARD);
}
