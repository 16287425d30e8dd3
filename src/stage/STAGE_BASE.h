#pragma once
// The base of every stage clip (`STAGE_` + stage tag): named slots for the clips drawn in the stage's
// timeline, hotspot bindings whose handlers only set integer flags, the choice of a character's next
// talk (told to the game scene as a step tag), the fade-out of a leaving character and the fade-in of
// an entering one, and the flags the game scene polls on every puzzle frame.
//
// The game scene creates the clip by class name through the registry, calls `_start` once and then
// `chengeStep` as the story moves on, drives `play_loop` itself (the clip has no timer of its own)
// and calls `_remove` when it is deleted. Every slot may stay empty; every operation skips empty
// slots. Glossary: kyaku guest, kakudai zoom, hukidasi speech bubble, nazotoki puzzle solving.
#include "GameContext.h"
#include "runtime/Clip.h"
#include "runtime/Contract.h"
#include "runtime/Handle.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class SwipeItemMC;

class STAGE_BASE : public rt::Clip {
public:
    using Handler = std::function<void()>;

    static constexpr int SLOT_COUNT = 7; // item and zoom hotspots per stage
    static constexpr int CHAR1_TAP = 4;  // `buttonFlg` of a tap on character 1's bubble
    static constexpr int CHAR2_TAP = 8;  // ... on character 2's

    // Takes the game from the registry context and reads the talk counts of the selected stage.
    explicit STAGE_BASE(const std::any& context);
    ~STAGE_BASE() override;
    const char* kind() const override { return "STAGE_BASE"; }

    // Added by each stage ------------------------------------------------------------------------
    // Binds the placed children to the slots and hotspots; `_isAfter` for a replay of the
    // after-story alone.
    virtual void _start(bool _isAfter = false) = 0;
    // "scenario_1", "nazotoki", "scenario_2" or "scenario_3". Stages start with `beginStep`.
    virtual void chengeStep(const std::string& _step) = 0;

    // Overridable, in the base's order -----------------------------------------------------------
    virtual void play_loop();
    virtual void charEnter() {}
    virtual void kyakuExit() {}
    virtual void changeChar() {}
    virtual void onItem1() { itemFlg = 1; }
    virtual void onItem2() { itemFlg = 2; }
    virtual void onItem3() { itemFlg = 3; }
    virtual void onItem4() { itemFlg = 4; }
    virtual void onItem5() { itemFlg = 5; }
    virtual void onItem6() { itemFlg = 6; }
    virtual void onItem7() { itemFlg = 7; }
    virtual void onKakudai1() { kakudaiFlg = 1; }
    virtual void onKakudai2() { kakudaiFlg = 2; }
    virtual void onKakudai3() { kakudaiFlg = 3; }
    virtual void onKakudai4() { kakudaiFlg = 4; }
    virtual void onKakudai5() { kakudaiFlg = 5; }
    virtual void onKakudai6() { kakudaiFlg = 6; }
    virtual void onKakudai7() { kakudaiFlg = 7; }
    virtual void onHukidasi1() { buttonFlg = CHAR1_TAP; }
    virtual void onHukidasi2() { buttonFlg = CHAR2_TAP; }
    virtual void talkSet(int charNo, int no = 0);
    virtual void talkBokuSet(int item, int no = 0);
    virtual void section2_Exit();
    virtual bool hitTestMC(SwipeItemMC& /*_mc*/) { return false; }
    virtual void changeVisible(int n, bool show = false);
    virtual void changeBehavior(int /*flg*/) {}
    virtual void stageChange() {}
    virtual void kaiwaEnd() {}
    virtual void _remove();

    // What the base itself looks up (the sound "SE_TAP"); each stage adds its symbol and children.
    static rt::Contract baseContract();

    // Polled by the game scene ----------------------------------------------------------------------
    int getItemFlg() const { return itemFlg; }
    int getKakudaiFlg() const { return kakudaiFlg; }
    void setKakudaiFlg(int flg) { kakudaiFlg = flg; }
    int getUseItemFlg() const { return useItemFlg; }
    void setUseItemFlg(int flg) { useItemFlg = flg; }
    int getNazotokiFlg() const { return nazotokiFlg; }
    int getKyakuExitFlg() const { return kyakuExitFlg; }
    void reetKyakuExitFlg(); // flag and state back to 0
    int getCharEnterFlg() const { return charEnterFlg; }
    void resetCharEnterFlg(); // flag and state back to 0
    int getTalk1Flg() const { return talk1Flg; }
    int getTalk2Flg() const { return talk2Flg; }

    int clearDentatuFlg = 0;       // 1: the puzzle is solved
    std::string changeStep1Tag;    // talk of character 1 to play next; "" = none
    std::string changeStep2Tag;    // talk of character 2 to play next
    std::string changeStepBokuTag; // the boy's remark to play next

protected:
    // The common part of `chengeStep`: hides every slot unless the step is a repeated "nazotoki",
    // switches touch on the whole clip off for a dialogue step and on for "nazotoki", and marks the
    // first "nazotoki". True when the stage is to show the step's clips (false on a re-entry).
    bool beginStep(const std::string& _step);
    void allMCVisibleFalse();

    // Binding helpers for `_start`. `takeMC` finds a placed child by name and switches its touch off;
    // an unknown name gives an empty handle. The event binders store the hit area in its slot and
    // register a tap on it that runs the handler only while the stage lives; a null hit area binds
    // nothing.
    rt::Handle takeMC(const char* name);
    void addItemEvent(rt::Node* hitArea, Handler handler, int n);    // n 1..7
    void addKakudaiEvent(rt::Node* hitArea, Handler handler, int n); // n 1..7
    void addEvent(rt::Node* hitArea, Handler handler, int n);        // n 1..3
    void addChar1Event(rt::Node* hitArea);
    void addChar2Event(rt::Node* hitArea);
    static void showMC(std::initializer_list<rt::Handle> slots); // shows the filled ones
    // Drop tests for `hitTestMC`, in stage space; an empty slot is never hit.
    static bool hitTestObject(const rt::Node& item, const rt::Handle& target); // boxes overlap
    static bool hitTestPoint(const rt::Node& item, const rt::Handle& target);  // item's origin in shape
    // The named slot that the placed child `_<slot>` goes into ("_bokuScenario1MC"); null for the
    // numbered hotspots, the character hit areas and any other name.
    rt::Handle* namedSlot(const std::string& childName);

    static constexpr double SECTION2_STEP = 0.05; // opacity lost per call of the closing fade

    GameRef game;

    // Clip slots.
    rt::Handle haikeiSotoMC, haikeiAfterMC, sagyodaiHakoMC;
    rt::Handle char1Scenario1MC, char1Scenario2MC, char1Scenario3MC, char1TalkMC;
    rt::Handle char2Scenario1MC, char2Scenario2MC, char2Scenario3MC, char2TalkMC;
    rt::Handle bokuScenario1MC, bokuScenario2MC, bokuScenario3MC;
    rt::Handle char1HitAreaMC, char2HitAreaMC;
    rt::Handle subItem1MC, subItem2MC;
    std::array<rt::Handle, SLOT_COUNT> stageItemMC;    // stageItem1MC .. stageItem7MC
    std::array<rt::Handle, SLOT_COUNT> stageKakudaiMC; // stageKakudai1MC .. stageKakudai7MC
    std::array<rt::Handle, 3> stageMC;                 // stage1MC .. stage3MC

    // Flags and counters; 0 = nothing pending.
    int itemFlg = 0;
    int kakudaiFlg = 0;
    int useItemFlg = 0;
    int nazotokiFlg = 0;
    int buttonFlg = 0;
    int talk1Flg = 0;
    int talk2Flg = 0;
    int TALK1_MAX = 0;
    int TALK2_MAX = 0;

    int kyakuExitFlg = 0; // 0 idle, 1 running, 2 finished
    int kyakuExitStat = 0;
    rt::Handle kyakuExitMC;
    int charEnterFlg = 0;  // 0 idle, 1 running, 2 finished
    int charEnterStat = 0; // 1 fading in, 2 holding, 3 ending
    int charEnterCnt = 0;  // hold frames of the current entry
    rt::Handle charEnterMC;

    int fps() const; // the game's frame rate, 24 without a game

private:
    struct NamedSlot {
        const char* child; // the placed child's name without "_" and "MC"
        rt::Handle STAGE_BASE::*slot;
    };
    static const NamedSlot NAMED_SLOTS[18]; // every slot but the numbered hotspots
    void bindTap(rt::Node& hitArea, Handler handler);
    void stepExit();
    void stepEnter();
};
