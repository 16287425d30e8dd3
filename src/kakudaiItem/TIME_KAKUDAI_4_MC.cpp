// Digit-wheel lock of stage TIME, with no parent view: solved, it clears the stage.
#include "kakudaiItem/KakudaiWheelLock.h"

namespace {

const WheelLockRow ROW{"TIME_KAKUDAI_4_MC",         10,          10, {1, 3, 5, 2}, "SE_TAP",
                       WheelLockRow::Result::Clear, "SE_SWITCH", 0};

} // namespace

void register_TIME_KAKUDAI_4_MC(rt::Registry& registry) {
    KakudaiWheelLock::regist(registry, ROW);
}
