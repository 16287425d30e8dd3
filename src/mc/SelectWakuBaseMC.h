#pragma once
// One stage frame of a selection page: the stage's photo box, its two-digit number, its name and its
// clear mark, and the frame's animations: the opening and closing of the frame itself, the unlock
// (the opened photo dissolving in over the gray one under a shine) and the clear (a shine, then a
// camera shutter, behind which the photo turns into the clear photo). The four slots of a page are
// the drawn classes `SelectWakuAnim1MC` to `SelectWakuAnim4MC`, which differ only in their timelines
// (each opens and closes three frames after the one before); this class is all their behaviour.
//
// The page (`PageMC`) owns its four frames through its drawn layout, fills them with `changeSamune`,
// runs their `play_loop` every frame and calls `_remove` when it is removed. A frame whose slot lies
// beyond the last stage is out of use: hidden, and deaf to every call. Glossary: waku frame, samune
// thumbnail, kaiho open, zyu tens, iti units.
#include "GameContext.h"
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"
#include "runtime/Handle.h"

#include <array>

namespace rt {
class Registry;
}

class SelectWakuBaseMC : public rt::Clip {
public:
    // The four drawn slot classes.
    static constexpr std::array<const char*, 4> SLOT_SYMBOLS = {"SelectWakuAnim1MC", "SelectWakuAnim2MC",
                                                                "SelectWakuAnim3MC", "SelectWakuAnim4MC"};
    static void regist(rt::Registry& registry); // all four
    static rt::Contract contract();

    explicit SelectWakuBaseMC(const std::any& context);
    const char* kind() const override { return "SelectWakuBaseMC"; }

    void changeSamune(int stageNo); // shows the stage as its state says; beyond the last: out of use
    void play_loop();               // the unlock and clear animations; nothing out of use
    void startDissolve();           // the unlock
    void startShutter();            // the clear
    void animStop();                // stops everything on the open pose
    void popOpen();                 // the frame's opening
    void popClose();                // its closing
    void _remove();

    int getIsDissolve() const { return kaihoFlg; }
    int getIsShutter() const { return clearKaihoFlg; }
    int getUseFlg() const { return useFlg; }
    int getStageNo() const { return stageNo; }

private:
    void _init(); // takes the parts of `_dialogMC`
    void showClear();
    void hideShine();
    rt::Clip* clip(const rt::Handle& h) const;

    GameRef game;
    int stageNo = 0;
    int useFlg = 1;        // 0: the slot has no stage
    int kaihoFlg = 0;      // 1 while the dissolve runs
    int clearKaihoFlg = 0; // 1 while the clear animation runs
    int shineFlg = 0;      // 1 while the clear's shine runs
    rt::Handle dialogMC, stageSamuneMC, clearMarkMC, noZyuTxt, noItiTxt, stageTitleTxt, shineMC, kaihoMaskMC,
        shutterMC;
};
