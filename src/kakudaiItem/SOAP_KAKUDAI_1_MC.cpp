// Zoom view 1 of SOAP: the basin on the veranda. The gum syrup (item 3) and the opened detergent
// (item 5) are poured in, in either order; the hanger and its ring (items 6 and 7) only draw a remark
// once the detergent is in. The bubble wand (item 8) is dipped and lifted: with the syrup its film
// blows bubbles and the stage is solved; without it the film bursts a moment later and the boy
// wonders why, the wand back in the bar.
#include "kakudaiItem/ZoomDriver.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"
#include "mc/SwipeItemMC.h"
#include "runtime/HitTest.h"

namespace {

using namespace zoomdef;

constexpr const char* BASIN = "_itemHitAreaMC";

const ZoomDef BASIN_VIEW = {
    .name = "SOAP_KAKUDAI_1_MC",
    .file = __FILE__,
    .fields = {"senzaiSetFlg", "shiropSetFlg"},
    .hidden = {"_senzaiMC", "_furiwaAnimMC", "_awaMC"},
    .drops = {{3, BASIN, {}, {.sound = "SE_SUITEKI", .set = "shiropSetFlg"}},
              {5, BASIN, {}, {.sound = "SE_SUITEKI", .set = "senzaiSetFlg", .show = {"_senzaiMC"}}},
              {6, BASIN, {.field = "senzaiSetFlg", .is = 1}, {.remark = "boku_talk_1_1"}, false},
              {7, BASIN, {.field = "senzaiSetFlg", .is = 1}, {.remark = "boku_talk_1_2"}, false}},
};

class Basin : public ZoomDriver {
public:
    static constexpr int NO_SHIROP = 2;
    static constexpr int OK = 3;
    static constexpr int BURST_WAIT = 9; // int(fps x 0.4) at 24 fps: the film holds, then bursts
    static constexpr int TALK_WAIT = 19; // int(fps x 0.8): then the wand is put down and the boy talks
    static constexpr int WAND = 8;

    using ZoomDriver::ZoomDriver;

    void init() override {
        ZoomDriver::init();
        film(false);
    }

    // The wand dips only once the detergent is in; it is used up only when the bubbles come.
    bool hitTestSwipeItem(SwipeItemMC& item) override {
        if (item.getItemNo() != WAND) return ZoomDriver::hitTestSwipeItem(item);
        rt::Node* basin = childByName(BASIN);
        if (!basin || !rt::boxesOverlap(item, *basin) || field("senzaiSetFlg") != 1) return false;
        resultFlg = field("shiropSetFlg") == 1 ? OK : NO_SHIROP;
        dip();
        return resultFlg == OK;
    }

    void open() override {
        ZoomDriver::open();
        if (rt::Node* wand = childByName("_furiwaAnimMC")) wand->setVisible(false);
        film(false);
    }

private:
    // The wand played from its start under the input lock; its film shows at the check frame.
    void dip() {
        const rt::Handle wand = childByName("_furiwaAnimMC")->handle();
        onLabel(wand, "FRIWA_CHECK", [this] { film(true); });
        playLocked(wand, "FURIWA_START", [this] { lifted(); });
    }

    void lifted() {
        if (resultFlg == OK) {
            sound("SE_PON");
            clearDentatuFlg = 1;
            if (rt::Node* awa = childByName("_awaMC")) awa->setVisible(true);
            return;
        }
        animFlg = 1; // the lock holds while the film bursts and the boy talks
        after(BURST_WAIT, [this] {
            film(false);
            sound("SE_AWA");
            after(TALK_WAIT, [this] {
                if (rt::Node* wand = childByName("_furiwaAnimMC")) wand->setVisible(false);
                film(false);
                animFlg = 0;
                talkBokuSet(1, 3);
            });
        });
    }

    void film(bool show) {
        if (rt::Node* wand = childByName("_furiwaAnimMC"))
            if (rt::Node* maku = wand->childByName("_makuMC")) maku->setVisible(show);
    }

    void sound(const char* name) {
        if (game && game->soundMaster) game->soundMaster->playSE(name);
    }

    int resultFlg = 0; // the last dip's result
};

} // namespace

void register_SOAP_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, BASIN_VIEW,
                       [](const std::any& context) { return std::make_shared<Basin>(BASIN_VIEW, context); });
}
