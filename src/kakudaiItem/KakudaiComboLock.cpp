/*
 * Runs a combination lock from a table row: controls are tapped into positions or pressed in
 * order, and the result is compared with the row's answer. Taps on controls and the open button
 * are only recorded; play_loop takes them up once per frame and moves between waiting, turning a
 * control, and playing the success beats. A right combination reaches succeed at once, after a
 * settling time, or by the open button, depending on the row. The beats then give sounds, talk and
 * the final result flag.
 */
#include "kakudaiItem/KakudaiComboLock.h"

#include "ButtonManager.h"
#include "GameContext.h"
#include "lib/MyClickManager.h"
#include "lib/SoundMaster.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

#include <memory>
#include <string>
#include <utility>

namespace {

using Row = ComboLockRow;

constexpr double QUARTER = 90; // degrees of one position of a turning control

std::string childName(const char* prefix, int i) {
    return prefix + std::to_string(i) + "MC";
}

// Accepts null, so callers can pass the result of a lookup for an optional child directly.
void untouchable(rt::Node* node) {
    if (!node) return;
    node->setTouchEnabled(false);
    node->setTouchChildren(false);
}

std::string talkKey(Row::Talk talk) {
    return "boku_talk_" + std::to_string(talk.a) + "_" + std::to_string(talk.b);
}

} // namespace

// One slot more than the controls lets their numbers, which start at 1, index directly. The old
// positions start below `first`, so a back-and-forth control goes up on its first move. Their size
// is read from BUTTON_STAT_ARR, which must therefore be declared before them.
KakudaiComboLock::KakudaiComboLock(const std::any& context, const ComboLockRow& lockRow)
    : KakudaiBaseMC(context), row(lockRow),
      BUTTON_STAT_ARR(static_cast<size_t>(lockRow.controls) + 1, lockRow.start),
      BUTTON_OLD_STAT_ARR(BUTTON_STAT_ARR.size(), lockRow.first - 1) {
    BUTTON_STAT_ARR[0] = 0;
    kakudaiUwagakiFlg = row.parent;
}

rt::Contract KakudaiComboLock::contract(const ComboLockRow& row) {
    rt::Contract c;
    c.symbol = row.symbol;
    // Positions are shown as frames unless the controls rotate or vanish when pressed, so only
    // then is `last` a frame count. With a display prefix that count belongs to the display clips:
    // four `_number` clips with `last` 10 are each declared with 10 frames.
    const int frames = row.quarterTurns || row.move == Row::Move::PressOnce ? 0 : row.last;
    for (int i = 1; i <= row.controls; ++i) {
        c.children.push_back({childName(row.control, i), rt::ChildKind::Symbol, row.display ? 0 : frames});
        if (row.display) c.children.push_back({childName(row.display, i), rt::ChildKind::Symbol, frames});
    }
    for (const Row::Button& button : {row.open, row.reset})
        if (button.name) c.children.push_back({button.name, rt::ChildKind::Symbol});
    for (const Row::Cue& cue : row.solvedCues)
        c.children.push_back({cue.child, rt::ChildKind::Symbol, 0, {cue.label}});
    c.sounds.push_back(row.tapSound);
    if (row.wrongTalk.a > 0) c.steps.push_back(talkKey(row.wrongTalk));
    for (const Row::Beat& beat : row.success) {
        if (beat.sound) c.sounds.push_back(beat.sound);
        if (beat.talk.a > 0) c.steps.push_back(talkKey(beat.talk));
    }
    return c;
}

// The factory keeps a reference to `row`, not a copy, so the row must outlive the registry; a
// constant at namespace scope does. The view is built before init, which looks up its children by
// name.
void KakudaiComboLock::regist(rt::Registry& registry, const ComboLockRow& row, const char* file) {
    rt::Contract declared = contract(row);
    declared.source = file;
    registry.add(
        row.symbol,
        [&row](const rt::Library& library, const std::any& context) {
            auto view = std::make_shared<KakudaiComboLock>(context, row);
            library.build(*view, row.symbol, context);
            view->init();
            return view;
        },
        std::move(declared));
}

void KakudaiComboLock::init() {
    for (int i = 1; i <= row.controls; ++i) {
        if (row.display) untouchable(childByName(childName(row.display, i)));
        bindControl(i);
        show(i);
    }
    // Opening waits for play_loop, but a reset acts inside the press itself, which is why resetAll
    // checks the step on its own.
    bindButton(row.open, [](KakudaiComboLock& lock) { lock.openFlg = true; });
    bindButton(row.reset, [](KakudaiComboLock& lock) { lock.resetAll(); });
    // Cues that play stay hidden until succeed shows them; the others keep their look until then.
    for (const Row::Cue& cue : row.solvedCues)
        if (rt::Node* node = cue.play ? childByName(cue.child) : nullptr) {
            node->setVisible(false);
            untouchable(node);
        }
}

rt::Node* KakudaiComboLock::controlNode(int i) const {
    return childByName(childName(row.control, i));
}

// The whole control is one tap carrying its key.
void KakudaiComboLock::bindControl(int i) {
    rt::Node* control = controlNode(i);
    if (!control || !game) return;
    control->setTouchChildren(false);
    // Only the key is stored, so of two taps before the next play_loop the later one counts. Keys
    // start at 1, leaving 0 for no tap.
    game->myClickManager->addEventListener(*control, [self = handle()](const rt::PointerEvent& e) {
        auto lock = self.as<KakudaiComboLock>();
        if (lock && lock->game) lock->buttonFlg = lock->game->myClickManager->getKey(e);
    });
    game->myClickManager->setKey(*control, i);
}

void KakudaiComboLock::bindButton(const ComboLockRow::Button& button, void (*onPress)(KakudaiComboLock&)) {
    rt::Node* node = button.name ? childByName(button.name) : nullptr;
    if (!node || !game) return;
    game->buttonManager->addEventListenerDownUp(
        *node,
        [self = handle(), onPress](const rt::PointerEvent&) {
            if (auto lock = self.as<KakudaiComboLock>()) onPress(*lock);
        },
        button.pressedScale);
}

// The button bindings must go first, since the base drops the game through which their manager is
// reached.
void KakudaiComboLock::_remove() {
    if (game && game->buttonManager) game->buttonManager->removeEventListenerAll(*this);
    KakudaiBaseMC::_remove();
}

void KakudaiComboLock::play_loop() {
    // Both requests are cleared in every step, so a tap made during a turn or a success beat is
    // lost rather than acted on later. This override does not call runHelpers; the waits here run
    // on delayCnt instead of the base's timers.
    const int key = std::exchange(buttonFlg, 0);
    const bool opened = std::exchange(openFlg, false);
    switch (animStat) {
    case STEP_TAIKI:
        if (isClear && ++delayCnt >= row.settle) return succeed(); // a key of this frame is lost
        if (key >= 1 && key <= row.controls) tap(key);
        // The step is tested again because the tap just handled may have started a turn or solved
        // the lock.
        if (opened && animStat == STEP_TAIKI) tryOpen();
        return;
    case STEP_TURN:
        return turn();
    case STEP_DELAY:
        if (++delayCnt >= row.success[beatNo].wait) runBeat();
        return;
    default:
        return;
    }
}

void KakudaiComboLock::tap(int control) {
    if (row.move == Row::Move::PressOnce) return press(control);
    // Moving a control during the settling time withdraws the pending success; compare has to find
    // the answer again.
    isClear = false;
    delayCnt = 0;
    move(control);
    if (game) game->soundMaster->playSE(row.tapSound);
    if (row.turnFrames > 0) {
        turning = control;
        animStat = STEP_TURN;
        return;
    }
    show(control);
    compare();
}

// An attempt is as many presses as the combination has; the press after a wrong one starts anew.
void KakudaiComboLock::press(int button) {
    rt::Node* node = controlNode(button);
    if (!node || !node->visible()) return;
    if (game) game->soundMaster->playSE(row.tapSound);
    node->setVisible(false);
    PUSH_NO_ARR.push_back(button);
    // With an answer of 3 presses, a wrong order shows no reaction until the fourth press, which
    // only brings all buttons back and is not counted itself.
    if (PUSH_NO_ARR.size() > row.answer.size()) {
        PUSH_NO_ARR.clear();
        for (int i = 1; i <= row.controls; ++i)
            if (rt::Node* n = controlNode(i)) n->setVisible(true);
    } else if (PUSH_NO_ARR == row.answer) {
        succeed();
    }
}

// Wrapping goes from `last` straight to `first`. Otherwise the direction comes from the previous
// position: between 1 and 3 a control runs 1, 2, 3, 2, 1, 2, because 2 reached from 3 is below its
// old value and goes on down.
void KakudaiComboLock::move(int control) {
    int& pos = BUTTON_STAT_ARR[static_cast<size_t>(control)];
    if (row.move == Row::Move::Wrap) {
        pos = pos >= row.last ? row.first : pos + 1;
        return;
    }
    int& old = BUTTON_OLD_STAT_ARR[static_cast<size_t>(control)];
    const int before = pos;
    if (pos > old)
        pos = pos >= row.last ? row.last - 1 : pos + 1;
    else
        pos = pos <= row.first ? row.first + 1 : pos - 1;
    old = before;
}

// The turning control goes a step of its quarter each frame; at the end every control stands exact.
void KakudaiComboLock::turn() {
    // The position was already changed by move; this only catches the picture up. With 5
    // turnFrames each step is 18 degrees, and show then sets the exact angle, so rounding does not
    // add up.
    if (rt::Node* node = controlNode(turning)) node->setRotation(node->rotation() + QUARTER / row.turnFrames);
    if (++delayCnt < row.turnFrames) return;
    delayCnt = 0;
    animStat = STEP_TAIKI;
    for (int i = 1; i <= row.controls; ++i)
        show(i);
    compare();
}

void KakudaiComboLock::show(int control) {
    const char* prefix = row.display ? row.display : row.control;
    rt::Node* node = childByName(childName(prefix, control));
    if (row.quarterTurns && node)
        node->setRotation(QUARTER * position(control));
    else if (auto* clip = dynamic_cast<rt::Clip*>(node); clip && row.move != Row::Move::PressOnce)
        clip->showFrame(position(control));
}

// The answer needs an entry for each control, at index i - 1. With an open button the verdict is
// only kept for tryOpen; otherwise a settle of 0 succeeds in the same frame and a longer one is
// counted by play_loop.
void KakudaiComboLock::compare() {
    clearHanteiFlg = true;
    for (int i = 1; i <= row.controls; ++i)
        clearHanteiFlg = clearHanteiFlg && position(i) == row.answer[static_cast<size_t>(i - 1)];
    if (!clearHanteiFlg || row.open.name) return;
    if (row.settle == 0) return succeed();
    isClear = true;
    delayCnt = 0;
}

void KakudaiComboLock::tryOpen() {
    if (game) game->soundMaster->playSE(row.tapSound);
    if (clearHanteiFlg)
        succeed();
    else
        talkBokuSet(row.wrongTalk.a, row.wrongTalk.b);
}

// Ignored during a turn or once solved. The start positions are not compared, so the verdict is
// simply set to false.
void KakudaiComboLock::resetAll() {
    if (animStat != STEP_TAIKI) return;
    for (int i = 1; i <= row.controls; ++i) {
        BUTTON_STAT_ARR[static_cast<size_t>(i)] = row.start;
        show(i);
    }
    clearHanteiFlg = false;
}

void KakudaiComboLock::succeed() {
    isClear = false;
    delayCnt = 0;
    beatNo = 0;
    // A single beat ends within this call, so only a longer sequence needs the input lock.
    if (row.success.size() > 1) animFlg = 1;
    untouchable(row.reset.name ? childByName(row.reset.name) : nullptr);
    for (const Row::Cue& cue : row.solvedCues) {
        auto* clip = dynamic_cast<rt::Clip*>(childByName(cue.child));
        if (!clip) continue;
        clip->setVisible(true);
        if (cue.play)
            clip->playFrom(clip->frameOfLabel(cue.label));
        else
            clip->showFrame(cue.label);
    }
    if (row.freezeOnSolve) untouchable(this);
    runBeat();
}

// The lock of the input ends in the frame of the result.
void KakudaiComboLock::runBeat() {
    // The row must have at least one beat. beatNo now points at the next one, whose wait play_loop
    // counts: three beats run as the first at once, the second after its own wait, and the third
    // after its wait counted from the second.
    const Row::Beat& beat = row.success[beatNo++];
    delayCnt = 0;
    if (beat.sound && game) game->soundMaster->playSE(beat.sound);
    if (beat.talk.a > 0) talkBokuSet(beat.talk.a, beat.talk.b);
    if (beat.result == Row::Result::HandOver) gimicClearFlg = 1;
    if (beat.result == Row::Result::Clear) clearDentatuFlg = 1;
    if (beatNo < row.success.size()) {
        animStat = STEP_DELAY;
        return;
    }
    // play_loop does nothing in this step, so a solved lock takes no further taps.
    animStat = STEP_END;
    animFlg = 0;
}
