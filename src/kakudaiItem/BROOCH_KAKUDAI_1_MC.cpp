// Zoom view 1 of BROOCH: the stream where the brooch lies, glittering too much to be seen. The box
// glasses (item 4) put anywhere on the water show it clearly (frame 2); then the insect net (item 2)
// dropped on it scoops it out, and a moment after the net's last frame the brooch (item 1) is given.
#include "kakudaiItem/ZoomDriver.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/SwipeItemMC.h"
#include "runtime/HitTest.h"

namespace {

using namespace zoomdef;

const ZoomDef STREAM = {
    .name = "BROOCH_KAKUDAI_1_MC",
    .file = __FILE__,
    .fields = {"meganeSetFlg"},
    .hidden = {"_amiAnimMC"},
    .taps = {{"_broochMC", {.field = "meganeSetFlg", .is = 1}, {.remark = "boku_talk_1_3"}}},
    .drops = {{4,
               nullptr,
               {},
               {.sound = "SE_SUITEKI", .frame = 2, .remark = "boku_talk_1_2", .set = "meganeSetFlg"}}},
    .opens = {{{.field = "meganeSetFlg", .is = 0}, {.remark = "boku_talk_1_1"}}},
};

class Stream : public ZoomDriver {
public:
    static constexpr int NET = 2;
    static constexpr int GLASSES = 4;
    static constexpr int DELAY = 14; // int(fps x 0.6) at 24 fps

    using ZoomDriver::ZoomDriver;

    void init() override {
        ZoomDriver::init();
        if (rt::Node* brooch = childByName("_broochMC")) Tutility::toEnabled(*brooch, false);
        if (rt::Node* net = childByName("_amiAnimMC")) Tutility::toEnabled(*net, false);
    }

    bool hitTestSwipeItem(SwipeItemMC& item) override {
        if (item.getItemNo() == GLASSES) {
            const bool used = ZoomDriver::hitTestSwipeItem(item);
            if (rt::Node* brooch = childByName("_broochMC"); used && brooch)
                Tutility::toEnabled(*brooch, true);
            return used;
        }
        if (item.getItemNo() != NET || field("meganeSetFlg") != 1 || scooping) return false;
        rt::Node* brooch = childByName("_broochMC");
        if (!brooch || !rt::boxesOverlap(item, *brooch)) return false;
        scoop();
        return true;
    }

private:
    // The net plays under the input lock; the brooch leaves the water at its frame and is given 14
    // frames after the net's last.
    void scoop() {
        scooping = true;
        if (game && game->soundMaster) game->soundMaster->playSE("SE_SUITEKI");
        const rt::Handle net = childByName("_amiAnimMC")->handle();
        onLabel(net, "BROOCH_VISIBLE", [this] {
            if (rt::Node* brooch = childByName("_broochMC")) brooch->setVisible(false);
        });
        playLocked(net, "AMI_START", [this] {
            animFlg = 1;
            after(DELAY, [this] {
                animFlg = 0;
                itemGetFlg = 1;
                talkBokuSet(1, 4);
                if (rt::Node* mc = childByName("_amiAnimMC")) mc->setVisible(false);
            });
        });
    }

    bool scooping = false; // the net was dropped on the brooch
};

} // namespace

void register_BROOCH_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, STREAM,
                       [](const std::any& context) { return std::make_shared<Stream>(STREAM, context); });
}
