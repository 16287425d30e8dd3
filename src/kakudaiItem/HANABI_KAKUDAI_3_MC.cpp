// Zoom view 3 of stage HANABI: a dark place searched with the phone's light; it hides
// the shell decoration, in the grass by the shrine's path.
#include "kakudaiItem/KakudaiDarkSearch.h"

void register_HANABI_KAKUDAI_3_MC(rt::Registry& registry) {
    KakudaiDarkSearch::regist(registry, "HANABI_KAKUDAI_3_MC", 1, 3);
}
