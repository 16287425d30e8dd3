// Stage 38, BBQ: a barbecue by the river with father and mother. The charcoal is fanned into a fire
// in zoom view 1; then the same spot shows the grill, placed in the stage's drawing and run by the
// stage: six pieces, the boy's remark, a fade to black while the grill is laid again, then twelve
// pieces whose last solves the stage. In the after-story a marshmallow browns in the fire.
#include "stage/StageDriver.h"

#include "kakudaiItem/BBQ_KAKUDAI_2_MC.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"

namespace {

using namespace stagedef;

const StageDef BBQ = {
    .tag = "BBQ",
    .file = __FILE__,
    .children = {{"_bbqKakudaiMC"}, {"_fadeMC"}, {"_bbqSetMC_1"}, {"_bbqSetMC_2"}, {"_marshmallowMC"}},
    .flags = {"fireFlg"},
    .steps = {{"scenario_1", {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_bbqSetMC_1"}}},
              {"nazotoki",
               {{"_char1TalkMC"},
                {"_char1HitAreaMC"},
                {"_char2HitAreaMC"},
                {"_kakudai1HitAreaMC"},
                {"_bbqSetMC_1"}}},
              {"scenario_2",
               {{"_bokuScenario2MC"},
                {"_char1Scenario2MC"},
                {"_char2Scenario2MC"},
                {"_bbqSetMC_2"},
                {"_subItem1MC"}}},
              {"scenario_3", {{"_haikeiAfterMC"}}}},
    // Both follow the fire at the moment of the tap.
    .talks = {{1, "talk_1_2", {"fireFlg"}}, {1, "talk_1_1"}, {2, "talk_2_2", {"fireFlg"}}, {2, "talk_2_1"}},
    .values = {{.value = 1, .once = "fireFlg", .show = {"_subItem1MC"}}},
    .poses = {{{"_char2Scenario2MC", 2}}, {}, {}, {}, {{"_haikeiAfterMC", 2}}},
    .replayPose = 1,
    .enter = "_marshmallowMC",
    .exit = "_marshmallowMC",
    .rules = {.itemView = {.number = {.of = StageRules::Number::Lock, .views = {1}}},
              .relations = {.cleared = {{16}, {17}, {18}}}},
};

class StageBbq : public StageDriver {
public:
    static constexpr int STEP_END = 0;
    static constexpr int STEP_TAIKI = 1;
    static constexpr int STEP_LEVEL1_TAIKI = 2;
    static constexpr int STEP_LEVEL2_TAIKI = 3;
    static constexpr int STEP_FAID_START = 4;
    static constexpr int STEP_FAID_DELAY = 5;
    static constexpr int STEP_FAID_END = 6;
    static constexpr double FADE_STEP = 0.1; // opacity a frame

    using StageDriver::StageDriver;

    void _start(bool _isAfter) override {
        StageDriver::_start(_isAfter);
        grill = clip("_bbqKakudaiMC");
        fade = clip("_fadeMC");
        koge = Tutility::childHandle(clip("_marshmallowMC").lock().get(), "_kogeMC");
        Tutility::setShown(grill, false);
        Tutility::toEnabled(grill, true); // bound as one of the stage's own clips, which take no touches
    }

    // The grill opens on the black of the fade, which the talk's `gimicStart` starts.
    void stageChange() override {
        if (auto mc = fade.lock()) {
            mc->setVisible(true);
            mc->setAlpha(0);
        }
        animStat = STEP_FAID_START;
        Tutility::toEnabled(*this, false);
    }

    void charEnter() override {
        Tutility::setShown(koge, false);
        StageDriver::charEnter();
    }

    // The marshmallow browns over the after-story's pose changes.
    void changeChar() override {
        StageDriver::changeChar();
        auto mark = koge.as<rt::Clip>();
        if (!mark) return;
        switch (poseCalls()) {
        case 2:
            mark->setVisible(true);
            break;
        case 3:
            mark->showFrame(2);
            break;
        case 4:
            mark->showFrame(3);
            mark->setAlpha(0.6);
            break;
        case 5:
            mark->setAlpha(1);
            break;
        default:
            break;
        }
    }

    void _remove() override {
        if (auto view = grill.as<BBQ_KAKUDAI_2_MC>()) view->_remove();
        grill = fade = koge = {};
        StageDriver::_remove();
    }

protected:
    // Before the fire the hotspot opens zoom view 1; after it, the first tap lights the grill. The
    // grill lies over the hotspot from then on, and the hotspot takes no more taps: another tap
    // would start the fire's sound and the mother's talk again and put level 2 back to level 1.
    bool onTap(const std::string& area) override {
        if (area != "_kakudai1HitAreaMC" || flag("fireFlg") == 0) return false;
        if (auto spot = clip(area).lock()) Tutility::toEnabled(*spot, false);
        if (animStat != STEP_TAIKI) return true;
        Tutility::setShown(grill, true);
        if (game && game->soundMaster) game->soundMaster->playSE("SE_TAKIBI");
        talkSet(2, 2);
        animStat = STEP_LEVEL1_TAIKI;
        return true;
    }

    void onStep(const std::string& step) override {
        if (step == "nazotoki") animStat = STEP_TAIKI; // its first entry only
        if (step == "scenario_2" && game && game->soundMaster) game->soundMaster->stopSE("SE_TAKIBI");
    }

    void onFrame() override {
        auto view = grill.as<BBQ_KAKUDAI_2_MC>();
        if (!view) return;
        switch (animStat) {
        case STEP_LEVEL1_TAIKI:
            view->play_loop();
            if (view->talkFlg > 0) {
                view->talkFlg = 0;
                talkBokuSet(2, 1);
            }
            break;
        case STEP_FAID_START:
            if (fadeBy(FADE_STEP) >= 1) {
                view->setLevel2();
                delayCnt = 0;
                animStat = STEP_FAID_DELAY;
            }
            break;
        case STEP_FAID_DELAY:
            if (++delayCnt >= fps() * 4 / 10) animStat = STEP_FAID_END;
            break;
        case STEP_FAID_END:
            uncover();
            break;
        case STEP_LEVEL2_TAIKI:
            view->play_loop();
            if (view->clearDentatuFlg > 0) {
                clearDentatuFlg = 1;
                animStat = STEP_END;
            }
            break;
        default:
            break;
        }
    }

private:
    double fadeBy(double step) {
        auto mc = fade.lock();
        if (!mc) return 1;
        mc->setAlpha(mc->alpha() + step);
        return mc->alpha();
    }

    void uncover() {
        if (fadeBy(-FADE_STEP) >= 0) return;
        if (auto mc = fade.lock()) {
            mc->setAlpha(1);
            mc->setVisible(false);
        }
        animStat = STEP_LEVEL2_TAIKI;
        Tutility::toEnabled(*this, true);
    }

    rt::Handle grill, fade, koge;
    int animStat = STEP_END;
    int delayCnt = 0; // frames of full black
};

} // namespace

void register_STAGE_BBQ(rt::Registry& registry) {
    StageDriver::regist(registry, BBQ,
                        [](const std::any& context) { return std::make_shared<StageBbq>(BBQ, context); });
}
