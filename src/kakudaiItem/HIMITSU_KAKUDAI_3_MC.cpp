// Zoom view 3 of HIMITSU, a picture view below view 1: the pattern on the box's side, which tells
// the turns of the four dials.
#include "kakudaiItem/ZoomDriver.h"

namespace {

const zoomdef::ZoomDef PATTERN = {.name = "HIMITSU_KAKUDAI_3_MC", .file = __FILE__, .parent = 1};

} // namespace

void register_HIMITSU_KAKUDAI_3_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, PATTERN);
}
