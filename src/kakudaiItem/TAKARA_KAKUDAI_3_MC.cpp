// Hub view of stage TAKARA: the chest whose lock is view 4; it opens after a longer wait.
#include "kakudaiItem/KakudaiHubView.h"

namespace {

const HubRow ROW{"TAKARA_KAKUDAI_3_MC",
                 {{"_kagiHitAreaMC", 4}},
                 "_presentMC",
                 4,
                 true,
                 19,
                 "SE_KINZOKU",
                 "",
                 false,
                 false,
                 0};

} // namespace

void register_TAKARA_KAKUDAI_3_MC(rt::Registry& registry) {
    KakudaiHubView::regist(registry, ROW);
}
