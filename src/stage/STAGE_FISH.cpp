// Stage 33, FISH: Kaito takes the boy diving. The puzzle is a catch under water: ten sea creatures
// tapped, each once. A school of three swims to and fro, a sea bream glides along three way points,
// a blue fish and a fish hidden behind the seaweed swim on their own, a yellow fish comes out from
// behind the rock when the rock is tapped, and three eels come out where bubbles rise once the
// bubbles are tapped. A counter shows how many are left; the tenth catch solves the stage. Every
// wait is counted in frames, and only the last tap since the previous frame is handled.
#include "stage/StageDriver.h"

#include "ButtonManager.h"
#include "lib/MyClickManager.h"
#include "lib/MyMove.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/ItemAwaMC.h"
#include "runtime/TextField.h"

#include <array>
#include <string>
#include <utility>

namespace {

using namespace stagedef;

const StageDef FISH = {
    .tag = "FISH",
    .file = __FILE__,
    .steps = {{.step = "scenario_1", .show = {{"_bokuScenario1MC"}}},
              {.step = "nazotoki",
               .show = {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}},
               .music = "BGM_MINI_GAME",
               .hush = true},
              {.step = "scenario_2",
               .show = {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}},
               .music = "BGM_SCENARIO"},
              {.step = "scenario_3", .show = {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}}}},
    .poses = {{{"_char1Scenario3MC", 2}},
              {{"_char1Scenario3MC", 1}},
              {{"_char2Scenario3MC", 2}},
              {{"_char1Scenario3MC", 3}},
              {{"_char2Scenario3MC", 3}}},
    .enter = "_char2Scenario3MC",
    .rules = {.relations = {.cleared = {{12}}, .after = {{7}}}},
};

class StageFish : public StageDriver {
public:
    static constexpr int FISH_TOTAL_NUM = 10;     // creatures to catch
    static constexpr int FISH_MAX = 3;            // fish of the school
    static constexpr int ANAGO_MAX = 3;           // eels and bubble clips
    static constexpr double RESTRICT_LEFT = -210; // the school's first fish turns beyond these
    static constexpr double RESTRICT_RIGHT = 850;
    static constexpr std::array<double, 3> TAI_MOVE_X = {260, 520, 780}; // the sea bream's way points
    static constexpr double MARK_RISE = 60; // the catch mark stands this far above the finger

    // Touch codes: 1 to 10 the creatures (the school, blue fish, sea bream, yellow fish, hidden
    // fish, eels), then the right seaweed, the rock, the bubble areas and the start button.
    static constexpr int BLUE_FISH = 4;
    static constexpr int TAI = 5;
    static constexpr int YELLOW_FISH = 6;
    static constexpr int KAKURE_FISH = 7;
    static constexpr int ANAGO_1 = 8;
    static constexpr int KAISO = 11;
    static constexpr int IWA = 13;
    static constexpr int AWA_AREA_1 = 14;
    static constexpr int START = 100;

    static constexpr int SCENARIO_1 = 1;
    static constexpr int SCENARIO_2 = 2;
    static constexpr int SCENARIO_3 = 3;
    static constexpr int NAZOTOKI = 4;
    static constexpr int STEP_END = 0;
    static constexpr int STEP_START_TAIKI = 1; // waiting for the start button
    static constexpr int STEP_TAIKI = 2;       // diving
    static constexpr int TAI_CAUGHT = 100;

    using StageDriver::StageDriver;

    void _start(bool _isAfter) override {
        StageDriver::_start(_isAfter);
        if (_isAfter) scenarioStep = SCENARIO_3;
        board = Tutility::childHandle(this, "_sumoguriMC");
        auto mc = board.lock();
        if (!mc) return;
        for (int n = 0; n < FISH_MAX; ++n)
            creature[n] = bound(*mc, "_fish" + std::to_string(n + 1) + "MC", n + 1, false);
        creature[BLUE_FISH - 1] = bound(*mc, "_blueFishMC", BLUE_FISH);
        creature[TAI - 1] = bound(*mc, "_taiMC", TAI);
        creature[YELLOW_FISH - 1] = bound(*mc, "_yellowFishMC", YELLOW_FISH, true, false);
        creature[KAKURE_FISH - 1] = bound(*mc, "_kakureFishMC", KAKURE_FISH);
        for (int n = 0; n < ANAGO_MAX; ++n) {
            const std::string no = std::to_string(n + 1);
            creature[ANAGO_1 - 1 + n] = bound(*mc, "_anago" + no + "MC", ANAGO_1 + n, false, false);
            awaArea[n] = bound(*mc, "_anagoHitArea" + no + "MC", AWA_AREA_1 + n, false, false);
            awa[n] = Tutility::childHandle(mc.get(), "_awaAnim" + no + "MC");
        }
        if (auto tai = creature[TAI - 1].lock()) taiStartX = tai->x();
        yellowInner = Tutility::childHandle(creature[YELLOW_FISH - 1].lock().get(), "_fishMC");
        stopClip(yellowInner);
        kaisoRight = bound(*mc, "_kaisoRightMC", KAISO, true, false);
        iwaHitArea = bound(*mc, "_iwaHitAreaMC", IWA, true, false);
        if (auto area = iwaHitArea.lock()) area->setAlpha(0);
        iwaAnim = untouched(*mc, "_iwaAnimMC");
        untouched(*mc, "_kaisoLeftMC");
        counter = untouched(*mc, "_counterMC");
        getMark = untouched(*mc, "_getMarkMC");
        if (auto panel = counter.lock(); panel && game && game->pro)
            panel->setY(panel->y() + game->pro->getStdY());
        showLeft();
        bindStart(*mc);
        bindRelease();
    }

    void chengeStep(const std::string& _step) override {
        if (!(_step == "nazotoki" && nazotokiFlg > 0)) Tutility::setShown(board, false);
        StageDriver::chengeStep(_step);
    }

    // The end of the puzzle's opening talk makes the start button live. A dialogue that ends during
    // the dive leaves the dive running: the start panel is gone by then and could not restart it.
    void kaiwaEnd() override {
        if (scenarioStep == NAZOTOKI && clearFlg == 0 && animStat == STEP_END) animStat = STEP_START_TAIKI;
    }

    void _remove() override {
        if (auto mc = board.lock(); mc && game && game->buttonManager)
            game->buttonManager->removeEventListenerAll(*mc);
        for (const auto& bubbles : awa)
            if (auto clip = bubbles.as<ItemAwaMC>()) clip->_remove();
        for (const rt::Handle* mc : {&creature[BLUE_FISH - 1], &creature[YELLOW_FISH - 1], &yellowInner,
                                     &creature[KAKURE_FISH - 1], &creature[TAI - 1]})
            stopClip(*mc);
        taiMove._remove();
        board = yellowInner = kaisoRight = iwaHitArea = iwaAnim = counter = getMark = startPanel = {};
        creature = {};
        awaArea = awa = {};
        StageDriver::_remove();
    }

protected:
    void onStep(const std::string& step) override {
        if (step == "nazotoki") {
            Tutility::setShown(board, true);
            scenarioStep = NAZOTOKI;
            return;
        }
        animStat = STEP_END;
        scenarioStep = step == "scenario_3" ? SCENARIO_3 : step == "scenario_2" ? SCENARIO_2 : SCENARIO_1;
    }

    void onFrame() override {
        const int code = std::exchange(touchFlg, 0);
        if (animStat == STEP_START_TAIKI && code == START) {
            startDive();
        } else if (animStat == STEP_TAIKI) {
            swimSchool();
            moveTai();
            runBubbles();
            onTouch(code);
        }
    }

private:
    // A child of the diving scene whose tap stores `code`; `stopped` stops its own animation and
    // `parts` false makes it the target of touches on its parts.
    rt::Handle bound(rt::Node& parent, const std::string& name, int code, bool parts = true,
                     bool stopped = true) {
        rt::Node* mc = parent.childByName(name);
        if (!mc) return {};
        if (!parts) mc->setTouchChildren(false);
        if (stopped) stopClip(mc->handle());
        if (game && game->myClickManager)
            game->myClickManager->addEventListener(
                *mc,
                rt::whileAlive(*this, [code](StageFish& s, const rt::PointerEvent&) { s.touchFlg = code; }));
        return mc->handle();
    }
    static rt::Handle untouched(rt::Node& parent, const char* name) {
        rt::Node* mc = parent.childByName(name);
        if (!mc) return {};
        Tutility::toEnabled(*mc, false);
        return mc->handle();
    }
    static void stopClip(const rt::Handle& mc) {
        if (auto clip = mc.as<rt::Clip>()) clip->stop();
    }
    static void playClip(const rt::Handle& mc, const char* label = nullptr) {
        auto clip = mc.as<rt::Clip>();
        if (!clip) return;
        if (label)
            clip->playFrom(label);
        else
            clip->play();
    }

    void bindStart(rt::Node& scene) {
        startPanel = Tutility::childHandle(&scene, "_startMC");
        auto panel = startPanel.lock();
        rt::Node* button = panel ? panel->childByName("_startBtn") : nullptr;
        if (!button || !game || !game->buttonManager) return;
        game->buttonManager->addEventListenerDownUp(
            *button,
            rt::whileAlive(*this, [](StageFish& s, const rt::PointerEvent&) { s.touchFlg = START; }));
    }

    // Every release on the stage records where the finger left, for the catch mark.
    void bindRelease() {
        if (!game || !game->myClickManager) return;
        game->myClickManager->addEventListenerUP(
            *this, rt::whileAlive(
                       *this, [](StageFish& s, const rt::PointerEvent& e) { s.touchPoint = e.stagePoint; }));
    }

    void startDive() {
        Tutility::setShown(startPanel, false);
        for (int code = 1; code <= KAKURE_FISH; ++code)
            if (code != YELLOW_FISH) playClip(creature[code - 1]);
        playClip(yellowInner);
        if (auto bubbles = awa[0].as<ItemAwaMC>()) bubbles->startAwa();
        awaStep = 1;
        animStat = STEP_TAIKI;
    }

    // The school moves together and turns by its first fish alone, caught or not.
    void swimSchool() {
        for (int n = 0; n < FISH_MAX; ++n)
            if (auto fish = creature[n].lock()) fish->setX(fish->x() + fishSpeedX);
        auto lead = creature[0].lock();
        if (!lead || (lead->x() >= RESTRICT_LEFT && lead->x() <= RESTRICT_RIGHT)) return;
        for (int n = 0; n < FISH_MAX; ++n)
            if (auto fish = creature[n].lock()) {
                fish->setX(fish->x() - fishSpeedX);
                fish->setScaleX(-fish->scaleX());
            }
        fishSpeedX = -fishSpeedX;
    }

    // The sea bream glides to 260, 520 and 780, then jumps back to where it was placed and starts over.
    void moveTai() {
        auto tai = creature[TAI - 1].lock();
        if (!tai || moveFlg == TAI_CAUGHT) return;
        taiMove.play_loop();
        if (tai->x() == TAI_MOVE_X[0]) {
            taiMove.moveSet(*tai, TAI_MOVE_X[1], tai->y());
            moveFlg = 2;
        } else if (tai->x() == TAI_MOVE_X[1]) {
            taiMove.moveSet(*tai, TAI_MOVE_X[2], tai->y());
            moveFlg = 3;
        } else if (tai->x() == TAI_MOVE_X[2]) {
            moveFlg = 0;
            tai->setX(taiStartX);
        }
        if (moveFlg == 0) {
            taiMove.moveSet(*tai, TAI_MOVE_X[0], tai->y());
            moveFlg = 1;
        }
    }

    // The bubble clips start one after another, each on the tenth frame (fps x 0.4) after the one before.
    void runBubbles() {
        if (awaStep >= 1 && awaStep < ANAGO_MAX && ++delayCnt * 5 >= fps() * 2) {
            if (auto bubbles = awa[awaStep].as<ItemAwaMC>()) bubbles->startAwa();
            delayCnt = 0;
            ++awaStep;
        }
        for (const auto& bubbles : awa)
            if (auto clip = bubbles.as<ItemAwaMC>(); clip && clip->getStat() != 0) clip->play_loop();
    }

    void onTouch(int code) {
        if (code >= 1 && code <= FISH_TOTAL_NUM) {
            catchCreature(code);
        } else if (code == KAISO) {
            if (auto kaiso = kaisoRight.as<rt::Clip>()) kaiso->showFrame(kaiso->currentFrame() == 1 ? 2 : 1);
        } else if (code == IWA) {
            auto yellow = creature[YELLOW_FISH - 1].as<rt::Clip>();
            if (yellow && !yellow->isPlaying() && yellowFishFlg == 0) {
                yellow->playFrom("START_YELLOW_FISH");
                playClip(iwaAnim, "IWA_START");
            }
        } else if (code >= AWA_AREA_1 && code < AWA_AREA_1 + ANAGO_MAX) {
            showAnago(code - AWA_AREA_1);
        }
    }

    void showAnago(int n) {
        Tutility::setShown(awaArea[n], false);
        Tutility::setShown(creature[ANAGO_1 - 1 + n], true);
        playClip(creature[ANAGO_1 - 1 + n], "ANAGO_START");
        if (auto bubbles = awa[n].as<ItemAwaMC>()) {
            bubbles->stopAwa();
            bubbles->setVisible(false);
        }
    }

    void catchCreature(int code) {
        if (got[code - 1]) return;
        got[code - 1] = true;
        const rt::Handle& mc = creature[code - 1];
        Tutility::setShown(mc, false);
        if (code == TAI)
            moveFlg = TAI_CAUGHT;
        else if (code > FISH_MAX)
            stopClip(mc);
        if (code == YELLOW_FISH) yellowFishFlg = 1;
        ++fishNum;
        if (game && game->soundMaster) game->soundMaster->playSE("SE_ITEM_GET");
        showMark();
        showLeft();
        if (fishNum < FISH_TOTAL_NUM) return;
        clearDentatuFlg = 1;
        clearFlg = 1;
        animStat = STEP_END;
    }

    void showMark() {
        auto mark = getMark.as<rt::Clip>();
        if (!mark || !mark->parent()) return;
        const rt::Point at = mark->parent()->globalToLocal(touchPoint);
        mark->setPosition({at.x, at.y - MARK_RISE});
        mark->playFrom("GET_START");
    }

    void showLeft() {
        auto panel = counter.lock();
        auto text = panel ? Tutility::childHandle(panel.get(), "_fishNumTxt").as<rt::TextField>() : nullptr;
        if (text) text->setText(std::to_string(FISH_TOTAL_NUM - fishNum));
    }

    rt::Handle board, yellowInner, kaisoRight, iwaHitArea, iwaAnim, counter, getMark, startPanel;
    std::array<rt::Handle, FISH_TOTAL_NUM> creature; // by touch code, 1 to 10
    std::array<rt::Handle, ANAGO_MAX> awaArea, awa;  // the bubbles' tap areas and the bubble clips
    std::array<bool, FISH_TOTAL_NUM> got = {};       // caught, by touch code
    MyMove taiMove;
    double taiStartX = 0;
    rt::Point touchPoint; // where the last release was, in stage space
    int fishSpeedX = -3;  // the school's step a frame; its sign is the way
    int touchFlg = 0;
    int fishNum = 0;
    int clearFlg = 0;
    int yellowFishFlg = 0;
    int moveFlg = 0; // the sea bream: 0 choose the first leg, 1 to 3 the way point it heads for
    int awaStep = 0; // bubble clips started
    int delayCnt = 0;
    int scenarioStep = SCENARIO_1;
    int animStat = STEP_END;
};

} // namespace

void register_STAGE_FISH(rt::Registry& registry) {
    StageDriver::regist(registry, FISH,
                        [](const std::any& context) { return std::make_shared<StageFish>(FISH, context); });
}
