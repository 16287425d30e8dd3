// Dial lock of stage HIMITSU, on the box of its hub (view 1): four dials that turn a quarter with a
// short animation; solved, it hands over to the hub.
#include "kakudaiItem/KakudaiComboLock.h"

namespace {

const ComboLockRow ROW{
    .symbol = "HIMITSU_KAKUDAI_2_MC",
    .controls = 4,
    .control = "_dial",
    .first = 0,
    .last = 3,
    .start = 0,
    .answer = {1, 3, 3, 1},
    .quarterTurns = true,
    .turnFrames = 4, // int(fps x 0.2)
    .settle = ComboLockRow::DELAY_TIMING,
    .tapSound = "SE_TAP",
    .success = ComboLockRow::remarkThenHandOver(),
    .parent = 1,
};

} // namespace

void register_HIMITSU_KAKUDAI_2_MC(rt::Registry& registry) {
    KakudaiComboLock::regist(registry, ROW);
}
