// Zoom view 3 of CAMERA, a picture view below view 1: the pattern printed on the camera's top, only
// to look at.
#include "kakudaiItem/ZoomDriver.h"

namespace {

const zoomdef::ZoomDef PICTURE = {.name = "CAMERA_KAKUDAI_3_MC", .file = __FILE__, .parent = 1};

} // namespace

void register_CAMERA_KAKUDAI_3_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, PICTURE);
}
