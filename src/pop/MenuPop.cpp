#include "pop/MenuPop.h"

#include "ButtonManager.h"
#include "GameContext.h"
#include "lib/SoundMaster.h"
#include "system/SceneController.h"

rt::Contract MenuPop::contract() {
    rt::Contract c;
    c.children = {{"_dialogMC/_selectBtn", rt::ChildKind::Symbol}};
    c.sounds = {"SE_TAP"};
    return c;
}

// The button plays "SE_TAP" itself as it leaves, so the press sound is off.
void MenuPop::init() {
    game->buttonManager->changeSoundEfect(bindPress("_selectBtn", BTN_SELECT), "");
}

void MenuPop::popOpen() {
    openCommon();
    buttonFlg = 0;
}

bool MenuPop::play_loop() {
    if (stat == 0) return false;
    const int flg = takePress();
    if (popAnimStat != STEP_END) return true;
    if (flg == BTN_SELECT) {
        game->soundMaster->playSE("SE_TAP");
        game->sceneController->toScene("SelectScene");
    }
    return false;
}
