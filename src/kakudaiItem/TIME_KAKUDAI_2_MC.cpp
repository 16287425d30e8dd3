/*
 * Collects a three-key call on top of KakudaiSlotMachine. Pressing a bound key puts its number in
 * buttonFlg, and onFrame passes the key it is given to press while the step is STEP_BUTTON_TAIKI.
 * press fills BUTTON_STAT_ARR and the display, and the third key locks the view in one of two
 * waiting steps. When that wait ends, onFrame either unbinds the keys for good or empties the try
 * through restartStep.
 */
#include "kakudaiItem/TIME_KAKUDAI_2_MC.h"

#include "ButtonManager.h"
#include "GameContext.h"
#include "kakudaiItem/KakudaiViewRegistry.h"
#include "lib/MyClickManager.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"

#include <algorithm>
#include <string>

namespace {

constexpr double CLEAR_SECONDS = 0.5; // from the last key of the right number to the remark
constexpr double FAIL_SECONDS = 0.6;  // from the last key of a wrong one
constexpr double PRESS_SCALE = 0.9;
constexpr int VIEW_BOOTH = 1; // the view the back button returns to

std::string key(int i) {
    return "_button" + std::to_string(i) + "MC";
}
std::string place(int i) {
    return "_number" + std::to_string(i) + "MC";
}

} // namespace

TIME_KAKUDAI_2_MC::TIME_KAKUDAI_2_MC(const std::any& context)
    : KakudaiSlotMachine(context, {"_cardHitAreaMC", 1, "SE_TELL_CARD", 1}) {
    kakudaiUwagakiFlg = VIEW_BOOTH;
}

rt::Contract TIME_KAKUDAI_2_MC::contract() {
    rt::Contract c;
    c.symbol = "TIME_KAKUDAI_2_MC";
    for (int i = 1; i <= BUTTON_MAX; ++i)
        c.children.push_back({key(i), rt::ChildKind::Symbol});
    for (int i = 1; i <= PASSWORD_MAX; ++i)
        c.children.push_back({place(i), rt::ChildKind::Symbol, BUTTON_MAX});
    c.children.push_back({"_startMojiMC", rt::ChildKind::Any});
    c.children.push_back({"_cardHitAreaMC", rt::ChildKind::Hit});
    c.sounds = {"SE_TELL_CARD", "SE_TELL_1"};
    return c;
}

void TIME_KAKUDAI_2_MC::init() {
    for (int i = 1; i <= PASSWORD_MAX; ++i)
        if (rt::Node* mc = childByName(place(i))) {
            Tutility::toEnabled(*mc, false);
            mc->setVisible(false);
        }
    // The start text stays hidden until onReady shows it.
    if (rt::Node* text = childByName("_startMojiMC")) {
        Tutility::toEnabled(*text, false);
        text->setVisible(false);
    }
    if (!game || !game->buttonManager) return;
    for (int i = 1; i <= BUTTON_MAX; ++i)
        if (rt::Node* mc = childByName(key(i)))
            game->buttonManager->addEventListenerDownUp(
                *mc,
                [self = handle()](const rt::PointerEvent& e) {
                    // The callback holds a handle instead of this, so a press arriving after the
                    // view has gone finds no view and does nothing.
                    auto view = self.as<TIME_KAKUDAI_2_MC>();
                    if (view && view->game) view->buttonFlg = view->game->myClickManager->getKey(e);
                },
                PRESS_SCALE, i);
}

void TIME_KAKUDAI_2_MC::open() {
    // Once the number has been reached, each later opening repeats the remark given at that
    // moment.
    if (gimicClearFlg > 0) talkBokuSet(3, 1);
}

void TIME_KAKUDAI_2_MC::onReady() {
    if (rt::Node* text = childByName("_startMojiMC")) text->setVisible(true);
}

void TIME_KAKUDAI_2_MC::onFrame(int key_) {
    if (animStat == STEP_BUTTON_TAIKI && key_ > 0) {
        press(key_);
    } else if (animStat == STEP_CLEAR_DELAY && frameOfWait() >= waitFrames(CLEAR_SECONDS)) {
        talkBokuSet(3, 1);
        if (game && game->buttonManager)
            for (int i = 1; i <= BUTTON_MAX; ++i)
                if (rt::Node* mc = childByName(key(i))) game->buttonManager->removeEventListenerAll(*mc);
        animStat = STEP_END;
        animFlg = 0;
        gimicClearFlg = 1;
    } else if (animStat == STEP_FAIL_DELAY && frameOfWait() >= waitFrames(FAIL_SECONDS)) {
        talkBokuSet(2, 1);
        // The count must return to 0 before keys are accepted again, because a fourth entry would
        // be written past the end of BUTTON_STAT_ARR.
        restartStep();
        animStat = STEP_BUTTON_TAIKI;
        animFlg = 0;
    }
}

// The number runs in from the right: after k keys the last k places show them in order.
void TIME_KAKUDAI_2_MC::press(int k) {
    BUTTON_STAT_ARR[++ketaNum] = k;
    if (game) game->soundMaster->playSE("SE_TELL_1");
    // All the keys so far are redrawn, as each new one shifts the others a place left. With 1 and
    // then 7 entered, ketaNum is 2: n = 1 shows 1 in place 2, n = 2 shows 7 in place 3, and place
    // 1 stays hidden.
    for (int n = 1; n <= ketaNum; ++n)
        if (auto* mc = dynamic_cast<rt::Clip*>(childByName(place(PASSWORD_MAX - ketaNum + n)))) {
            mc->setVisible(true);
            mc->showFrame(BUTTON_STAT_ARR[n]);
        }
    if (ketaNum < PASSWORD_MAX) return;
    // Slot 0 is never filled, so the comparison starts at slot 1. Order counts: 1, 7, 1 is a wrong
    // number.
    const bool right = std::equal(ANS_BUTTON_ARR.begin(), ANS_BUTTON_ARR.end(), BUTTON_STAT_ARR.begin() + 1);
    lockFor(right ? STEP_CLEAR_DELAY : STEP_FAIL_DELAY);
}

void TIME_KAKUDAI_2_MC::restartStep() {
    for (int i = 1; i <= PASSWORD_MAX; ++i)
        if (rt::Node* mc = childByName(place(i))) mc->setVisible(false);
    BUTTON_STAT_ARR = {};
    ketaNum = 0;
}

void register_TIME_KAKUDAI_2_MC(rt::Registry& registry) {
    registerKakudaiView<TIME_KAKUDAI_2_MC>(registry, "TIME_KAKUDAI_2_MC");
}
