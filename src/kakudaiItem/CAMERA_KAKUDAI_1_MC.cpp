// Hub view of stage CAMERA: only the ways to its wheel lock (view 2) and its pattern (view 3); the lock
// clears the stage itself.
#include "kakudaiItem/KakudaiHubView.h"

namespace {

const HubRow ROW{"CAMERA_KAKUDAI_1_MC",
                 {{"_dialHitAreaMC", 2}, {"_garaHitAreaMC", 3}},
                 "",
                 0,
                 false,
                 0,
                 "",
                 "",
                 false,
                 false,
                 0};

} // namespace

void register_CAMERA_KAKUDAI_1_MC(rt::Registry& registry) {
    KakudaiHubView::regist(registry, ROW);
}
