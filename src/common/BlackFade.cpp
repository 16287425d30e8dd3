#include "common/BlackFade.h"

#include "GameScene.h"
#include "Tables.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double FADE_STEP = 0.05; // opacity per frame of the darkening
constexpr double LIFT_STEP = 0.1;  // opacity per frame of the lift and of the second tutorial sheet

// Opacity in steps of 0.05 or 0.1 lands exactly on 0 and 1, since nodes keep thousandths.
void addAlpha(const rt::Handle& mc, double step) {
    if (auto n = mc.lock()) n->setAlpha(std::clamp(n->alpha() + step, 0.0, 1.0));
}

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
    addAlpha(def.kuroFadeMC, FADE_STEP);
    if (owner.manual2Shown()) addAlpha(def.manual2MC, -LIFT_STEP);
    if (auto sheet = def.kuroFadeMC.lock(); sheet && sheet->alpha() < 1) return;
    owner.kuroFadeFull();
    kuroFadeFlg = 2;
    kuroFadeCnt = 0;
}

void BlackFade::holdFrame() {
    ++kuroFadeCnt;
    const int stat = owner.getStageStat();
    if (stat == GameScene::STEP_NAZOTOKI && kuroFadeCnt >= def.fps * 3 / 2) {
        kuroFadeFlg = 3;
        owner.setTalk(std::string(Tables::TAG_TALK) + "1_1");
    } else if (stat == GameScene::STEP_SCENARIO_2 && kuroFadeCnt >= def.fps * 5 / 2) {
        kuroFadeFlg = 3;
    }
}

void BlackFade::liftFrame() {
    auto sheet = def.kuroFadeMC.lock();
    addAlpha(def.kuroFadeMC, -LIFT_STEP);
    if (sheet && sheet->alpha() > 0) return;
    if (sheet) {
        sheet->setVisible(false);
        sheet->setAlpha(1);
    }
    kuroFadeFlg = 0;
}
