// Zoom view 1 of BBQ: the charcoal in the grill's firebox, fanned into a fire. Every tap on the view
// turns the fan and shows the next frame of the embers; the last frame lights the fire, which the
// item view passes on to the stage. Glossary: uchiwa fan, aogi fanning.
#include "kakudaiItem/KakudaiLock.h"
#include "kakudaiItem/ZoomDriver.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"

namespace {

using namespace zoomdef;

const ZoomDef FIRE_BOX = {
    .name = "BBQ_KAKUDAI_1_MC",
    .file = __FILE__,
    .fields = {"gimicClearFlg"},
    .opens = {{{}, {.remark = "boku_talk_1_1"}}},
};

class FireBox : public ZoomDriver, public KakudaiLock {
public:
    using ZoomDriver::ZoomDriver;

    void init() override {
        ZoomDriver::init();
        if (rt::Node* fan = childByName("_uchiwaMC")) Tutility::toEnabled(*fan, false);
        tapOn<FireBox>(*this, [](FireBox& view) { view.fan(); });
    }

    int getGimicClearFlg() const override { return field("gimicClearFlg"); }
    void setGimicClearFlg(int flg) override { setField("gimicClearFlg", flg); }

private:
    // The fan swings to its other frame, and the embers glow one frame further; the last frame is the fire.
    void fan() {
        auto* fanClip = dynamic_cast<rt::Clip*>(childByName("_uchiwaMC"));
        auto* embers = dynamic_cast<rt::Clip*>(childByName("_swipeAreaMC"));
        if (lit || !embers) return;
        if (fanClip) fanClip->showFrame(fanClip->currentFrame() == 1 ? 2 : 1);
        ++steps;
        embers->showFrame(steps);
        if (steps >= embers->totalFrames()) {
            lit = true;
            setField("gimicClearFlg", 1);
            Tutility::toEnabled(*this, false);
            if (fanClip) fanClip->setVisible(false);
            talkBokuSet(1, 2);
            playSound("SE_FIRE");
            return;
        }
        playSound(steps % 2 == 1 ? "SE_AOGI_2" : "SE_AOGI_1");
    }

    void playSound(const char* name) {
        if (game && game->soundMaster) game->soundMaster->playSE(name);
    }

    int steps = 0; // fanning steps done
    bool lit = false;
};

} // namespace

void register_BBQ_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, FIRE_BOX,
                       [](const std::any& context) { return std::make_shared<FireBox>(FIRE_BOX, context); });
}
