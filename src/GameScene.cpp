#include "GameScene.h"

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "runtime/TextField.h"
#include "system/SceneController.h"

GameScene::GameScene() : SceneClip("GameScene") {}

void GameScene::_start() {
    Main& app = main();
    const int stageNo = app.pro->getStageSelectNo();
    if (auto* title = childAs<rt::TextField>("_titleTxt"))
        title->setText(std::to_string(stageNo) + " " + app._tables->getStageName(stageNo));
    bindButton(*childByName("_backBtn"), BACK_BTN);
    startLoop();
}

void GameScene::play_loop() {
    Main& app = main();
    if (takeButton() == BACK_BTN) {
        app.sceneController->toScene("SelectScene");
        return;
    }
    app.pro->_loop();
}
