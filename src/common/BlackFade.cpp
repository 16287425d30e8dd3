/*
 * Steps the black sheet through its phases, one `kuroFadeLoop` call a frame. The owner is told
 * once at full black, and its stage status then decides when the hold may end. Call the loop only
 * while `fading()` is true, since a flag of 0 also lands in `liftFrame`.
 */
#include "common/BlackFade.h"

#include "Tables.h"
#include "common/GameStep.h"
#include "lib/Tutility.h"
#include "runtime/Node.h"

#include <utility>

namespace {

constexpr double FADE_STEP = 0.05; // opacity per frame of the darkening
constexpr double LIFT_STEP = 0.1;  // opacity per frame of the lift and of the second tutorial sheet

} // namespace

BlackFade::BlackFade(Owner& o, Def d) : owner(o), def(std::move(d)) {}

void BlackFade::kuroFadeStart() {
    if (auto sheet = def.kuroFadeMC.lock()) {
        sheet->setAlpha(0);
        sheet->setVisible(true);
    }
    kuroFadeFlg = 1;
}

void BlackFade::kuroFadeLoop() {
    switch (kuroFadeFlg) {
    case 1:
        darkenFrame();
        return;
    case 2:
        holdFrame();
        return;
    default:
        liftFrame();
    }
}

void BlackFade::darkenFrame() {
    Tutility::addAlpha(def.kuroFadeMC, FADE_STEP);
    if (owner.manual2Shown()) Tutility::addAlpha(def.manual2MC, -LIFT_STEP);
    // A sheet that is gone counts as fully dark, so the owner still gets its call.
    if (auto sheet = def.kuroFadeMC.lock(); sheet && sheet->alpha() < 1) return;
    owner.kuroFadeFull();
    kuroFadeFlg = 2;
    kuroFadeCnt = 0;
}

void BlackFade::holdFrame() {
    ++kuroFadeCnt;
    const int stat = owner.getStageStat();
    // Multiplied before divided: 24 * 3 / 2 is 36, whereas 3 / 2 alone would round to 1. In a step
    // named by neither branch the black stays.
    if (stat == GameStep::STEP_NAZOTOKI && kuroFadeCnt >= def.fps * 3 / 2) {
        kuroFadeFlg = 3;
        owner.setTalk(std::string(Tables::TAG_TALK) + "1_1");
    } else if (stat == GameStep::STEP_SCENARIO_2 && kuroFadeCnt >= def.fps * 5 / 2) {
        kuroFadeFlg = 3;
    }
}

void BlackFade::liftFrame() {
    auto sheet = def.kuroFadeMC.lock();
    Tutility::addAlpha(def.kuroFadeMC, -LIFT_STEP);
    if (sheet && sheet->alpha() > 0) return;
    if (sheet) {
        sheet->setVisible(false);
        sheet->setAlpha(1);
    }
    kuroFadeFlg = 0;
}
