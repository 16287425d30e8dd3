// Ball puzzle of stage GUITER: four buttons run their balls back and forth over four places; the right
// places, held a moment, clear the stage.
#include "kakudaiItem/KakudaiComboLock.h"

namespace {

const ComboLockRow ROW{
    .symbol = "GUITER_KAKUDAI_1_MC",
    .controls = 4,
    .display = "_ball",
    .last = 4,
    .start = 1,
    .answer = {2, 1, 3, 4},
    .move = ComboLockRow::Move::Bounce,
    .settle = ComboLockRow::DELAY_TIMING,
    .tapSound = "SE_TAP",
    .success = {{.sound = "SE_KATI", .result = ComboLockRow::Result::Clear}},
};

} // namespace

void register_GUITER_KAKUDAI_1_MC(rt::Registry& registry) {
    KakudaiComboLock::regist(registry, ROW);
}
