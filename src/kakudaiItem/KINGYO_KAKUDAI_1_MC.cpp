// Zoom view 1 of KINGYO, an item-use view: the tub for the goldfish. It follows how far the water
// tap (view 2) has been set up, handed over by the item view before each showing: empty (a remark),
// the hose laid in (frame 2), filled (frame 3). Only filled does it take the goldfish (item 1),
// which swims (frame 4) and solves the stage.
#include "kakudaiItem/KakudaiKingyoJunbi.h"
#include "kakudaiItem/ZoomDriver.h"

namespace {

using namespace zoomdef;

const ZoomDef TUB = {
    .name = "KINGYO_KAKUDAI_1_MC",
    .file = __FILE__,
    .fields = {"kingyoJunbiFlg"},
    .taps = {{nullptr, {.field = "kingyoJunbiFlg", .is = 0}, {.remark = "boku_talk_1_2"}},
             {nullptr, {.field = "kingyoJunbiFlg", .is = 1}, {.remark = "boku_talk_1_2"}}},
    .drops = {{1,
               "_itemHitAreaMC",
               {.field = "kingyoJunbiFlg", .is = 2},
               {.sound = "SE_WASH", .frame = 4, .clear = true}}},
    .opens = {{{.field = "kingyoJunbiFlg", .is = 0}, {.remark = "boku_talk_1_2"}},
              {{.field = "kingyoJunbiFlg", .is = 1}, {.frame = 2}},
              {{.field = "kingyoJunbiFlg", .is = 2}, {.frame = 3}}},
};

class Tub : public ZoomDriver, public KakudaiKingyoJunbi {
public:
    using ZoomDriver::ZoomDriver;
    int getKingyoJunbiFlg() const override { return field("kingyoJunbiFlg"); }
    void setKingyoJunbiFlg(int flg) override { setField("kingyoJunbiFlg", flg); }
};

} // namespace

void register_KINGYO_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, TUB,
                       [](const std::any& context) { return std::make_shared<Tub>(TUB, context); });
}
