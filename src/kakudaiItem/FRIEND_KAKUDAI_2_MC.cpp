// Digit-wheel lock of stage FRIEND, on the box of its hub (view 1): solved, it hands over to the hub.
#include "kakudaiItem/KakudaiComboLock.h"

namespace {

const ComboLockRow ROW{
    .symbol = "FRIEND_KAKUDAI_2_MC",
    .controls = 4,
    .display = "_number",
    .last = 10,
    .start = 10,
    .answer = {1, 10, 1, 5},
    .settle = ComboLockRow::DELAY_TIMING,
    .tapSound = "SE_DENSHI_TAP",
    .success = ComboLockRow::remarkThenHandOver(),
    .parent = 1,
};

} // namespace

void register_FRIEND_KAKUDAI_2_MC(rt::Registry& registry) {
    KakudaiComboLock::regist(registry, ROW);
}
