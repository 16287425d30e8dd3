// Zoom view 2 of stage HANABI: a dark place searched with the phone's light; it hides
// the hair ornament, under the stall's bench.
#include "kakudaiItem/KakudaiDarkSearch.h"

void register_HANABI_KAKUDAI_2_MC(rt::Registry& registry) {
    KakudaiDarkSearch::regist(registry, "HANABI_KAKUDAI_2_MC", 1, 4);
}
