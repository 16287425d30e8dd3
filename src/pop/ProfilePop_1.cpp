/*
 * Lays the character's stories out as rows and turns a release on one of them into a confirm
 * request. `drawn` stores the first row's y and the backing's height, from which `popOpen` places
 * the rows and stretches the backing before it starts the scroller. The release handler only
 * records the point and a flag; `play_loop` tests that point against the rows in use, after the
 * scroller's step.
 */
#include "pop/ProfilePop_1.h"

#include "lib/MyClickManager.h"
#include "mc/CharStageMC.h"
#include "pop/ConfirmPop.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace {
std::string rowName(int no) {
    return "_containerMC/_stage" + std::to_string(no) + "Btn";
}
} // namespace

rt::Contract ProfilePop_1::contract() {
    rt::Contract c = ProfileBasePop::contract();
    c.children.push_back({"_dialogMC/_containerMC/_dummyHaikeiMC", rt::ChildKind::Any});
    for (int no = 1; no <= ROW_MAX; ++no)
        c.children.push_back({"_dialogMC/" + rowName(no), rt::ChildKind::Symbol});
    return c;
}

CharStageMC& ProfilePop_1::row(int no) const {
    return dynamic_cast<CharStageMC&>(part(rowName(no).c_str()));
}

void ProfilePop_1::drawn() {
    PopClass::drawn();
    firstRowY = row(1).y();
    // Kept at 1 or more because `popOpen` divides by it.
    haikeiHeight = std::max(1.0, part("_containerMC/_dummyHaikeiMC").height());
    if (!game) return; // drawn without a game (lint)
    bindClose();
    game->myClickManager->addEventListenerUP(
        part(""), rt::whileAlive(*this, [](ProfilePop_1& pop, const rt::PointerEvent& e) {
            pop.touchFlg = 1;
            pop.touchPos = e.stagePoint;
        }));
}

void ProfilePop_1::popOpen(int no) {
    ProfileBasePop::popOpen(no);
    touchFlg = 0;
    // All nine rows are reset, not just those about to be filled, because the pop-up is reused and
    // a shorter list would otherwise still show rows of the character before.
    for (int r = 1; r <= ROW_MAX; ++r) {
        row(r).setNoStage();
        row(r).setY(firstRowY);
    }
    const auto list = entries(*game, no);
    if (static_cast<int>(list.size()) > ROW_MAX)
        std::cerr << "profile: character " << no << " has " << list.size() << " stories; the list shows "
                  << ROW_MAX << '\n';
    stageNum = std::min<int>(static_cast<int>(list.size()), ROW_MAX);
    rt::Node& haikei = part("_containerMC/_dummyHaikeiMC");
    for (int n = 1; n <= stageNum; ++n) {
        CharStageMC& r = row(n);
        const Entry& e = list[n - 1];
        if (e.kind == Entry::Add)
            r.setAddStage(e.no);
        else if (e.kind == Entry::Main)
            r.setMainStage(e.no);
        else
            r.setAfterStage(e.no);
        const double y = firstRowY + SUKIMA_HEIGHT * (n - 1);
        r.setY(y);
        // Each pass overwrites the scale, so the last row decides it. With the first row at y 0,
        // three rows end at y 224; the backing must reach 224 + 68 = 292, which is a scale of 2
        // for a drawn height of 146.
        haikei.setScaleY((y + HAIKEI_BELOW) / haikeiHeight);
    }
    startScroll();
}

bool ProfilePop_1::play_loop() {
    if (stat == 0) return false;
    if (popAnimStat != STEP_TAIKI) return true;
    runScroll();
    if (std::exchange(touchFlg, 0) == 1)
        for (int n = 1; n <= stageNum; ++n) {
            if (!row(n).myhitTest(touchPos)) continue;
            if (confirmCallBack)
                confirmCallBack(row(n).getStageNo(),
                                row(n).checkAdd() ? ConfirmPop::MODE_ADD : ConfirmPop::MODE_NORMAL);
            // Returning here skips `closePressed`, so a close press of the same frame stays
            // pending until the next one.
            return true;
        }
    closePressed();
    return true;
}

void ProfilePop_1::_remove() {
    if (!game) return;
    confirmCallBack = nullptr;
    for (int r = 1; r <= ROW_MAX; ++r)
        row(r)._remove();
    ProfileBasePop::_remove();
}
