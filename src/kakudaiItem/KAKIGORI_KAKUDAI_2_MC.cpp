// Digit-wheel lock of stage KAKIGORI, on the door of its hub (view 1): solved, it hands over to the hub.
#include "kakudaiItem/KakudaiWheelLock.h"

namespace {

const WheelLockRow ROW{"KAKIGORI_KAKUDAI_2_MC",        10,        10, {6, 3, 9, 8}, "SE_SWITCH",
                       WheelLockRow::Result::HandOver, "SE_KATI", 1};

} // namespace

void register_KAKIGORI_KAKUDAI_2_MC(rt::Registry& registry) {
    KakudaiWheelLock::regist(registry, ROW);
}
