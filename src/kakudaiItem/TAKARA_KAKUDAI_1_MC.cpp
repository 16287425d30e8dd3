// Zoom view 1 of TAKARA: a bird sits in the hollow of the old tree and will not move. Given the nut
// (item 1) it takes it; a cover fades over the view and away again, and where the bird sat stands a
// small box. The boy's remark on the box, once it has ended, closes the item view, and the stage
// shows the box brought down (the stage value 1 at the nut, 2 then).
#include "kakudaiItem/ZoomDriver.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/SwipeItemMC.h"
#include "runtime/HitTest.h"

namespace {

using namespace zoomdef;

const ZoomDef BIRD = {
    .name = "TAKARA_KAKUDAI_1_MC",
    .file = __FILE__,
    .fields = {"boxFlg"},
    .hidden = {"_birdKinomiMC", "_boxMC", "_fadeMC"},
    .taps = {{"_boxMC", {}, {.remark = "boku_talk_1_2", .set = "boxFlg"}}},
};

class Bird : public ZoomDriver {
public:
    static constexpr int STEP_END = 0;
    static constexpr int STEP_TAIKI = 1; // waiting for the nut
    static constexpr int STEP_DELAY = 2; // the bird eats
    static constexpr int STEP_FADE_START = 3;
    static constexpr int STEP_FADE_DELAY = 4; // under the full cover the bird goes, the box stays
    static constexpr int STEP_FADE_END = 5;
    static constexpr int NUT = 1;
    static constexpr double EAT_SECONDS = 1.0;
    static constexpr double COVER_SECONDS = 0.6;
    static constexpr double FADE_STEP = 0.1; // opacity a frame, in and out

    using ZoomDriver::ZoomDriver;

    void init() override {
        ZoomDriver::init();
        for (const char* name : {"_birdAnimMC", "_birdKinomiMC"})
            if (rt::Node* mc = childByName(name)) Tutility::toEnabled(*mc, false);
        if (auto* bird = part("_birdAnimMC")) bird->stop();
    }

    // The bird still waiting asks for the nut at every entry; the box, once tapped, is no more there.
    void open() override {
        if (auto* bird = part("_birdAnimMC"); bird && bird->visible()) {
            bird->play();
            talkBokuSet(1, 3);
        }
        if (field("boxFlg") == 1)
            if (auto* box = part("_boxMC")) box->setVisible(false);
    }

    void close() override {
        if (auto* bird = part("_birdAnimMC")) bird->stop();
    }

    bool hitTestSwipeItem(SwipeItemMC& item) override {
        rt::Node* area = childByName("_kinomiHitAreaMC");
        if (item.getItemNo() != NUT || animStat != STEP_TAIKI || !area || !rt::boxesOverlap(item, *area))
            return false;
        if (game && game->soundMaster) game->soundMaster->playSE("SE_BIRD");
        area->setVisible(false);
        if (auto* bird = part("_birdAnimMC")) bird->setVisible(false);
        if (auto* eating = part("_birdKinomiMC")) eating->setVisible(true);
        stageDentatuFlg = 1;
        delayCnt = 0;
        animStat = STEP_DELAY;
        animFlg = 1;
        return true;
    }

    void kaiwaEnd() override {
        if (field("boxFlg") != 1) return;
        stageDentatuFlg = 2;
        kakudaiCloseFlg = 1;
    }

    void play_loop() override {
        ZoomDriver::play_loop();
        switch (animStat) {
        case STEP_DELAY:
            eat();
            break;
        case STEP_FADE_START:
            coverIn();
            break;
        case STEP_FADE_DELAY:
            swap();
            break;
        case STEP_FADE_END:
            coverOut();
            break;
        default:
            break;
        }
    }

private:
    rt::Clip* part(const char* name) { return dynamic_cast<rt::Clip*>(childByName(name)); }
    double fpsTimes(double seconds) const { return (game ? game->fps : 24) * seconds; }

    void eat() {
        if (++delayCnt < fpsTimes(EAT_SECONDS)) return;
        if (auto* cover = part("_fadeMC")) {
            cover->setAlpha(0);
            cover->setVisible(true);
        }
        animStat = STEP_FADE_START;
    }

    void coverIn() {
        auto* cover = part("_fadeMC");
        if (!cover) return;
        cover->setAlpha(cover->alpha() + FADE_STEP);
        if (cover->alpha() < 1) return;
        cover->setAlpha(1);
        if (auto* box = part("_boxMC")) box->setVisible(true);
        delayCnt = 0;
        animStat = STEP_FADE_DELAY;
    }

    // The fraction counts: 0.6 s is 14.4 frames, so the bird goes at the 15th.
    void swap() {
        if (++delayCnt < fpsTimes(COVER_SECONDS)) return;
        if (auto* eating = part("_birdKinomiMC")) eating->setVisible(false);
        animStat = STEP_FADE_END;
    }

    void coverOut() {
        auto* cover = part("_fadeMC");
        if (!cover) return;
        cover->setAlpha(cover->alpha() - FADE_STEP);
        if (cover->alpha() > 0) return;
        cover->setAlpha(1);
        cover->setVisible(false);
        animStat = STEP_END;
        talkBokuSet(1, 4);
        animFlg = 0;
    }

    int animStat = STEP_TAIKI;
    int delayCnt = 0;
};

} // namespace

void register_TAKARA_KAKUDAI_1_MC(rt::Registry& registry) {
    ZoomDriver::regist(registry, BIRD,
                       [](const std::any& context) { return std::make_shared<Bird>(BIRD, context); });
}
