#include "pop/MenuPop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "lib/SoundMaster.h"
#include "system/SceneController.h"

#include <utility>

rt::Contract MenuPop::contract() {
    rt::Contract c;
    c.children = {{"_dialogMC/_selectBtn", rt::ChildKind::Symbol}};
    c.sounds = {"SE_TAP"};
    return c;
}

// The button plays "SE_TAP" itself as it leaves, so the press sound is off.
void MenuPop::init() {
    main->buttonManager->changeSoundEfect(bindPress("_selectBtn", BTN_SELECT), "");
}

void MenuPop::popOpen() {
    openCommon();
    buttonFlg = 0;
}

bool MenuPop::play_loop() {
    if (stat == 0) return false;
    const int flg = std::exchange(buttonFlg, 0);
    if (popAnimStat == STEP_FADE_IN && isOpenAnimEnd()) {
        popAnimStat = STEP_END;
        openEnd();
    }
    if (popAnimStat != STEP_END) return true;
    if (flg == BTN_SELECT) {
        main->soundMaster->playSE("SE_TAP");
        main->sceneController->toScene("SelectScene");
    }
    return false;
}
