// Stage 13, SUIKAWARI: on the beach the grandfather sets up a watermelon to split. The puzzle is a
// walk of the blindfolded boy down the sand, steered left or right by two buttons, between hermit
// crabs and, at the second level, a crab that runs to and fro. Going off the sand, past the
// watermelon's line or into a crab gives the grandfather's word, a black cover and a retry of the
// level; reaching the watermelon at level 1 splits it and leads on to level 2, and at level 2 solves
// the stage. Every step is counted in frames.
#include "stage/CoverFade.h"
#include "stage/StageDriver.h"

#include "ButtonManager.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "runtime/HitTest.h"

#include <array>
#include <string>
#include <utility>

namespace {

using namespace stagedef;

const StageDef SUIKAWARI = {
    .tag = "SUIKAWARI",
    .file = __FILE__,
    .children = {{"_clearMC"}}, // the watermelon split, over the sand
    .steps = {{.step = "scenario_1", .show = {{"_bokuScenario1MC"}, {"_char1Scenario1MC"}, {"_subItem1MC"}}},
              {.step = "nazotoki",
               .show = {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}, {"_subItem1MC"}},
               .music = "BGM_MINI_GAME",
               .hush = true},
              {.step = "scenario_2",
               .show = {{"_bokuScenario2MC"}, {"_char1Scenario2MC"}, {"_subItem1MC"}},
               .music = "BGM_SCENARIO"},
              {.step = "scenario_3",
               .show = {{"_haikeiAfterMC"}, {"_char1Scenario3MC"}, {"_subItem2MC"}},
               .sound = "SE_STAGE_2"}},
    // The first three calls split the watermelon and clear the sand away (the stage's own code).
    .poses = {{},
              {},
              {},
              {{"_char1Scenario2MC", 2}},
              {{"_char1Scenario2MC", 3}},
              {{"_char1Scenario2MC", 2}},
              {{"_char1Scenario3MC", 2}},
              {{"_char1Scenario3MC", 3}},
              {{"_char1Scenario3MC", 1}},
              {{"_char1Scenario3MC", 4}}},
    .poseCues = {{.call = 1, .sound = "SE_PON"}, {.call = 3, .sound = "SE_PON"}},
    .replayPose = 6,
    .enter = "_char2Scenario3MC",
    .leaveFade = {"_subItem1MC"},
    .rules = {.relations = {.after = {{8}}}},
};

class StageSuikawari : public StageDriver {
public:
    static constexpr int STEP_END = 0;
    static constexpr int STEP_START_TAIKI = 1; // waiting for the first press
    static constexpr int STEP_TAIKI = 2;       // walking
    static constexpr int STEP_FAID = 4;        // under the black cover
    static constexpr int RIGHT = 1;
    static constexpr int LEFT = 2;
    static constexpr int LEVEL_1 = 1;
    static constexpr int LEVEL_2 = 2;
    static constexpr std::array<int, 3> MOVE_X = {0, 6, 8}; // sideways step by level
    static constexpr int MOVE_Y = 2;
    static constexpr int YADOKARI_MOVE_X = 1;
    static constexpr double RESTRICT_LEFT = 0;
    static constexpr double RESTRICT_RIGHT = 640;
    static constexpr int YADOAKARI_MAX = 3;
    static constexpr double PRESS_SCALE = 0.9;

    StageSuikawari(const StageDef& stage, const std::any& context)
        : StageDriver(stage, context), cover(CoverFade::Pace{.hold = (game ? game->fps : 24) * 2 / 5}) {}

    void _start(bool _isAfter) override {
        StageDriver::_start(_isAfter);
        board = childHandle(*this, "_suikawariMC");
        fadeMC = childHandle(*this, "_fadeMC");
        Tutility::setShown(fadeMC, false);
        Tutility::setShown(clip("_clearMC"), false);
        auto mc = board.lock();
        if (!mc) return;
        playerMC = taken(*mc, "_playerMC");
        suikaMC = taken(*mc, "_suikaMC");
        startMC = childHandle(*mc, "_startMC");
        moveBtnMC = childHandle(*mc, "_moveBtnMC");
        kaniMC = childHandle(*mc, "_kaniMC");
        if (auto kani = kaniMC.as<rt::Clip>()) {
            kani->setVisible(false);
            kani->stop();
        }
        for (int n = 0; n < YADOAKARI_MAX; ++n) {
            yadokariMC[n] = childHandle(*mc, "_yadokari" + std::to_string(n + 1) + "MC");
            if (auto yadokari = yadokariMC[n].as<rt::Clip>()) {
                yadokari->stop();
                yadokariStartX[n] = yadokari->x();
            }
        }
        if (auto player = playerMC.as<rt::Clip>()) {
            player->stop();
            playerStart = {player->x(), player->y()};
            hitAreaMC = childHandle(*player, "_playerHitAreaMC");
            auto suika = suikaMC.lock();
            if (suika) RESTRICT_UNDER = suika->y() + player->height();
        }
        if (auto panel = moveBtnMC.lock(); panel && game && game->pro)
            panel->setY(panel->y() - game->pro->getStdY());
        bindButtons();
    }

    void chengeStep(const std::string& _step) override {
        const bool puzzle = _step == "nazotoki";
        if (!(puzzle && nazotokiFlg > 0)) Tutility::setShown(board, false);
        StageDriver::chengeStep(_step);
        inPuzzle = puzzle;
        animStat = puzzle ? STEP_START_TAIKI : STEP_END;
    }

    // A failure's word ends in a retry; the word after the level-1 goal leads on to level 2, and from
    // then on every word of the puzzle step ends in a new run of level 2.
    void kaiwaEnd() override {
        if (!inPuzzle) return;
        if (faleFlg > 0) {
            coverUp();
            faleFlg = 0;
        }
        if (clearFlg == 1) {
            stageLevel = LEVEL_2;
            coverUp();
        }
    }

    void changeChar() override {
        const int call = poseCalls();
        if (call == 0 || call == 2) {
            Tutility::setShown(clip("_clearMC"), true);
            if (auto suika = suikaMC.as<rt::Clip>()) suika->showFrame(2);
        } else if (call == 1) {
            Tutility::setShown(board, false);
            Tutility::setShown(clip("_clearMC"), false);
        }
        StageDriver::changeChar();
    }

    void _remove() override {
        if (auto mc = board.lock(); mc && game && game->buttonManager)
            game->buttonManager->removeEventListenerAll(*mc);
        board = fadeMC = playerMC = hitAreaMC = suikaMC = startMC = moveBtnMC = kaniMC = {};
        yadokariMC = {};
        StageDriver::_remove();
    }

protected:
    void onStep(const std::string& step) override {
        if (auto sub = clip("_subItem1MC").as<rt::Clip>()) sub->showFrame(step == "scenario_1" ? 1 : 2);
        if (step == "nazotoki") Tutility::setShown(board, true);
    }

    void onFrame() override {
        const int pushed = std::exchange(buttonPushFlg, 0);
        if (pushed == RIGHT) moveX = MOVE_X[stageLevel];
        if (pushed == LEFT) moveX = -MOVE_X[stageLevel];
        switch (animStat) {
        case STEP_START_TAIKI:
            if (pushed) startWalk();
            return;
        case STEP_TAIKI:
            if (pushed) pressSound();
            walk();
            return;
        case STEP_FAID:
            fadeFrame();
            return;
        default:
            return;
        }
    }

private:
    static rt::Handle childHandle(const rt::Node& parent, const std::string& name) {
        rt::Node* mc = parent.childByName(name);
        return mc ? mc->handle() : rt::Handle();
    }
    static rt::Handle taken(rt::Node& parent, const char* name) {
        rt::Node* mc = parent.childByName(name);
        if (!mc) return {};
        Tutility::toEnabled(*mc, false);
        return mc->handle();
    }

    void pressSound() {
        if (game && game->soundMaster) game->soundMaster->playSE("SE_ITEM_GET");
    }

    void bindButtons() {
        auto panel = moveBtnMC.lock();
        rt::Node* dialog = panel ? panel->childByName("_dialogMC") : nullptr;
        if (!dialog || !game || !game->buttonManager) return;
        for (const auto& [name, push] : {std::pair{"_rightBtn", RIGHT}, {"_leftBtn", LEFT}})
            if (rt::Node* button = dialog->childByName(name))
                game->buttonManager->addEventListenerDownUp(
                    *button,
                    rt::whileAlive(*this, [way = push](StageSuikawari& s,
                                                       const rt::PointerEvent&) { s.buttonPushFlg = way; }),
                    PRESS_SCALE);
    }

    // The first press sets off the walk; the player moves from the next frame on.
    void startWalk() {
        pressSound();
        if (auto player = playerMC.as<rt::Clip>()) player->play();
        if (auto panel = moveBtnMC.as<rt::Clip>()) panel->showFrame(1);
        Tutility::setShown(startMC, false);
        animStat = STEP_TAIKI;
    }

    void walk() {
        auto player = playerMC.lock();
        if (!player) return;
        player->setPosition({player->x() + moveX, player->y() + MOVE_Y});
        moveCrabs();
        if (touches(suikaMC)) {
            if (stageLevel == LEVEL_1) {
                talkBokuSet(1, 3);
                clearFlg = 1;
            } else {
                clearDentatuFlg = 1;
            }
            stopAll();
            return;
        }
        if (player->x() < RESTRICT_LEFT || player->x() > RESTRICT_RIGHT || player->y() > RESTRICT_UNDER) {
            fail(1);
            return;
        }
        for (const auto& yadokari : yadokariMC)
            if (touches(yadokari)) {
                fail(2);
                return;
            }
        if (stageLevel == LEVEL_2 && touches(kaniMC)) fail(2);
    }

    // Level 1: the hermit crabs walk, 1 and 3 to the left, 2 to the right. Level 2: they stand, and
    // the crab runs to and fro between the side limits.
    void moveCrabs() {
        for (int n = 0; n < YADOAKARI_MAX; ++n)
            if (auto yadokari = yadokariMC[n].as<rt::Clip>()) {
                yadokari->play();
                if (stageLevel == LEVEL_1)
                    yadokari->setX(yadokari->x() + (n == 1 ? 1 : -1) * YADOKARI_MOVE_X);
            }
        auto kani = kaniMC.as<rt::Clip>();
        if (stageLevel != LEVEL_2 || !kani) return;
        kani->play();
        kani->setX(kani->x() + kaniMoveX);
        if (kani->x() < RESTRICT_LEFT || kani->x() > RESTRICT_RIGHT) {
            kani->setX(kani->x() - kaniMoveX);
            kaniMoveX = -kaniMoveX;
        }
    }

    bool touches(const rt::Handle& other) const {
        auto area = hitAreaMC.lock();
        auto mc = other.lock();
        return area && mc && rt::boxesOverlap(*area, *mc);
    }

    void fail(int remark) {
        stopAll();
        talkBokuSet(1, remark);
        faleFlg = 1;
    }

    void stopAll() {
        for (const rt::Handle* mc : {&playerMC, &kaniMC})
            if (auto c = mc->as<rt::Clip>()) c->stop();
        for (const auto& yadokari : yadokariMC)
            if (auto c = yadokari.as<rt::Clip>()) c->stop();
        Tutility::setShown(moveBtnMC, false);
        animStat = STEP_END;
    }

    void coverUp() {
        cover.start(fadeMC);
        animStat = STEP_FAID;
    }

    void fadeFrame() {
        const CoverFade::Event event = cover.step();
        if (event == CoverFade::Event::Black) resetRun();
        if (event == CoverFade::Event::Clear) animStat = STEP_START_TAIKI;
    }

    // Unseen under the cover: the player and the hermit crabs back at their places (the crab stays
    // where it stopped, running on the same way), and after the level-1 goal a whole watermelon.
    void resetRun() {
        if (auto player = playerMC.lock()) player->setPosition(playerStart);
        for (int n = 0; n < YADOAKARI_MAX; ++n)
            if (auto yadokari = yadokariMC[n].lock()) yadokari->setX(yadokariStartX[n]);
        if (clearFlg == 1) {
            Tutility::setShown(clip("_clearMC"), false);
            Tutility::setShown(board, true);
            Tutility::setShown(kaniMC, true);
            if (auto suika = suikaMC.as<rt::Clip>()) suika->showFrame(1);
        }
        Tutility::setShown(startMC, true);
        Tutility::setShown(moveBtnMC, true);
        if (auto panel = moveBtnMC.as<rt::Clip>()) panel->play();
    }

    rt::Handle board, fadeMC, playerMC, hitAreaMC, suikaMC, startMC, moveBtnMC, kaniMC;
    std::array<rt::Handle, YADOAKARI_MAX> yadokariMC;
    std::array<double, YADOAKARI_MAX> yadokariStartX = {};
    rt::Point playerStart;
    double RESTRICT_UNDER = 0; // the watermelon's y plus the player's height
    CoverFade cover;
    int stageLevel = LEVEL_1;
    int moveX = 0;
    int kaniMoveX = 5; // its sign is the direction
    int buttonPushFlg = 0;
    int faleFlg = 0;
    int clearFlg = 0;
    int animStat = STEP_END;
    bool inPuzzle = false;
};

} // namespace

void register_STAGE_SUIKAWARI(rt::Registry& registry) {
    StageDriver::regist(registry, SUIKAWARI, [](const std::any& context) {
        return std::make_shared<StageSuikawari>(SUIKAWARI, context);
    });
}
