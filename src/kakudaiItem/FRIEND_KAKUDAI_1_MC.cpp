// Hub view of stage FRIEND: the box with the red bag, whose lock is view 2.
#include "kakudaiItem/KakudaiHubView.h"

namespace {

const HubRow ROW{"FRIEND_KAKUDAI_1_MC",
                 {{"_kagiHitAreaMC", 2}},
                 "_presentMC",
                 7,
                 true,
                 9,
                 "SE_KAMIBAKO_OPEN",
                 "",
                 true,
                 true,
                 0};

} // namespace

void register_FRIEND_KAKUDAI_1_MC(rt::Registry& registry) {
    KakudaiHubView::regist(registry, ROW);
}
