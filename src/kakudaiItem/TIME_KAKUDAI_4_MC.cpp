// Digit-wheel lock of stage TIME, with no parent view: solved, it clears the stage.
#include "kakudaiItem/KakudaiComboLock.h"

namespace {

const ComboLockRow ROW{
    .symbol = "TIME_KAKUDAI_4_MC",
    .controls = 4,
    .display = "_number",
    .last = 10,
    .start = 10,
    .answer = {1, 3, 5, 2},
    .settle = ComboLockRow::DELAY_TIMING,
    .tapSound = "SE_TAP",
    .success = {{.sound = "SE_SWITCH", .result = ComboLockRow::Result::Clear}},
};

} // namespace

void register_TIME_KAKUDAI_4_MC(rt::Registry& registry) {
    KakudaiComboLock::regist(registry, ROW);
}
