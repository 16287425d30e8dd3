#pragma once
// The game scene's black fade between steps (`kuroFadeFlg`): the black sheet `_kuroFadeMC` darkens
// by 0.05 a frame, holds, and lifts by 0.1 a frame. At full black the scene changes what lies
// beneath. How long the black holds depends on the step: 36 frames into the puzzle, whose first
// talk "talk_1_1" starts as the black lifts, or 60 frames into the closing dialogue. A second
// tutorial sheet on show fades out with the darkening.
//
// The game scene makes one in `_start` once its layout is taken, owns it until `_delete`, starts it
// from its dialogue's block ends and steps it at point 8 of its frame step. The clips belong to the
// scene's tree; the owner outlives the fade. (kuro black.)
#include "runtime/Handle.h"

#include <string>

class BlackFade {
public:
    // What the fade asks of the scene.
    class Owner {
    public:
        virtual int getStageStat() const = 0;
        virtual void setTalk(const std::string& tag) = 0;
        virtual void kuroFadeFull() = 0;       // full black: the scene changes what lies beneath
        virtual bool manual2Shown() const = 0; // the second tutorial sheet is on show

    protected:
        ~Owner() = default;
    };

    struct Def {
        rt::Handle kuroFadeMC; // the black sheet
        rt::Handle manual2MC;  // the second tutorial sheet
        int fps = 24;
    };

    BlackFade(Owner& owner, Def def);

    void kuroFadeStart(); // the sheet shown clear, darkening from the next frame
    bool fading() const { return kuroFadeFlg > 0; }
    void kuroFadeLoop(); // point 8 of the frame step, which ends after it

private:
    void darkenFrame();
    void holdFrame();
    void liftFrame();

    Owner& owner;
    const Def def;
    int kuroFadeFlg = 0; // 0 none, 1 darkening, 2 holding, 3 lifting
    int kuroFadeCnt = 0;
};
