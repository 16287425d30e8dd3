#include "TitleScene.h"

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "system/AdManager.h"
#include "system/SceneController.h"

TitleScene::TitleScene() : SceneClip("TitleScene") {}

void TitleScene::_start() {
    Main& app = main();
    app._tables->loadStageData();
    app._tables->loadAddStageData();
    app._tables->loadCharData();
    app.pro->setCheckAfterFlg(false);
    if (app.adManager->zengamenCnt == 0) app.adManager->_start_jishaZengamen();
    bindButton(*childByName("_startBtn"), START_BTN);
    startLoop();
}

void TitleScene::play_loop() {
    if (takeButton() != START_BTN) return;
    Main& app = main();
    if (app.pro->getTutorialFlg()) {
        app.pro->setSelectStageNo(1);
        app.sceneController->toScene("GameScene");
        return;
    }
    app.sceneController->toScene("SelectScene");
}

void TitleScene::_remove() {
    main().adManager->_adStopAll();
    SceneClip::_remove();
}

void TitleScene::_taiki() {
    main().adManager->_adStopAll();
    main().soundMaster->stopBGM();
    SceneClip::_taiki();
}
