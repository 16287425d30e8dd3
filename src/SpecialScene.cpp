#include "SpecialScene.h"

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "system/SceneController.h"

SpecialScene::SpecialScene() : SceneClip("SpecialScene") {}

void SpecialScene::_start() {
    main()._tables->loadAddScenarioData();
    main().pro->setCheckAfterFlg(false);
    bindButton(*childByName("_backBtn"), BACK_BTN);
    startLoop();
}

void SpecialScene::play_loop() {
    Main& app = main();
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
    main().soundMaster->stopFadeBGM(BGM_FADE_MS);
    SceneClip::_remove();
}
