#include "pop/BasePop.h"

#include "Main.h"
#include "lib/Tutility.h"
#include "system/MyClickManager.h"

BasePop::BasePop() : main(Main::getInstance()) {
    setVisible(false);
    onCue([this](const std::string& cue) {
        if (cue == "frameEnd") frameEnd();
    });
}

BasePop::~BasePop() = default;

void BasePop::openCommon() {
    playFrom("POP_OPEN");
    stat = 1;
    setVisible(true);
    setPosition({0, 0});
    popAnimStat = STEP_FADE_IN;
    setOpenerEnabled(false);
}

void BasePop::closeCommon() {
    popAnimStat = STEP_FADE_OUT;
    playFrom("POP_CLOSE");
    setOpenerEnabled(false);
}

void BasePop::setCallBackFunction(std::function<void()> f) {
    callBackFunction = std::move(f);
}

void BasePop::openEnd() {
    setOpenerEnabled(true);
}

void BasePop::frameEnd() {
    stop();
    setVisible(false);
    setX(OFF_STAGE_X);
    stat = 0;
    if (callBackFunction) callBackFunction();
    popAnimStat = STEP_END;
    setOpenerEnabled(true);
}

void BasePop::setGameSceneOpenBtn(rt::Node* btn) {
    gameSceneOpenBtn = btn ? btn->handle() : rt::Handle{};
}

void BasePop::_remove() {
    dialogMC = {};
    openEndFunction = nullptr;
    gameSceneOpenBtn = {};
    if (main && main->myClickManager) main->myClickManager->removeEventListenerAll(*this);
    main = nullptr;
    removeChildren();
}

bool BasePop::isOpenAnimEnd() const {
    return currentFrame() == frameOfLabel("POP_ANIM_END");
}

void BasePop::setOpenerEnabled(bool enabled) {
    if (auto btn = gameSceneOpenBtn.lock()) Tutility::toEnabled(*btn, enabled);
}
