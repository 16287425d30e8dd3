// Zoom view 2 of CLOVER, a pickup view: the flower bed. The four-petalled flower (item 1) stands in
// sight; the five-petalled one (item 2) is under a tuft of grass, which a tap pushes aside. Its flower
// takes taps a moment later, when the grass is gone; till then the view takes no touch.
#include "kakudaiItem/ZoomDriver.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"

namespace {

using namespace zoomdef;

const ZoomDef BED = {
    .name = "CLOVER_KAKUDAI_2_MC",
    .file = __FILE__,
    .taps = {{"_flowerGusuHitAreaMC", {}, {.gain = 1, .hide = {"_flowerGusuMC", "_flowerGusuHitAreaMC"}}},
             {"_flowerKisuHitAreaMC", {}, {.gain = 2, .hide = {"_flowerKisuMC", "_flowerKisuHitAreaMC"}}}},
};

class Bed : public ZoomDriver {
public:
    static constexpr int UNCOVER_WAIT = 4; // a fifth of a second at 24 fps

    using ZoomDriver::ZoomDriver;

    void init() override {
        ZoomDriver::init();
        if (rt::Node* kisu = childByName("_flowerKisuHitAreaMC")) Tutility::toEnabled(*kisu, false);
        if (rt::Node* grass = childByName("_itemHitAreaMC"))
            tapOn<Bed>(*grass, [](Bed& view) { view.uncover(); });
    }

private:
    void uncover() {
        if (game && game->soundMaster) game->soundMaster->playSE("SE_SUNA");
        for (const char* name : {"_kusaMC", "_itemHitAreaMC"})
            if (rt::Node* mc = childByName(name)) mc->setVisible(false);
        animFlg = 1;
        after(UNCOVER_WAIT, [this] {
            if (rt::Node* kisu = childByName("_flowerKisuHitAreaMC")) Tutility::toEnabled(*kisu, true);
            animFlg = 0;
        });
    }
};

} // namespace

void register_CLOVER_KAKUDAI_2_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, BED,
                       [](const std::any& context) { return std::make_shared<Bed>(BED, context); });
}
