// Hub view of stage HOTARU: the door with the light behind it, whose lock is view 2.
#include "kakudaiItem/KakudaiHubView.h"

namespace {

const HubRow ROW{"HOTARU_KAKUDAI_1_MC",
                 {{"_kagiHitAreaMC", 2}},
                 "_lightMC",
                 4,
                 true,
                 9,
                 "SE_TOBIRA_OPEN",
                 "",
                 false,
                 false,
                 0};

} // namespace

void register_HOTARU_KAKUDAI_1_MC(rt::Registry& registry) {
    KakudaiHubView::regist(registry, ROW);
}
