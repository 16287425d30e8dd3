#include "SpecialScene.h"

#include "GameContext.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "system/SceneController.h"

SpecialScene::SpecialScene(GameContext& game) : SceneClip(game, "SpecialScene") {}

void SpecialScene::_start() {
    game()._tables->loadAddScenarioData();
    game().pro->setCheckAfterFlg(false);
    bindButton(*childByName("_backBtn"), BACK_BTN);
    startLoop();
}

void SpecialScene::play_loop() {
    GameContext& app = game();
    if (takeButton() == BACK_BTN) {
        if (app.sceneController->getTaikiScene())
            app.sceneController->toTaikiFukki();
        else
            app.sceneController->toScene("SelectScene");
        return;
    }
    app.pro->_loop();
}

void SpecialScene::_remove() {
    game().soundMaster->stopFadeBGM(BGM_FADE_MS);
    SceneClip::_remove();
}
