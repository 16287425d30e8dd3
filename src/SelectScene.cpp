#include "SelectScene.h"

#include "GameContext.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "runtime/TextField.h"
#include "system/AdManager.h"
#include "system/SceneController.h"

#include <cstdio>

namespace {

constexpr int COLUMNS = 4;
constexpr double LEFT = 92, TOP = 192, STEP_X = 152, STEP_Y = 92; // centres of the button grid, points
constexpr double LOCKED_ALPHA = 0.4;

std::string twoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

} // namespace

SelectScene::SelectScene(GameContext& game) : SceneClip(game, "SelectScene") {}

// Stages opened or solved since the last visit count as shown once they are listed here.
void SelectScene::_start() {
    GameContext& app = game();
    app.pro->setCheckAfterFlg(false);
    for (int stageNo = 1; stageNo <= app._tables->getStageNum(); ++stageNo) {
        const int state = app.pro->getStageStatFlg(stageNo);
        if (state == Tables::STEP_KAIHO_TAIKI || state == Tables::STEP_CLEAR_TAIKI)
            app.pro->changeStageStat(stageNo, state + 1);
        addStageButton(stageNo);
    }
    startLoop();
    app.adManager->interAdMC->setHouchiOn(true);
    app.adManager->interAdMC->setChudanFukkiOn(true);
}

void SelectScene::addStageButton(int stageNo) {
    GameContext& app = game();
    auto button = app.library().create("SelectStageBtn", app.registryContext());
    button->setName("_stage" + std::to_string(stageNo));
    const int i = stageNo - 1;
    button->setPosition({LEFT + (i % COLUMNS) * STEP_X, TOP + (i / COLUMNS) * STEP_Y});
    if (auto* label = button->childAs<rt::TextField>("_nameTxt"))
        label->setText(twoDigits(stageNo) + "\n" + app._tables->getStageName(stageNo));
    if (app.pro->getStageStatFlg(stageNo) >= Tables::STEP_TAIKI) {
        bindButton(*button, stageNo);
    } else {
        Tutility::toEnabled(*button, false);
        button->setAlpha(LOCKED_ALPHA);
    }
    addChild(std::move(button));
}

void SelectScene::play_loop() {
    GameContext& app = game();
    if (const int stageNo = takeButton(); stageNo > 0) {
        app.pro->setSelectStageNo(stageNo);
        app.sceneController->toScene("GameScene");
        return;
    }
    app.pro->_loop();
}

void SelectScene::_taiki() {
    game().adManager->_adStopAll();
    game().soundMaster->stopFadeBGM();
    SceneClip::_taiki();
}

void SelectScene::_fukki() {
    SceneClip::_fukki();
    game().soundMaster->playBGM("BGM_SCENARIO");
}
