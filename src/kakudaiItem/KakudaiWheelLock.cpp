/*
 * Runs a lock whose wheels are turned by taps and checked against the row's answer. A tap is
 * stored in buttonFlg, play_loop passes it to turn, and turn ends in compare, which redraws the
 * digits and starts the settle wait on a match. Both the settle wait and the hand-over wait count
 * in delayCnt, so it is zeroed at each change.
 */
#include "kakudaiItem/KakudaiWheelLock.h"

#include "GameContext.h"
#include "lib/SoundMaster.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"
#include "system/MyClickManager.h"

#include <memory>
#include <string>

namespace {

std::string button(int i) {
    return "_button" + std::to_string(i) + "MC";
}
std::string number(int i) {
    return "_number" + std::to_string(i) + "MC";
}

} // namespace

KakudaiWheelLock::KakudaiWheelLock(const std::any& context, const WheelLockRow& lockRow)
    : KakudaiBaseMC(context), row(lockRow), BUTTON_STAT_ARR(lockRow.answer.size() + 1, lockRow.start) {
    BUTTON_STAT_ARR[0] = 0;
    kakudaiUwagakiFlg = row.parent;
}

rt::Contract KakudaiWheelLock::contract(const WheelLockRow& row) {
    rt::Contract c;
    c.symbol = row.symbol;
    for (int i = 1; i <= static_cast<int>(row.answer.size()); ++i) {
        c.children.push_back({button(i), rt::ChildKind::Symbol});
        c.children.push_back({number(i), rt::ChildKind::Symbol, row.passwordMax});
    }
    c.sounds = {row.tapSound, row.successSound};
    return c;
}

void KakudaiWheelLock::regist(rt::Registry& registry, const WheelLockRow& row) {
    // The row is captured by reference and kept by the view, so it must outlive both.
    registry.add(
        row.symbol,
        [&row](const rt::Library& library, const std::any& context) {
            auto view = std::make_shared<KakudaiWheelLock>(context, row);
            library.build(*view, row.symbol, context);
            view->init();
            return view;
        },
        contract(row));
}

void KakudaiWheelLock::init() {
    for (int i = 1; i <= buttonMax(); ++i) {
        if (rt::Node* digit = childByName(number(i))) {
            // Digits take no touches themselves, so they cannot catch a tap meant for a wheel.
            digit->setTouchEnabled(false);
            digit->setTouchChildren(false);
        }
        rt::Node* wheel = childByName(button(i));
        if (!wheel || !game) continue;
        wheel->setTouchChildren(false); // the whole wheel is one tap carrying its key
        game->myClickManager->addEventListener(*wheel, [self = handle()](const rt::PointerEvent& e) {
            auto view = self.as<KakudaiWheelLock>();
            if (view && view->game) view->buttonFlg = view->game->myClickManager->getKey(e);
        });
        game->myClickManager->setKey(*wheel, i);
    }
    // Draws the start digits; a start position equal to the answer would also begin the settle
    // wait.
    compare();
}

// A tap only stores its wheel; the frame takes it, so a tap outside the waiting state is dropped.
void KakudaiWheelLock::play_loop() {
    const int key = buttonFlg;
    buttonFlg = 0;
    if (animStat == STEP_DELAY) {
        if (++delayCnt < HAND_OVER_WAIT) return;
        gimicClearFlg = 1;
        animStat = STEP_END;
        animFlg = 0;
        return;
    }
    if (animStat != STEP_TAIKI) return;
    // Checked before the key: a tap taken on the fifth matching frame is lost, while one on the
    // fourth still turns a wheel and cancels the match.
    if (isClear && ++delayCnt >= DELAY_TIMING) return succeed();
    if (key >= 1 && key <= buttonMax()) turn(key);
}

void KakudaiWheelLock::turn(int wheel) {
    isClear = false;
    delayCnt = 0;
    int& pos = BUTTON_STAT_ARR[static_cast<size_t>(wheel)];
    // With passwordMax 9, position 3 becomes 4 and 9 becomes 1; 0 is not reached.
    pos = pos >= row.passwordMax ? 1 : pos + 1;
    if (game) game->soundMaster->playSE(row.tapSound);
    compare();
}

void KakudaiWheelLock::compare() {
    bool match = true;
    for (int i = 1; i <= buttonMax(); ++i) {
        if (auto* digit = dynamic_cast<rt::Clip*>(childByName(number(i)))) digit->showFrame(position(i));
        // The loop runs on after a mismatch because every digit still has to be drawn.
        match = match && position(i) == row.answer[static_cast<size_t>(i - 1)];
    }
    if (!match) return;
    isClear = true;
    delayCnt = 0;
}

void KakudaiWheelLock::succeed() {
    isClear = false;
    delayCnt = 0;
    if (game) game->soundMaster->playSE(row.successSound);
    if (row.result == WheelLockRow::Result::Clear) {
        clearDentatuFlg = 1;
        // STEP_END makes play_loop ignore later taps, so the success cannot repeat.
        animStat = STEP_END;
        return;
    }
    animStat = STEP_DELAY;
    animFlg = 1;
    talkBokuSet(1, 2);
}
