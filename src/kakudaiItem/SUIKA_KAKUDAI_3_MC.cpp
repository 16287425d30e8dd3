// Zoom view 3 of SUIKA, a picture view below view 1: the lower basket, full of vegetables, only to
// look at.
#include "kakudaiItem/ZoomDriver.h"

namespace {

const zoomdef::ZoomDef PICTURE = {.name = "SUIKA_KAKUDAI_3_MC", .file = __FILE__, .parent = 1};

} // namespace

void register_SUIKA_KAKUDAI_3_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, PICTURE);
}
