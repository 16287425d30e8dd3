// Button lock of stage KAIDAN, in the box of the teacup view: eleven buttons that show their own
// positions and a reset button; solved, it opens the box (views 2 and 3).
#include "kakudaiItem/KakudaiComboLock.h"

namespace {

const ComboLockRow ROW{
    .symbol = "KAIDAN_KAKUDAI_4_MC",
    .controls = 11,
    .last = 4,
    .start = 1,
    .answer = {4, 1, 4, 1, 4, 2, 1, 2, 3, 3, 3},
    .tapSound = "SE_PACHI",
    .reset = {"_resetBtn", 0.9},
    .success = {{},
                {.wait = ComboLockRow::WAIT_SHORT, .sound = "SE_KATI", .talk = {2, 3}},
                {.wait = ComboLockRow::WAIT_SHORT, .result = ComboLockRow::Result::HandOver}},
    .parent = 3,
};

} // namespace

void register_KAIDAN_KAKUDAI_4_MC(rt::Registry& registry) {
    KakudaiComboLock::regist(registry, ROW);
}
