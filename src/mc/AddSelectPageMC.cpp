/*
 * Shows three consecutive stories and turns touches into a chosen one. The listeners only record
 * the event and its point; `play_loop` consumes them and does the hit tests. The story of a box
 * released inside stays in `condiStageNo` until `setCondiStageNo` overwrites it.
 */
#include "mc/AddSelectPageMC.h"

#include "lib/DrawnPath.h"
#include "lib/MyClickManager.h"
#include "lib/Pro.h"
#include "mc/AddWakuMC.h"

#include <string>
#include <utility>

namespace {
constexpr double HELD_SCALE = 0.9;

std::string wakuName(int no) {
    return "_waku" + std::to_string(no) + "MC";
}
} // namespace

AddSelectPageMC::AddSelectPageMC(const std::any& context) : game(context) {}

rt::Contract AddSelectPageMC::contract() {
    rt::Contract c;
    for (int no = 1; no <= WAKU_MAX; ++no)
        c.children.push_back({wakuName(no), rt::ChildKind::Symbol});
    return c;
}

AddWakuMC& AddSelectPageMC::waku(int no) const {
    return dynamic_cast<AddWakuMC&>(DrawnPath::at(*this, wakuName(no)));
}

void AddSelectPageMC::record(Event e, rt::Point p) {
    eventFlg = e;
    touchPos = p;
}

void AddSelectPageMC::drawn() {
    if (!game) return; // drawn without a game (lint)
    MyClickManager& clicks = *game->myClickManager;
    auto on = [this](Event e) {
        return rt::whileAlive(
            *this, [e](AddSelectPageMC& page, const rt::PointerEvent& ev) { page.record(e, ev.stagePoint); });
    };
    clicks.addEventListenerDownUp(*this, on(PRESS), on(RELEASE));
    clicks.addEventListenerMove(*this, on(MOVE));
}

void AddSelectPageMC::setPage(int no) {
    pageNo = no;
    const int addMax = game ? game->pro->ADD_MAX : 0;
    for (int i = 1; i <= WAKU_MAX; ++i) {
        // Page 2 starts at (2 - 1) * 3 + 1 = 4; with 5 stories its third box would be story 6, so
        // it is hidden and not filled.
        const int addNo = (no - 1) * WAKU_MAX + i;
        waku(i).setVisible(addNo <= addMax);
        if (addNo <= addMax) waku(i).changeWaku(addNo);
    }
}

void AddSelectPageMC::play_loop() {
    // Reading the event also clears it, so one touch is not handled again on the next step.
    const int e = std::exchange(eventFlg, NONE);
    if (e == PRESS) {
        for (int i = 1; i <= WAKU_MAX; ++i) {
            // A hidden box is skipped before the hit test, since it stands for no story.
            if (!waku(i).visible() || !waku(i).condiHitTestPoint(touchPos)) continue;
            touchFlg = 1;
            touchWakuNo = i;
            waku(i).changeBtnScale(HELD_SCALE);
            return;
        }
        return;
    }
    if (touchFlg == 0 || e == NONE) return;
    AddWakuMC& held = waku(touchWakuNo);
    const bool inside = held.condiHitTestPoint(touchPos);
    // Past this line the event is a release or a move out. Both restore the button and end the
    // hold, so sliding back in does nothing without a new press.
    if (e == MOVE && inside) return;
    held.changeBtnScale(1);
    touchFlg = 0;
    if (e == RELEASE && inside) condiStageNo = held.getStageNo();
}

void AddSelectPageMC::changeVisibleNew(int no) {
    if (no >= 1 && no <= WAKU_MAX) waku(no).changeVisibleNew();
}

void AddSelectPageMC::_remove() {
    // The boxes are looked up by name, so they must be cleaned up before the children are removed.
    if (game) game->myClickManager->removeEventListenerAll(*this);
    for (int no = 1; no <= WAKU_MAX; ++no)
        waku(no)._remove();
    removeChildren();
}
