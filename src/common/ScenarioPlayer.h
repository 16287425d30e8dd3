#pragma once
// Plays the dialogue of one main stage in the game scene's dialogue window: a block of rows from the
// dialogue table, one line at a time with the typewriter, the command words of the rows' tags (a
// guest leaves, a character enters, an item is given, a delay, a pose change, a gimmick), the tap
// that completes or advances a line, and the stage log, written into the log view as lines are
// played. What a block's end means depends on the scene's step, so the player hands it to its owner.
// The window's own mechanics (typewriter, rows, delayed start, tap) are the shared `DialogueWindow`.
//
// The game scene makes one in `_start`, after its layout is taken, and owns it until `_delete`; the
// window, the log view and the owner must outlive it. Glossary: kaiwa talk, kyaku guest, gimic
// gimmick, kakudai zoom view.
#include "GameContext.h"
#include "Tables.h"
#include "common/DialogueWindow.h"

#include <functional>
#include <string>
#include <vector>

class LogHintPop;
class STAGE_BASE;

class ScenarioPlayer final : private DialogueWindow::Owner {
public:
    // What the player asks of the scene that plays it.
    class Owner {
    public:
        virtual int getStageStat() const = 0;
        virtual void changeStageStat(int stat) = 0;
        virtual STAGE_BASE* stageClip() const = 0; // null before the stage is made
        virtual void dialogueItem(int no) = 0;     // an "item" row: the player gets item `no`
        virtual void kakudaiGimicStart() = 0;      // a "kakudaiGimicStart" row
        virtual void blockEnded() = 0;             // the block's end, as the step decides
        virtual void warn(const std::string& what) = 0;

    protected:
        ~Owner() = default;
    };

    struct Def {
        GameRef game;
        int selectNo = 0;     // the stage row the blocks are read for
        std::string stageTag; // for the stages whose "delay" + "change" is a scene change
        bool checkAfterFlg = false;
        int fps = 24;
        double saHeight = 0; // the window moves down by it
    };

    // Takes the window's parts, puts it out of view and binds its tap area to `onTap`.
    ScenarioPlayer(Owner& owner, rt::Node& window, LogHintPop& log, Def def, std::function<void()> onTap);
    ~ScenarioPlayer();

    void setScenario(int no);             // the block "scenario_" + no in step STEP_SCENARIO_ + no
    void setTalk(const std::string& tag); // a block in STEP_TALK
    void textLoop();                      // every frame of a dialogue step
    void nextTalk();                      // the dialogue tap
    void kaiwaEnd();                      // ends the block
    bool exitDelayDone();                 // a talk's end waited for a guest's exit, which is over
    void pushAfterPlayLogText();          // the main story into the log, for an after-story replay
    void pushLogSeparator(const char* separator);
    // The log's rules between the parts of a stage, one line of the log view each (17 of the 19
    // full-width characters its lines take).
    static constexpr const char* LOG_SEPARATOR = "―――――――――――――――――";
    static constexpr const char* LOG_AFTER_SEPARATOR = "―――＊アフターストーリー＊―――";

    void showWindow(bool visible); // in view at x 320 or out of view
    void setWindowEnabled(bool enabled);
    void setHitAlpha(double alpha); // the tap area's opacity
    const std::string& getPlayScenarioTag() const { return playScenarioTag; }

private:
    void playBlock(const std::string& tag);
    void showRow(const Tables::ScenarioRow& row) override;
    void delayOver() override;
    void blockEnded() override { kaiwaEnd(); }
    bool runCommand(const Tables::ScenarioRow& row, const std::string& shown); // false: the block ended
    void hideForStart(int frames);
    void delayStart(const std::string& tag);
    void pushLogTxt(const std::string& speaker, const std::string& speech);

    Owner& owner;
    LogHintPop& logHintPop;
    const Def def;

    DialogueWindow dialogue;
    std::string playScenarioTag;
    int charChangeAfterDelayFlg = 0;
    int exitDelayFlg = 0;  // 1: the talk's end waits for a guest's exit
    bool ngLogFlg = false; // the block repeats the last one: its lines are not logged again
    const std::string kaiwaEndStr = "noSpeech";
};
