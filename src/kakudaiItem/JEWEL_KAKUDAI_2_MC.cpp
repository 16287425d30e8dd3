// Button lock of stage JEWEL: four buttons that show their own positions and an open button that tries
// them; opened, the stage is clear.
#include "kakudaiItem/KakudaiComboLock.h"

namespace {

const ComboLockRow ROW{
    .symbol = "JEWEL_KAKUDAI_2_MC",
    .controls = 4,
    .last = 4,
    .start = 1,
    .answer = {3, 1, 4, 2},
    .tapSound = "SE_TAP",
    .open = {"_openBtn", 0.95},
    .wrongTalk = {1, 1},
    .success = {{},
                {.wait = ComboLockRow::WAIT_LONG, .sound = "SE_KATI", .result = ComboLockRow::Result::Clear}},
    .parent = 1,
};

} // namespace

void register_JEWEL_KAKUDAI_2_MC(rt::Registry& registry) {
    KakudaiComboLock::regist(registry, ROW);
}
