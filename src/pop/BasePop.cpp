/*
 * Runs the open and close cycle that pop-ups share. Opening plays the timeline and turns the
 * opener's touches off; closing plays on to the "frameEnd" cue, which hides the pop-up, parks it
 * and runs the stored callback. Button handlers leave a number or run an action, and `takePress`
 * collects the number for a subclass's frame step.
 */
#include "pop/BasePop.h"

#include "ButtonManager.h"
#include "GameContext.h"
#include "lib/DrawnPath.h"
#include "lib/MyClickManager.h"
#include "lib/Tutility.h"

#include <utility>

BasePop::BasePop(const std::any& context) : game(context) {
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
    // `frameEnd` parks the pop-up at x 2000, so each opening has to bring it back.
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
    // The callback already reads `stat` 0, but the animation state and the opener are reset after
    // it returns.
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
    if (game && game->buttonManager) game->buttonManager->removeEventListenerAll(*this);
    if (game && game->myClickManager) game->myClickManager->removeEventListenerAll(*this);
    // The listeners above are removed through `game`, so it is dropped after them.
    game = GameRef();
    removeChildren();
}

rt::Contract BasePop::withTimeline(rt::Contract own) {
    // Zero frames means the class names none; a class with its own frames keeps its labels
    // untouched.
    if (own.frames == 0) {
        own.frames = 17;
        own.labels.insert(own.labels.begin(), {"POP_OPEN", "POP_ANIM_END", "POP_CLOSE"});
    }
    return own;
}

void BasePop::takeDialog() {
    if (rt::Node* dialog = childByName("_dialogMC")) dialogMC = dialog->handle();
}

rt::Node& BasePop::part(const char* path) const {
    return DrawnPath::at(DrawnPath::at(*this, "_dialogMC"), path);
}

rt::Node& BasePop::bindPress(const char* path, int flg) {
    return bindAction(path, [flg](BasePop& pop) { pop.buttonFlg = flg; });
}

// The handler holds the pop-up's handle, so a press that comes after the pop-up is gone does nothing.
rt::Node& BasePop::bindAction(const char* path, std::function<void(BasePop&)> action) {
    rt::Node& button = part(path);
    game->buttonManager->addEventListenerDownUp(
        button,
        [self = handle(), action = std::move(action)](const rt::PointerEvent&) {
            if (auto pop = self.as<BasePop>()) action(*pop);
        },
        PRESS_SCALE);
    return button;
}

bool BasePop::isOpenAnimEnd() const {
    return currentFrame() == frameOfLabel("POP_ANIM_END");
}

int BasePop::takePress() {
    // Cleared in every state, so a press the caller ignores is lost, not kept for later.
    const int flg = std::exchange(buttonFlg, 0);
    if (popAnimStat == STEP_FADE_IN && isOpenAnimEnd()) {
        // Set before `openEnd`, so an override can choose another state and keep it.
        popAnimStat = STEP_END;
        openEnd();
    }
    return flg;
}

void BasePop::setOpenerEnabled(bool enabled) {
    if (auto btn = gameSceneOpenBtn.lock()) Tutility::toEnabled(*btn, enabled);
}
