// Zoom view 3 of KAKIGORI, a picture view below view 1: the pattern inside the cupboard's door, rows
// of cups to count, only to look at.
#include "kakudaiItem/ZoomDriver.h"

namespace {

const zoomdef::ZoomDef PICTURE = {.name = "KAKIGORI_KAKUDAI_3_MC", .file = __FILE__, .parent = 1};

} // namespace

void register_KAKIGORI_KAKUDAI_3_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, PICTURE);
}
