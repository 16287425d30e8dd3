// Digit-wheel lock of stage FRIEND, on the box of its hub (view 1): solved, it hands over to the hub.
#include "kakudaiItem/KakudaiWheelLock.h"

namespace {

const WheelLockRow ROW{"FRIEND_KAKUDAI_2_MC",          10,        10, {1, 10, 1, 5}, "SE_DENSHI_TAP",
                       WheelLockRow::Result::HandOver, "SE_KATI", 1};

} // namespace

void register_FRIEND_KAKUDAI_2_MC(rt::Registry& registry) {
    KakudaiWheelLock::regist(registry, ROW);
}
