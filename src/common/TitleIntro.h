#pragma once
// The game scene's title intro (`headerStatFlg` 0 to 3): after a second the title card `_titleMC`
// fades in over its backdrop `_headerFadeMC` and the stage's ambient sound starts; 3.5 s after the
// start the music changes and the card glides to its resting place while card and backdrop fade
// out; then the scene's first dialogue starts and, outside a replay, the footer banner. On the way
// it prepares the character pop-up for the scene. It also writes the title texts.
//
// The game scene makes one in `_start` once its layout and pop-ups are taken, owns it until
// `_delete`, and steps it at point 3 of its frame step and, while the card moves, in STEP_HEADER.
// The clips belong to the scene's tree; the owner outlives the intro. (header the title card's
// intro, after the after-story.)
#include "GameContext.h"
#include "pop/CharSelectPop.h"
#include "runtime/Handle.h"

#include <string>

class TitleIntro {
public:
    // What the intro asks of the scene.
    class Owner {
    public:
        virtual void titleIntroEnded() = 0; // the card rests: the first dialogue starts

    protected:
        ~Owner() = default;
    };

    struct Def {
        GameRef game;
        std::string stageTag; // HANABI and YOYO have their own music
        int stageSeNo = 0;    // the ambient sound "SE_STAGE_" + number; 0 none
        int stageEndBgmNo = 0;
        bool checkAfterFlg = false; // the after-story replay: no ambient sound, the after-story's music
        int fps = 24;
        double saHeight = 0;                      // the titles move up by it
        rt::Handle titleMC;                       // the title card
        rt::Handle miniTitleMC;                   // the small title, shown for the whole stage
        rt::Handle headerFadeMC;                  // the card's backdrop
        rt::Handle charSelectPop;                 // the character pop-up
        CharSelectPop::PickCallback pickCallBack; // handed to the character pop-up
    };

    // Moves the titles up and makes them non-interactive; the card starts low and clear, the
    // backdrop is shown.
    TitleIntro(Owner& owner, Def def);

    bool headerLoop(); // point 3 of the frame step; false: the frame step ends
    bool headerMoving() const { return headerMoveFlg; }
    void headerMoveLoop(); // one frame of the card's move
    void writeTitleTexts(int selectNo, const std::string& stageName);

private:
    bool waitFrame();   // state 0
    bool fadeInFrame(); // state 1
    bool holdFrame();   // state 2
    void nextState();
    void headerMoveStart();
    void headerEnd();
    void startFooter();

    Owner& owner;
    GameContext& game() const { return *def.game; } // throws once the game is gone

    const Def def;
    int headerStatFlg = 0;
    int headerStatDelayCnt = 0; // frames in the state, reset at every change
    double headerStandardY = 0; // the card's resting y
    static constexpr double headerMoveSpeed = 0.8;
    bool headerMoveFlg = false;
    double headerStartY = 0, headerEndY = 0; // the move, in the title's parent
    double headerMoveRest = 0, headerMoveAll = 0;
};
