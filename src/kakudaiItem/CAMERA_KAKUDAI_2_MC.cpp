// Digit-wheel lock of stage CAMERA, eight positions a wheel: solved, it clears the stage.
#include "kakudaiItem/KakudaiComboLock.h"

namespace {

const ComboLockRow ROW{
    .symbol = "CAMERA_KAKUDAI_2_MC",
    .controls = 4,
    .display = "_number",
    .last = 8,
    .start = 1,
    .answer = {4, 2, 6, 8},
    .settle = ComboLockRow::DELAY_TIMING,
    .tapSound = "SE_DENSHI_TAP",
    .success = {{.sound = "SE_KATI", .result = ComboLockRow::Result::Clear}},
    .parent = 1,
};

} // namespace

void register_CAMERA_KAKUDAI_2_MC(rt::Registry& registry) {
    KakudaiComboLock::regist(registry, ROW);
}
