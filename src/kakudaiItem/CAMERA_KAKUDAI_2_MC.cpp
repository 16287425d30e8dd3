// Digit-wheel lock of stage CAMERA, eight positions a wheel: solved, it clears the stage.
#include "kakudaiItem/KakudaiWheelLock.h"

namespace {

const WheelLockRow ROW{"CAMERA_KAKUDAI_2_MC",       8,         1, {4, 2, 6, 8}, "SE_DENSHI_TAP",
                       WheelLockRow::Result::Clear, "SE_KATI", 1};

} // namespace

void register_CAMERA_KAKUDAI_2_MC(rt::Registry& registry) {
    KakudaiWheelLock::regist(registry, ROW);
}
