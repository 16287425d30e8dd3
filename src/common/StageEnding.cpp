#include "common/StageEnding.h"

#include "GameContext.h"
#include "Tables.h"
#include "common/GameStep.h"
#include "jp/tarnwillow/MyTenjin.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StageRules.h"
#include "lib/Tutility.h"
#include "pop/CharSelectPop.h"
#include "pop/ResultPop.h"
#include "stage/STAGE_BASE.h"
#include "system/Ad.h"
#include "system/VideoRewardBase.h"

#include <utility>

namespace {

constexpr double OUT_OF_VIEW_X = 2000;      // the sheet, once lifted
constexpr double FADE_STEP = 0.05;          // opacity per frame of the closing fade
constexpr int AFTER_LIFT_MILLI = 10;        // the lift after the after-story video, in thousandths a frame
constexpr int MUSIC_CHANGE_HUNDREDTHS = 50; // the lift's opacity at which the after-story music starts

} // namespace

StageEnding::StageEnding(Owner& o, Def d) : owner(o), def(std::move(d)) {}

void StageEnding::fadeStart() {
    owner.changeStageStat(GameStep::STEP_END);
    fadeFlg = 1;
    delayCnt = 0;
    if (auto sheet = def.fadeMC.lock()) {
        sheet->setPosition({0, 0});
        sheet->setAlpha(0);
        sheet->setVisible(true);
    }
}

bool StageEnding::fadeLoop() {
    switch (fadeFlg) {
    case 1:
        return waitFrame();
    case 2:
        return darkenFrame();
    case 3:
        if (++fadeCnt < def.fps / 2) return true;
        fadeOver();
        return true;
    default:
        return fadeLift();
    }
}

// The closing dialogue's figures leave for 1.5 s; HOTARU's after-story keeps its clip running.
bool StageEnding::waitFrame() {
    auto stage = def.stageMC.as<STAGE_BASE>();
    if (stage) stage->section2_Exit();
    if (stage && hotaruAfter()) stage->play_loop();
    if (++delayCnt >= def.fps * 3 / 2) {
        delayCnt = 0;
        fadeFlg = 2;
    }
    return true;
}

// The sheet darkens; after the after-story the result opens at once, there is no second offer.
bool StageEnding::darkenFrame() {
    auto stage = def.stageMC.as<STAGE_BASE>();
    if (stage && hotaruAfter()) stage->play_loop();
    Tutility::addAlpha(def.fadeMC, FADE_STEP);
    if (auto sheet = def.fadeMC.lock(); sheet && sheet->alpha() < 1) return false;
    fadeCnt = 0;
    if (owner.getOldStageStat() != GameStep::STEP_SCENARIO_3) {
        fadeFlg = 3;
        return false;
    }
    if (!def.checkAfterFlg) game().soundMaster->stopSEAll();
    resultOpen();
    fadeFlg = 0;
    return false;
}

bool StageEnding::hotaruAfter() const {
    return StageRules::of(def.stageTag).stepsInAfterStoryFade &&
           owner.getOldStageStat() == GameStep::STEP_SCENARIO_3;
}

// The hold after the closing dialogue is over: the after-story offer, or the result at once.
void StageEnding::fadeOver() {
    fadeCnt = 0;
    fadeFlg = 0;
    game().soundMaster->stopSEAll();
    auto doga = def.dogaPop.as<DogaPop>();
    if (def.useDogaFlg <= 0 || !doga) {
        resultOpen();
        return;
    }
    if (auto result = def.resultPop.as<ResultPop>()) result->logTxtSet(owner.getLogTxt());
    doga->popOpen(
        def.videoCallBack,
        [resultPop = def.resultPop](const std::string& scene) {
            if (auto result = resultPop.as<ResultPop>()) result->popOpen(scene);
        },
        def.stageTag);
}

// The sheet lifts by 0.01 a frame, counted in the node's exact thousandths, so each hundredth (and
// the music change at 50) is met on exactly one frame; the first line waits for the lift's end.
bool StageEnding::fadeLift() {
    auto sheet = def.fadeMC.lock();
    if (!sheet) {
        fadeFlg = 0;
        return false;
    }
    const int milli = sheet->alphaMilli();
    SoundMaster& sound = *game().soundMaster;
    if (milli == 1000) sound.stopFadeBGM(800);
    if (milli / 10 == MUSIC_CHANGE_HUNDREDTHS && milli % 10 == 0)
        sound.playFadeBGM("BGM_SOTO_" + std::to_string(def.stageEndBgmNo), 1000);
    if (milli - AFTER_LIFT_MILLI >= 0) {
        sheet->setAlpha((milli - AFTER_LIFT_MILLI) / 1000.0);
        return false;
    }
    sheet->setVisible(false);
    sheet->setX(OUT_OF_VIEW_X);
    sheet->setAlpha(1);
    fadeFlg = 0;
    Tutility::setShown(def.kaiwaWindowMC, true);
    return false;
}

void StageEnding::resultLoop() {
    if (auto result = def.resultPop.as<ResultPop>()) result->play_loop();
}

void StageEnding::resultOpen() {
    auto result = def.resultPop.as<ResultPop>();
    if (!result) return;
    result->popOpen();
    result->logTxtSet(owner.getLogTxt());
}

// A watched video opens the after-story for good and plays it at once, under a lifting sheet.
void StageEnding::dogaCallBack(const std::string& result) {
    auto doga = def.dogaPop.as<DogaPop>();
    if (!doga) return;
    doga->changeAdBtnEnabled(true);
    if (result == VideoRewardBase::VIDEO_FAILED) doga->openNoAdPop();
    if (result != VideoRewardBase::VIDEO_FINISHED) return;
    GameContext& m = game();
    doga->changeAdBtnEnabled(false);
    m.pro->setDogaScenarioKaihoFlg(def.selectNo);
    m._tables->checkAddStat();
    doga->closeCommon();
    owner.setScenario(3);
    if (auto chars = def.charSelectPop.as<CharSelectPop>()) chars->setAfterFWaku();
    owner.hideMenuBtn();
    Tutility::setShown(def.kaiwaWindowMC, false);
    Tutility::setShown(def.headerMC, false);
    fadeFlg = 4;
    m.pro->stageClearFlg = 0;
    if (m.ad_fotter) m.ad_fotter->_stop();
    if (m.myTenjin) m.myTenjin->sendEvent("after_" + std::to_string(def.selectNo));
}
