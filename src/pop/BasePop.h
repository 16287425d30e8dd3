#pragma once
// The base of every overlay dialog: an open and a close animation on the pop-up's own timeline, found
// by the labels "POP_OPEN", "POP_ANIM_END" and "POP_CLOSE", an open flag and an animation state the
// owner reads, a callback run once per closing, and an optional opener button whose touches are off
// while the pop-up animates. Pop-ups are drawn from symbols that extend "BasePop": frame 1 (stop)
// closed, 2..10 opening (stop on 10), 11..17 closing (cue "frameEnd" on 17).
//
// There is no pop-up manager: the owner (a scene or another pop-up) holds the pop-up, calls its
// subclass's `play_loop` every frame while it is open and calls `_remove` when it is removed itself.
// Pop-up classes derive through `PopClass`, which draws and registers them.
#include "GameContext.h"
#include "runtime/Clip.h"
#include "runtime/Contract.h"
#include "runtime/Handle.h"

#include <functional>
#include <string>

class BasePop : public rt::Clip {
public:
    // Animation states (`popAnimStat`); subclasses number their own from 5 on.
    static constexpr int STEP_END = 0;       // idle: open and ready, or closed
    static constexpr int STEP_FADE_IN = 1;   // open animation running
    static constexpr int STEP_ANIM = 2;      // an animation of the subclass's own
    static constexpr int STEP_BTN_DELAY = 3; // waiting before the buttons appear
    static constexpr int STEP_FADE_OUT = 4;  // close animation running

    static constexpr double OFF_STAGE_X = 2000; // where a closed pop-up is parked
    static constexpr double PRESS_SCALE = 0.9;  // of the family's buttons while pressed

    // Takes the game from the registry context and hides the pop-up; the subclass's factory draws it.
    explicit BasePop(const std::any& context);
    ~BasePop() override;
    const char* kind() const override { return "BasePop"; }

    virtual void openCommon();
    virtual void closeCommon();
    virtual void setCallBackFunction(std::function<void()> f); // kept for later openings
    virtual void openEnd();
    virtual void frameEnd();                         // on the last frame of the close animation
    virtual void setGameSceneOpenBtn(rt::Node* btn); // null: none
    virtual void _remove();
    virtual int getStat() const { return stat; }
    virtual int getAnimStat() const { return popAnimStat; }
    // An ad slot lies in the pop-up's own frame (the result view's rectangle): the pop-up does not
    // cover the desktop's web views, though a pop-up it opens over itself does.
    virtual bool showsAdSlot() const { return false; }

    // The family's timeline added to a pop-up class's own contract: 17 frames with the labels
    // "POP_OPEN", "POP_ANIM_END" and "POP_CLOSE", unless the class names frames of its own.
    static rt::Contract withTimeline(rt::Contract own);

protected:
    // Takes `_dialogMC` once the symbol is drawn.
    void takeDialog();

    // A drawn child below `_dialogMC`, by '/' path ("" is the dialog); throws when missing.
    rt::Node& part(const char* path) const;

    // Binds the button at `path` under `_dialogMC` with the family's press scale 0.9: its press and
    // release records `flg` in `buttonFlg` for the frame step. Returns the button.
    rt::Node& bindPress(const char* path, int flg);
    // The same with an action of the pop-up's class, run at once while the pop-up lives.
    template <class Pop> rt::Node& bindPress(const char* path, void (Pop::*action)()) {
        return bindAction(path, [action](BasePop& pop) { (static_cast<Pop&>(pop).*action)(); });
    }

    // Whether the timeline has reached the frame labelled "POP_ANIM_END" (the open animation is over).
    bool isOpenAnimEnd() const;
    // The head of a frame step: takes the pending press and clears it, and once the opening has
    // reached "POP_ANIM_END" makes the pop-up idle (`STEP_END`) with its opener touchable again.
    int takePress();

    GameRef game;
    int stat = 0;        // 0 closed, 1 open (from openCommon until frameEnd)
    int buttonFlg = 0;   // a press not yet handled; values are the subclass's
    int touchFlg = 0;    // a touch on list content not yet handled
    int btnDelayCnt = 0; // frames of the wait before buttons appear
    std::function<void()> callBackFunction;
    rt::Handle dialogMC; // the content, the subclass's `_dialogMC`
    int popAnimStat = STEP_END;
    std::function<void()> openEndFunction; // a subclass's hook for the end of its open animation
    rt::Handle gameSceneOpenBtn;           // the scene button that opens this pop-up

private:
    rt::Node& bindAction(const char* path, std::function<void(BasePop&)> action);
    void setOpenerEnabled(bool enabled);
};
