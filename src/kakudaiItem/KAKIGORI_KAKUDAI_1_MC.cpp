// Hub view of stage KAKIGORI: the cupboard with a wheel lock (view 2) and a pattern (view 3); its prize gives
// no clear.
#include "kakudaiItem/KakudaiHubView.h"

namespace {

const HubRow ROW{"KAKIGORI_KAKUDAI_1_MC",
                 {{"_dialHitAreaMC", 2}, {"_garaHitAreaMC", 3}},
                 "_iceMC",
                 1,
                 false,
                 9,
                 "SE_TOBIRA_OPEN",
                 "",
                 true,
                 false,
                 0};

} // namespace

void register_KAKIGORI_KAKUDAI_1_MC(rt::Registry& registry) {
    KakudaiHubView::regist(registry, ROW);
}
