#pragma once
// The game scene: plays one main stage on its drawn layout "GameScene". It shows the title card,
// types the opening dialogue, fades to black into the puzzle, plays the talks that the stage clip
// and the item view ask for, and after the clear fades to black into the closing dialogue; it also
// plays an after-story alone (the replay). Everything inside the stage is stepped from this scene's
// single frame step, in a fixed order; the stage clip and the item view only raise flags and tags,
// which the frame step reads and resets. Input handlers only record a pending press.
//
// The scene controller makes it (`GameScene` is registered with it) and calls the scene interface;
// the chosen stage's row number is in the play state before it starts. It owns its layout, the
// stage clip (made from the class "STAGE_" + tag in the class registry), the item view and the
// typewriter from `_start` to `_delete`. The stage log (every spoken line, once, with separators
// between the parts of the story) lives as long as the scene.
//
// Glossary: kaiwa talk, kuro black, kyaku guest, kakudai zoom view, nazotoki puzzle, chudan pause,
// fukki return, taiki wait, kyotyo emphasis, gimic gimmick, obi band, sa difference.
#include "Tables.h"
#include "common/TextWrite.h"
#include "runtime/Handle.h"
#include "system/SceneClip.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class ItemPop;
class ItemWakuMC;
class STAGE_BASE;

class GameScene : public SceneClip {
public:
    // Steps of the stage (`stageStat`).
    static constexpr int STEP_END = 0;        // closing sequence and result
    static constexpr int STEP_HEADER = 1;     // title intro
    static constexpr int STEP_TALK = 2;       // a talk during the puzzle, the clear dialogue
    static constexpr int STEP_SCENARIO_1 = 3; // the opening dialogue
    static constexpr int STEP_NAZOTOKI = 4;   // the puzzle
    static constexpr int STEP_SCENARIO_2 = 5; // the closing dialogue
    static constexpr int STEP_SCENARIO_3 = 6; // the after-story
    static constexpr int ITEM_MAX = 5;        // slots of the item bar

    GameScene(); // draws the layout and takes the vertical offset
    ~GameScene() override;
    const char* kind() const override { return "GameScene"; }

    // Scene interface.
    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;
    void _taiki() override;

    // Given to the item view: sends the stage to the puzzle and takes the dialogue window away.
    void popCallBackFunc(const std::string& tag);

    // Read back ------------------------------------------------------------------------------------
    int getStageStat() const { return stageStat; }
    const std::string& getLogTxt() const { return logTxt; } // the stage log so far
    // Faults met in the dialogue data ("stage FIXTURE, tag \"delayx\": ..."), oldest first; each
    // also goes to the standard error.
    const std::vector<std::string>& warnings() const { return warningLog; }

private:
    // Pending presses (`buttonFlg`).
    enum Button { NONE = 0, KAIWA_BTN, MENU_BTN, HINT_BTN, LOG_BTN, CHAR_BTN };

    // Set-up, in the order of `_start`.
    void takeLayout();
    void setUpTitle();
    void setUpWindow();
    void setUpButtons();
    void readStageData();
    bool createStage();
    void writeTitleTexts();

    // Frame step.
    bool headerLoop(); // false: the frame step ends
    void headerMoveStart();
    void headerMoveLoop();
    void headerEnd();
    bool stepLoop(); // point 9 by step; false: the frame step ends
    void figureFollowUps();
    void talkFollowUp();

    // Steps and fades.
    void changeStageStat(int stat);
    void kuroFadeStart();
    void kuroFadeLoop();
    void kuroFadeFull();

    // Dialogue.
    void setScenario(int no);
    void setTalk(const std::string& tag);
    void playBlock(const std::string& tag);
    void textAdd();
    bool runCommand(const Tables::ScenarioRow& row, const std::string& shown); // false: the block ended
    void delayStart(const std::string& tag);
    void textLoop();
    void textWriteStart();
    void nextTalk();
    void kaiwaEnd();
    void talkEnd();
    void releaseKaiwaMark();
    void pushLogTxt(const std::string& speaker, const std::string& speech);
    void pushLogSeparator(const char* separator);
    void pushAfterPlayLogText();
    void warn(const std::string& what);

    // Puzzle.
    bool nazotokiLoop(); // false: the item view animates
    void stageFlgCatch();
    void clearStart();
    void getItemMC(int no, bool withCallback = false);
    void changeItemAlpha(double alpha);

    bool isStage(std::initializer_list<const char*> tags) const;
    void showWindow(bool show);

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
    int saHeight = 0; // how far the visible top lies above the layout's top

    // Title intro.
    int headerStatFlg = 0;
    int headerStatDelayCnt = 0;
    double headerStandardY = 0;
    static constexpr double headerMoveSpeed = 0.8;
    bool headerMoveFlg = false;
    double headerStartY = 0, headerEndY = 0; // the move, in the title's parent
    double headerMoveRest = 0, headerMoveAll = 0;

    // Black fade.
    int kuroFadeFlg = 0; // 0 none, 1 darkening, 2 holding, 3 lifting
    int kuroFadeCnt = 0;

    // Dialogue.
    std::vector<Tables::ScenarioRow> scenarioDataArr;
    int scenarioIndex = 0;
    int scenarioLength = 0;
    std::string playScenarioTag;
    int textStartDelayMax = 0;
    int textStartDelayCnt = 0;
    int charChangeAfterDelayFlg = 0;
    int exitDelayFlg = 0;
    bool ngLogFlg = false;
    const std::string kyotyoColorStr = "#A41C1C";
    const std::string kaiwaEndStr = "noSpeech";
    std::unique_ptr<TextWrite> textWrite;
    std::string logTxt;
    std::vector<std::string> warningLog;

    // Puzzle.
    int kakudaiNo = 0;
    int manual2OpenFlg = 0;

    // Layout and the clips the scene made; the tree owns them.
    rt::Handle gameAreaMC, headerMC, titleMC, miniTitleMC, headerFadeMC, kaiwaWindowMC, fadeMC, kuroFadeMC,
        manual1MC, manual2MC, goseiManualMC, obiMC, swipeItemMC;
    rt::Handle menuBtn, hintBtn, logBtn, charSelectBtn;
    rt::Handle hitAreaMC, kaiwaTxt, nameTxt, nextMC;
    std::array<rt::Handle, ITEM_MAX + 1> ITEM_ARR; // slots 1..5; 0 unused
    rt::Handle stageMC;                            // the stage clip
    rt::Handle itemPop;
};
