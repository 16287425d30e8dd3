// Hub view of stage KAIDAN: the box behind the teacup (view 2) up close, whose lock is view 4; the strap
// inside gives no clear.
#include "kakudaiItem/KakudaiHubView.h"

namespace {

const HubRow ROW{"KAIDAN_KAKUDAI_3_MC",
                 {{"_kagiHitAreaMC", 4}},
                 "_hanaoMC",
                 1,
                 false,
                 9,
                 "SE_KI_OPEN",
                 "",
                 false,
                 false,
                 2};

} // namespace

void register_KAIDAN_KAKUDAI_3_MC(rt::Registry& registry) {
    KakudaiHubView::regist(registry, ROW);
}
