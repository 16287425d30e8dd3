// Zoom view 1 of YOYO: the festival stall, its keeper between the pinball (view 2) and the yo-yo pool
// (view 3). The pocket money (item 1) given to the keeper makes the pinball playable; the pool opens
// once the pinball is won. The item view's glue carries both news between the stall and the pinball.
#include "kakudaiItem/KakudaiPinballGate.h"
#include "kakudaiItem/ZoomDriver.h"

#include "mc/SwipeItemMC.h"

namespace {

using namespace zoomdef;

const ZoomDef STALL = {
    .name = "YOYO_KAKUDAI_1_MC",
    .file = __FILE__,
    .fields = {"moneyGiveFlg", "pinBallJunbiFlg", "yoyoJunbiFlg"},
    .taps = {{"_kakudaiHitArea1MC", {}, {.open = 2}},
             {"_kakudaiHitArea2MC", {.field = "yoyoJunbiFlg", .is = 0}, {.remark = "boku_talk_1_1"}},
             {"_kakudaiHitArea2MC", {}, {.open = 3}},
             {"_charHitAreaMC", {.field = "yoyoJunbiFlg", .is = 1}, {.remark = "boku_talk_2_4"}},
             {"_charHitAreaMC", {.field = "moneyGiveFlg", .is = 1}, {.remark = "boku_talk_2_3"}},
             {"_charHitAreaMC", {}, {.remark = "boku_talk_2_1"}}},
    .drops = {{1, "_charHitAreaMC", {}, {.remark = "boku_talk_2_2", .set = "moneyGiveFlg"}}},
};

class Stall : public ZoomDriver, public KakudaiPinballGate {
public:
    using ZoomDriver::ZoomDriver;

    // The money taken also tells the item view that the pinball may be played.
    bool hitTestSwipeItem(SwipeItemMC& item) override {
        const bool used = ZoomDriver::hitTestSwipeItem(item);
        if (used) setField("pinBallJunbiFlg", 1);
        return used;
    }

    int getPinBallJunbiFlg() const override { return field("pinBallJunbiFlg"); }
    void setPinBallJunbiFlg(int flg) override { setField("pinBallJunbiFlg", flg); }
    // Any win counts: the keeper's remark and the pool's opening read it as won.
    void setYoyoJunbiFlg(int flg) override { setField("yoyoJunbiFlg", flg > 0 ? 1 : 0); }
};

} // namespace

void register_YOYO_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, STALL,
                       [](const std::any& context) { return std::make_shared<Stall>(STALL, context); });
}
