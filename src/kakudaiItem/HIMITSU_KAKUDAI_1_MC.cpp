// Hub view of stage HIMITSU: the box with a dial lock (view 2) and a pattern (view 3); its lid opens.
#include "kakudaiItem/KakudaiHubView.h"

namespace {

const HubRow ROW{"HIMITSU_KAKUDAI_1_MC",
                 {{"_dialHitAreaMC", 2}, {"_garaHitAreaMC", 3}},
                 "_memoMC",
                 1,
                 true,
                 9,
                 "SE_KAMIBAKO_OPEN",
                 "_futaMC",
                 true,
                 false,
                 0};

} // namespace

void register_HIMITSU_KAKUDAI_1_MC(rt::Registry& registry) {
    KakudaiHubView::regist(registry, ROW);
}
