// Track puzzle of stage DENSHA: twelve track pieces turned a quarter at a time; laid right, the train
// runs and the stage is clear.
#include "kakudaiItem/KakudaiComboLock.h"

namespace {

const ComboLockRow ROW{
    .symbol = "DENSHA_KAKUDAI_1_MC",
    .controls = 12,
    .control = "_piece",
    .last = 4,
    .start = 1,
    .answer = {3, 1, 4, 2, 1, 3, 3, 2, 4, 2, 1, 2},
    .tapSound = "SE_PACHI",
    .success = {{.result = ComboLockRow::Result::Clear}},
    .solvedCues = {{"_piece3MC", "CLEAR", false}, {"_shinkansenMC", "CLEAR", true}},
    .freezeOnSolve = true,
};

} // namespace

void register_DENSHA_KAKUDAI_1_MC(rt::Registry& registry) {
    KakudaiComboLock::regist(registry, ROW);
}
