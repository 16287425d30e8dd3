#include "TitleScene.h"

#include "GameContext.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "system/AdManager.h"
#include "system/SceneController.h"

TitleScene::TitleScene(GameContext& game) : SceneClip(game, "TitleScene") {}

void TitleScene::_start() {
    GameContext& app = game();
    app._tables->loadStageData();
    app._tables->loadAddStageData();
    app._tables->loadCharData();
    app.pro->setCheckAfterFlg(false);
    if (app.adManager->zengamenCnt == 0) app.adManager->_start_jishaZengamen();
    // The banners load here, to be ready once a scene starts them; the footer shows from the title on.
    if (app.ad_fotter) app.ad_fotter->_reload_sec_over();
    if (app.ad_rectan_600) app.ad_rectan_600->_reload_sec_over();
    app.adManager->showFotter();
    bindButton(*childByName("_startBtn"), START_BTN);
    startLoop();
}

void TitleScene::play_loop() {
    if (takeButton() != START_BTN) return;
    GameContext& app = game();
    if (app.pro->getTutorialFlg()) {
        app.pro->setSelectStageNo(1);
        app.sceneController->toScene("GameScene");
        return;
    }
    app.sceneController->toScene("SelectScene");
}

void TitleScene::_remove() {
    game().adManager->_adStopAll();
    SceneClip::_remove();
}

void TitleScene::_taiki() {
    game().adManager->_adStopAll();
    game().soundMaster->stopBGM();
    SceneClip::_taiki();
}
