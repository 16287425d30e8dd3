#include "pop/CharSelectPop.h"

#include "GameContext.h"
#include "system/SceneController.h"

rt::Contract CharSelectPop::contract() {
    rt::Contract c;
    c.children = {{"_dialogMC/_closeBtn", rt::ChildKind::Symbol}};
    return c;
}

void CharSelectPop::init() {
    bindPress("_closeBtn", BTN_CLOSE);
}

void CharSelectPop::setPage() {
    pageScene = game->sceneController->getStartSceneClass();
}

bool CharSelectPop::popOpen() {
    if (stat == 1 || popAnimStat != STEP_END) return false;
    buttonFlg = 0;
    openCommon();
    return true;
}

bool CharSelectPop::play_loop() {
    if (stat == 0) return false;
    const int flg = takePress();
    if (popAnimStat == STEP_END && flg == BTN_CLOSE) closeCommon();
    return true;
}

void CharSelectPop::_remove() {
    pickCallBack = nullptr;
    BasePop::_remove();
}
