#pragma once
// The game scene: plays one main stage on its drawn layout "GameScene". It shows the title card,
// types the opening dialogue, fades to black into the puzzle, runs the puzzle frame (the stage clip,
// the item view, the item bar and drags), plays the talks that the stage clip and the item view ask
// for, and after the clear fades to black into the closing dialogue, then fades out into the
// after-story offer or the result view; it also plays an after-story alone (the replay). Everything
// inside the stage is stepped from this scene's single frame step, in a fixed order; the stage clip
// and the pop-ups only raise flags and tags, which the frame step reads and resets. Input handlers
// only record a pending press or pointer event.
//
// The scene controller makes it (`GameScene` is registered with it) and calls the scene interface;
// the chosen stage's row number is in the play state before it starts. It owns its layout with the
// pop-ups drawn in it, the stage clip (made from the class "STAGE_" + tag in the class registry),
// the item view, the title intro, the black fade, the dialogue player, the scene's buttons, the
// puzzle frame and the stage's ending from `_start` to `_delete`. The stage log lives in the log and
// hint view as long as the scene.
//
// Glossary: kaiwa talk, kuro black, kyaku guest, kakudai zoom view, nazotoki puzzle, chudan pause,
// fukki return, taiki wait, gimic gimmick, obi band, sa difference, doga after-story video, gosei
// combine.
#include "common/BlackFade.h"
#include "common/GameStep.h"
#include "common/PuzzleFrame.h"
#include "common/ScenarioPlayer.h"
#include "common/StageEnding.h"
#include "common/TitleIntro.h"
#include "runtime/Geometry.h"
#include "runtime/Handle.h"
#include "runtime/PointerEvent.h"
#include "system/SceneClip.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameContext;
class CharSelectPop;
class DogaPop;
class ItemPop;
class LogHintPop;
class MenuPop;
class ResultPop;
class SceneButtons;
class STAGE_BASE;

class GameScene : public SceneClip,
                  public GameStep,
                  private ScenarioPlayer::Owner,
                  private PuzzleFrame::Owner,
                  private BlackFade::Owner,
                  private TitleIntro::Owner,
                  private StageEnding::Owner {
public:
    explicit GameScene(GameContext& game); // draws the layout and takes the vertical offset
    ~GameScene() override;
    const char* kind() const override { return "GameScene"; }

    // Scene interface.
    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;
    void _taiki() override;

    // Callbacks given to the pop-ups.
    void popCallBackFunc(const std::string& tag) override; // the stage to the puzzle, the window away
    void dogaCallBack(const std::string& result);          // the after-story video's result
    void profileCallBackfunc(int charNo);                  // a character picked in the character pop-up

    // Read back ------------------------------------------------------------------------------------
    int getStageStat() const override { return stageStat; }
    const std::string& getLogTxt() const override; // the stage log so far
    // Faults met in the stage's data or play ("stage FIXTURE, tag \"delayx\": ..."), oldest first;
    // each also goes to the standard error.
    const std::vector<std::string>& warnings() const { return warningLog; }

private:
    // Pending pointer events (`mouseFlg`).
    enum Mouse { MOUSE_NONE = 0, MOUSE_DOWN, MOUSE_UP, MOUSE_MOVE };

    // Set-up, in the order of `_start`.
    void takeLayout();
    void takePops();
    void bindPointer();
    void setUpTitle();
    void setUpManuals();
    void setUpButtons();
    void readStageData();
    bool createStage();
    void setUpEnding();

    // Frame step.
    bool stepLoop(); // point 9 by step; false: the frame step ends
    void figureFollowUps();
    void talkFollowUp();
    void buttonStep(int button);

    // Steps, and the black fade's owner.
    void changeStageStat(int stat) override;
    void kuroFadeFull() override;
    bool manual2Shown() const override;

    // The title intro's and the ending's owner.
    void titleIntroEnded() override;
    int getOldStageStat() const override { return oldStageStat; }
    void hideMenuBtn() override;

    // Dialogue, as the player's owner.
    STAGE_BASE* stageClip() const override;
    void dialogueItem(int no) override;
    void kakudaiGimicStart() override;
    void blockEnded() override;
    void warn(const std::string& what) override;
    void setScenario(int no) override;
    void setTalk(const std::string& tag) override;
    void talkEnd();

    // The puzzle's owner.
    void setTalkHitAlpha(double alpha) override;
    bool menuOrLogOpen() const override;

    // A press handler that leaves `button` pending, while the scene lives.
    std::function<void(const rt::PointerEvent&)> pressSets(int button);

    // Step and stage data.
    int stageStat = STEP_HEADER;
    int oldStageStat = STEP_HEADER;
    int selectNo = 0;
    std::string stageName;
    std::string stageTag;
    int stageSeNo = 0;
    int useDogaFlg = 0;
    int stageEndBgmNo = 0;
    int stageUseItem = 0;
    bool checkAfterFlg = false;
    int buttonFlg = NONE;
    int mouseFlg = MOUSE_NONE;
    rt::Point mousePoint, mouseOldPoint; // the last press or move; the last press
    int saHeight = 0;                    // how far the visible top lies above the layout's top

    std::unique_ptr<TitleIntro> intro;
    std::unique_ptr<BlackFade> blackFade;
    std::unique_ptr<ScenarioPlayer> player;
    std::unique_ptr<SceneButtons> buttons;
    std::unique_ptr<PuzzleFrame> puzzle;
    std::unique_ptr<StageEnding> ending;
    std::vector<std::string> warningLog;

    // Layout and the clips the scene made; the tree owns them.
    rt::Handle gameAreaMC, headerMC, titleMC, miniTitleMC, headerFadeMC, kaiwaWindowMC, fadeMC, kuroFadeMC,
        manual1MC, manual2MC, goseiManualMC, obiMC, swipeItemMC;
    rt::Handle stageMC; // the stage clip
    rt::Handle itemPop, logHintPop, menuPop, resultPop, dogaPop, charSelectPop, profilePop;
};
