#pragma once
// How a main stage ends in the game scene: the closing fade over `_fadeMC` after the closing
// dialogue or the after-story (`fadeFlg` 1 to 4), the after-story offer (`DogaPop`) and what its
// rewarded video's result does, the lift of the sheet once the video is watched with its music
// change, and the result view (`ResultPop`) with the stage log.
//
// The game scene makes one in `_start` once its stage clip exists, owns it until `_delete`, starts
// it when the closing dialogue or the after-story ends, and steps it at point 4 of its frame step
// and in STEP_END. The clips belong to the scene's tree; the owner outlives it. Glossary: doga
// after-story video, kaiho open, fotter footer.
#include "GameContext.h"
#include "pop/DogaPop.h"
#include "runtime/Handle.h"

#include <string>

class StageEnding {
public:
    // What the ending asks of the scene.
    class Owner {
    public:
        virtual int getOldStageStat() const = 0; // at the end: the dialogue step that has just ended
        virtual void changeStageStat(int stat) = 0;
        virtual void setScenario(int no) = 0; // the after-story, once its video is watched
        virtual void hideMenuBtn() = 0;       // the after-story has no menu button
        virtual const std::string& getLogTxt() const = 0;

    protected:
        ~Owner() = default;
    };

    struct Def {
        GameRef game;
        int selectNo = 0;
        std::string stageTag;
        int useDogaFlg = 0;         // above 0: the after-story is offered after the closing dialogue
        int stageEndBgmNo = 0;      // the after-story's music "BGM_SOTO_" + number
        bool checkAfterFlg = false; // the after-story replay
        int fps = 24;
        rt::Handle fadeMC;        // the sheet of the closing fade
        rt::Handle kaiwaWindowMC; // the dialogue window, shown when the lift ends
        rt::Handle headerMC;      // the item bar
        rt::Handle stageMC;       // the stage clip
        rt::Handle resultPop, dogaPop, charSelectPop;
        DogaPop::VideoCallback videoCallBack; // handed to the after-story pop-up
    };

    StageEnding(Owner& owner, Def def);

    void fadeStart(); // the step becomes STEP_END and the sheet is shown clear
    bool fading() const { return fadeFlg > 0; }
    bool fadeLoop();                              // point 4 of the frame step; false: the frame step ends
    void resultLoop();                            // every frame of STEP_END
    void dogaCallBack(const std::string& result); // the after-story video's result

private:
    bool waitFrame();   // state 1
    bool darkenFrame(); // state 2
    bool hotaruAfter() const;
    void fadeOver();
    bool fadeLift();
    void resultOpen();

    Owner& owner;
    GameContext& game() const { return *def.game; } // throws once the game is gone

    const Def def;
    int fadeFlg = 0; // 0 none, 1 waiting, 2 darkening, 3 holding, 4 lifting after the video
    int delayCnt = 0;
    int fadeCnt = 0;
};
