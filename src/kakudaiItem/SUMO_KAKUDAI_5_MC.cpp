/*
 * Runs the bout as a step machine driven once a frame by `play_loop`. A tap listener only stores
 * the button's key in `buttonPushFlg`; the next frame hands it to `press`, which records it and
 * starts a move or, on the last press, lets `judge` pick the ending. `STEP_WIN` ends in `STEP_END`
 * for good, while `STEP_LOSE` parks there until `kaiwaEnd` starts the fade steps, whose `reset`
 * empties the record. `delayCnt` is shared by both waits, so it is zeroed before each.
 */
#include "kakudaiItem/SUMO_KAKUDAI_5_MC.h"

#include "GameContext.h"
#include "kakudaiItem/KakudaiViewRegistry.h"
#include "lib/MyClickManager.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"

#include <string>
#include <utility>

namespace {

constexpr int FRAME_READY = 1;
constexpr int FRAME_PRESSED = 2;
constexpr int FRAME_REST = 1;
// fps x 0.2 cut to whole frames, and fps x 0.6 compared with its fraction: the 4th and the 15th frame.
constexpr int READY_WAIT = static_cast<int>(24 * 0.2);
constexpr double RESET_WAIT = 24 * 0.6;
constexpr double FADE_STEP = 0.1;

std::string button(int i) {
    return "_button" + std::to_string(i) + "MC";
}

} // namespace

rt::Contract SUMO_KAKUDAI_5_MC::contract() {
    rt::Contract c;
    c.symbol = "SUMO_KAKUDAI_5_MC";
    for (int i = 1; i <= BUTTON_MAX; ++i)
        c.children.push_back({button(i), rt::ChildKind::Symbol, FRAME_PRESSED});
    c.children.push_back(
        {"_sumoAnimMC",
         rt::ChildKind::Symbol,
         0,
         {"START_1", "START_2", "START_3", "START_4", "START_WIN", "END_WIN", "START_LOSE", "END_LOSE"}});
    c.children.push_back({"_fadeMC", rt::ChildKind::Any});
    c.sounds = {"SE_KI_TAP"};
    c.steps = {"boku_talk_1_1", "boku_talk_1_2"};
    return c;
}

void SUMO_KAKUDAI_5_MC::init() {
    for (const char* name : {"_sumoAnimMC", "_fadeMC"})
        if (rt::Node* mc = childByName(name)) Tutility::toEnabled(*mc, false);
    if (rt::Node* cover = childByName("_fadeMC")) cover->setVisible(false);
    if (!game || !game->myClickManager) return;
    for (int i = 1; i <= BUTTON_MAX; ++i)
        if (rt::Node* mc = childByName(button(i))) {
            mc->setTouchChildren(false);
            game->myClickManager->setKey(*mc, i);
            // The listener holds a handle, not `this`, and looks the view up at each tap. A second
            // tap within one frame overwrites the first.
            game->myClickManager->addEventListener(*mc, [self = handle()](const rt::PointerEvent& e) {
                auto view = self.as<SUMO_KAKUDAI_5_MC>();
                if (view && view->game) view->buttonPushFlg = view->game->myClickManager->getKey(e);
            });
        }
}

// After a win the count stays at 5, so reopening brings no remark; after `reset` it is 0 again.
void SUMO_KAKUDAI_5_MC::open() {
    if (pushButtonNum == 0) talkBokuSet(1, 1);
}

void SUMO_KAKUDAI_5_MC::kaiwaEnd() {
    // `faleFlg` tells the lost bout's remark from others, such as the one of `open`, which must
    // not start the fade.
    if (faleFlg != 1) return;
    faleFlg = 0;
    if (rt::Node* cover = childByName("_fadeMC")) {
        cover->setAlpha(0);
        cover->setVisible(true);
    }
    animStat = STEP_FADE_START;
    animFlg = 1;
}

void SUMO_KAKUDAI_5_MC::play_loop() {
    KakudaiBaseMC::play_loop();
    // Taken and cleared in every step, so a tap during a move or fade cannot surface later as a
    // press.
    const int pressed = std::exchange(buttonPushFlg, 0);
    switch (animStat) {
    case STEP_TAIKI:
        if (pressed > 0) press(pressed);
        return;
    case STEP_DELAY:
        if (++delayCnt < READY_WAIT) return;
        ready(true);
        animFlg = 0;
        animStat = STEP_TAIKI;
        return;
    case STEP_LOSE:
        if (!boutAt("END_LOSE")) return;
        animFlg = 0;
        talkBokuSet(1, 2);
        animStat = STEP_END;
        return;
    case STEP_WIN:
        if (!boutAt("END_WIN")) return;
        // The buttons look ready again, but `STEP_END` ignores presses.
        ready(true);
        animStat = STEP_END;
        animFlg = 0;
        clearDentatuFlg = 1;
        return;
    case STEP_FADE_START:
        return fadeIn();
    case STEP_FADE_DELAY:
        return fadeDelay();
    case STEP_FADE_END:
        return fadeOut();
    default:
        return;
    }
}

// A wrong press changes nothing until the fifth: the moves play whatever is pressed.
void SUMO_KAKUDAI_5_MC::press(int b) {
    ready(false);
    // The index stays within 0 to 4, since after the fifth press only `fadeOut` leads back to
    // `STEP_TAIKI`, and `reset` has zeroed the count by then. The third press, for example, fills
    // slot 2, makes the count 3 and plays from `START_3`.
    BUTTON_STAT_ARR[pushButtonNum++] = b;
    if (pushButtonNum == PUSH_MAX) {
        judge();
    } else {
        if (auto* bout = dynamic_cast<rt::Clip*>(childByName("_sumoAnimMC")))
            bout->playFrom("START_" + std::to_string(pushButtonNum));
        delayCnt = 0;
        animStat = STEP_DELAY;
    }
    if (game) game->soundMaster->playSE("SE_KI_TAP");
    animFlg = 1;
}

void SUMO_KAKUDAI_5_MC::judge() {
    const bool won = BUTTON_STAT_ARR == BUTTON_ANS_ARR;
    if (!won) faleFlg = 1;
    if (auto* bout = dynamic_cast<rt::Clip*>(childByName("_sumoAnimMC")))
        bout->playFrom(won ? "START_WIN" : "START_LOSE");
    animStat = won ? STEP_WIN : STEP_LOSE;
}

void SUMO_KAKUDAI_5_MC::ready(bool on) {
    for (int i = 1; i <= BUTTON_MAX; ++i)
        if (auto* mc = dynamic_cast<rt::Clip*>(childByName(button(i)))) {
            mc->showFrame(on ? FRAME_READY : FRAME_PRESSED);
            mc->setTouchEnabled(on);
        }
}

void SUMO_KAKUDAI_5_MC::fadeIn() {
    rt::Node* cover = childByName("_fadeMC");
    if (!cover) return;
    cover->setAlpha(cover->alpha() + FADE_STEP);
    if (cover->alpha() < 1) return;
    // Steps of 0.1 need not add up to exactly 1, so the value is pinned.
    cover->setAlpha(1);
    delayCnt = 0;
    animStat = STEP_FADE_DELAY;
}

void SUMO_KAKUDAI_5_MC::fadeDelay() {
    if (++delayCnt < RESET_WAIT) return;
    // Done while the cover is opaque, so the jump back to the rest frame is not seen.
    reset();
    animStat = STEP_FADE_END;
}

void SUMO_KAKUDAI_5_MC::fadeOut() {
    rt::Node* cover = childByName("_fadeMC");
    if (!cover) return;
    cover->setAlpha(cover->alpha() - FADE_STEP);
    if (cover->alpha() > 0) return;
    cover->setVisible(false);
    cover->setAlpha(1);
    // Only now do presses count again, though `reset` made the buttons touchable before the cover
    // began to fade.
    animStat = STEP_TAIKI;
    animFlg = 0;
}

void SUMO_KAKUDAI_5_MC::reset() {
    BUTTON_STAT_ARR = {};
    pushButtonNum = 0;
    ready(true);
    if (auto* bout = dynamic_cast<rt::Clip*>(childByName("_sumoAnimMC"))) bout->showFrame(FRAME_REST);
}

bool SUMO_KAKUDAI_5_MC::boutAt(const char* label) const {
    auto* bout = dynamic_cast<rt::Clip*>(childByName("_sumoAnimMC"));
    // True only on the label's exact frame, so the win and lose steps ask every frame; without the
    // clip it stays false.
    return bout && bout->currentFrame() == bout->frameOfLabel(label);
}

void register_SUMO_KAKUDAI_5_MC(rt::Registry& registry) {
    registerKakudaiView<SUMO_KAKUDAI_5_MC>(registry, "SUMO_KAKUDAI_5_MC");
}
