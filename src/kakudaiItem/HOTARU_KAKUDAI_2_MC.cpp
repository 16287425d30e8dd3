// Push-button lock of stage HOTARU, on the door of its hub (view 1): four of its eight buttons pressed in
// the right order hand over to the hub.
#include "kakudaiItem/KakudaiComboLock.h"

namespace {

const ComboLockRow ROW{
    .symbol = "HOTARU_KAKUDAI_2_MC",
    .controls = 8,
    .answer = {8, 2, 1, 7},
    .move = ComboLockRow::Move::PressOnce,
    .tapSound = "SE_BUTTON",
    .success = ComboLockRow::remarkThenHandOver(),
    .parent = 1,
};

} // namespace

void register_HOTARU_KAKUDAI_2_MC(rt::Registry& registry) {
    KakudaiComboLock::regist(registry, ROW);
}
