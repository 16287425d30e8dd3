// Zoom view 2 of KINGYO, an item-use and tap view: the water tap in the yard. A tap turns the water
// on or off (frames 1 and 2 without the hose, 3 and 4 with it); the hose dropped on the spout is
// fitted (`hoseFlg` 1, the stage's value). The readiness that the tub (view 1) takes over: 1 once the
// hose is fitted, 2 once water has run through it, which turning the tap off again does not undo.
#include "kakudaiItem/KakudaiKingyoJunbi.h"
#include "kakudaiItem/ZoomDriver.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"

namespace {

using namespace zoomdef;

constexpr int FRAME_OFF = 1, FRAME_ON = 2, FRAME_HOSE_OFF = 3, FRAME_HOSE_ON = 4;

const ZoomDef TAP = {
    .name = "KINGYO_KAKUDAI_2_MC",
    .file = __FILE__,
    .fields = {"hoseFlg", "kingyoJunbiFlg"},
    .stageValue = "hoseFlg",
    .drops = {{2,
               "_itemHitAreaMC",
               {.frame = FRAME_OFF},
               {.frame = FRAME_HOSE_OFF, .set = "kingyoJunbiFlg", .value = 1}},
              {2,
               "_itemHitAreaMC",
               {.frame = FRAME_ON},
               {.frame = FRAME_HOSE_ON, .set = "kingyoJunbiFlg", .value = 2}}},
    .opens = {{{.field = "hoseFlg", .is = 0}, {.frame = FRAME_OFF}}, {{}, {.frame = FRAME_HOSE_OFF}}},
};

class WaterTap : public ZoomDriver, public KakudaiKingyoJunbi {
public:
    using ZoomDriver::ZoomDriver;

    void init() override {
        ZoomDriver::init();
        tapOn<WaterTap>(*this, [](WaterTap& view) { view.turn(); });
    }

    bool hitTestSwipeItem(SwipeItemMC& item) override {
        if (!ZoomDriver::hitTestSwipeItem(item)) return false;
        setField("hoseFlg", 1);
        return true;
    }

    void close() override {
        if (running() && game) sounds().stopSE("SE_MIZU");
    }

    int getKingyoJunbiFlg() const override { return field("kingyoJunbiFlg"); }
    void setKingyoJunbiFlg(int flg) override { setField("kingyoJunbiFlg", flg); }

private:
    bool running() const { return currentFrame() == FRAME_ON || currentFrame() == FRAME_HOSE_ON; }
    SoundMaster& sounds() { return *game->soundMaster; }

    // On and off by the frame it stands on; the water through the hose readies the tub for good.
    void turn() {
        if (!game) return;
        const int frame = currentFrame();
        const bool on = !running();
        showFrame(on ? frame + 1 : frame - 1);
        if (on)
            sounds().playSE("SE_MIZU");
        else
            sounds().stopSE("SE_MIZU");
        if (frame == FRAME_HOSE_OFF) setField("kingyoJunbiFlg", 2);
        sounds().playSE("SE_JAGUCHI");
    }
};

} // namespace

void register_KINGYO_KAKUDAI_2_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, TAP,
                       [](const std::any& context) { return std::make_shared<WaterTap>(TAP, context); });
}
