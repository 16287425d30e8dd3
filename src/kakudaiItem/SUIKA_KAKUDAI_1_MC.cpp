// Zoom view 1 of SUIKA, a navigation view: the shed's shelf, whose upper basket opens view 2 and
// lower basket view 3.
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef SHELF = {
    .name = "SUIKA_KAKUDAI_1_MC",
    .file = __FILE__,
    .taps = {{"_kago1HitAreaMC", {}, {.open = 2}}, {"_kago2HitAreaMC", {}, {.open = 3}}},
};

} // namespace

void register_SUIKA_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, SHELF);
}
