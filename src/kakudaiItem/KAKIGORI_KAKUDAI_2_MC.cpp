// Digit-wheel lock of stage KAKIGORI, on the door of its hub (view 1): solved, it hands over to the hub.
#include "kakudaiItem/KakudaiComboLock.h"

namespace {

const ComboLockRow ROW{
    .symbol = "KAKIGORI_KAKUDAI_2_MC",
    .controls = 4,
    .display = "_number",
    .last = 10,
    .start = 10,
    .answer = {6, 3, 9, 8},
    .settle = ComboLockRow::DELAY_TIMING,
    .tapSound = "SE_SWITCH",
    .success = ComboLockRow::remarkThenHandOver(),
    .parent = 1,
};

} // namespace

void register_KAKIGORI_KAKUDAI_2_MC(rt::Registry& registry) {
    KakudaiComboLock::regist(registry, ROW);
}
