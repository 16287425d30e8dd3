#pragma once
// The player's progress and settings for the whole run: the state of every stage, character and extra
// story, the hints, answer pictures and after-stories opened, the stage and story chosen, the last
// numbers shown in each list, the tutorial flags, the sound switches and the review answer; and the
// rules by which a clear opens the next stages, characters and tutorials.
//
// `Main` creates one at start-up over its save store and its `Tables` (and calls `Tables::setPro`);
// `createPlayData` runs before the first scene, `addToPlayData` when the tables first read the stage
// table. State is kept by save slot (column 0 of a table row, 1 to `DATA_MAX`), every operation takes
// row numbers. Changes mark the state as pending and `_loop`, called from the scenes' frame loops,
// writes and flushes; opened flags and sound switches flush at once. A state only ever moves one step
// forward (`changeStageStat` ...). Glossary: kaiho open, anser answer, doga after-story video, gosei
// combine, yokoku completion notice.
#include "lib/PlayStateLink.h"

#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace rt {
class Clip;
}
class MySqlLite;
class Tables;

// What the play state reaches outside itself; `Main` binds these, tests record them.
struct ProHooks {
    std::function<void(const std::string&)> sendEvent; // attribution events ("clear_" + stage row)
    std::function<void(bool)> setBgmOn;                // the sound table's volOnBGM / volOffBGM
    std::function<void(bool)> setSeOn;                 // volOnSE / volOffSE
    std::function<int()> displayHeight;                // Main's displayHeight; 1120 when unset
};

class Pro final : public PlayStateLink {
public:
    Pro(MySqlLite& so, Tables& tables, ProHooks hooks = {}); // keeps both references for the run

    // Sizes: the table row counts once merged (40, 34 and 18 before).
    int STAGE_MAX = 40;
    int CHAR_MAX_ = 34; // the game's CHAR_MAX; <climits> takes that name for a macro
    int ADD_MAX = 18;
    static constexpr int DATA_MAX = 60; // highest save slot
    static constexpr int ONE_PAGE_MAX = 4;
    static constexpr int ONE_PAGE_CHAR_MAX = 9;
    static constexpr int ONE_CHAR_EXIST_STAGE_MAX = 9;
    static constexpr int ONE_PAGE_ADD_MAX = 3;

    int stageClearFlg = 0; // 1 after any clear signal; the interstitial decision reads and clears it

    // Life cycle.
    void createPlayData(); // first-start keys, then the scalars; applies the sound switches
    void
    addToPlayData() override; // merges the tables into the stored lists and loads the states; once per run
    void _loop();             // the deferred save: writes the states and flushes, when something changed

    // States by row number; `change...` takes only the next state.
    int getStageStatFlg(int stageNo) const;
    void changeStageStat(int stageNo, int state);
    int getCharStatFlg(int charNo) const;
    void changeCharStat(int charNo, int state);
    int getAddStatFlg(int addNo) const override;
    void changeAddStat(int addNo, int state) override;
    int getHintKaihoFlg(int stageNo) const;
    void setHintKaihoFlg(int stageNo); // saves at once
    int getAnserKaihoFlg(int stageNo) const;
    void setAnserKaihoFlg(int stageNo); // saves at once
    int getDogaScenarioKaihoFlg(int stageNo) const override;
    void setDogaScenarioKaihoFlg(int stageNo); // saves at once

    // Choices and list positions.
    void setSelectStageNo(int stageNo);
    int getStageSelectNo() const { return stageSelectNo; }
    void setSelectAddStageNo(int addNo);
    int getAddStageSelectNo() const { return addStageSelectNo; }
    void setSelectCharNo(int charNo);
    void setAddNo(int addNo);
    int getLastStageNo(); // brought into 1 to STAGE_MAX
    int getLastCharNo();  // brought into 1 to CHAR_MAX_
    int getLastAddNo();   // brought into 1 to ADD_MAX
    void setCheckAfterFlg(bool flag) { checkAfterFlg = flag; }
    bool getCheckAfterFlg() const { return checkAfterFlg; }

    // Settings and screen help.
    bool getTutorialFlg() const { return tutorialFlg == 0; }           // first-play tutorial pending
    bool getGoseiTutorialFlg() const { return goseiTutorialFlg == 0; } // combine tutorial pending
    int getSoundBgmFlg() const { return soundBgmFlg; }
    int getSoundSeFlg() const { return soundSeFlg; }
    void changeSoundBgmFlg(rt::Clip& button); // flips, stores, flushes, shows, applies
    void changeSoundBgmMC(rt::Clip& button);  // frame 1 on, 2 off
    void changeSoundSeFlg(rt::Clip& button);
    void changeSoundSeMC(rt::Clip& button);
    void setReviewFlg(int value);
    int getStdY() const; // top of the visible area: (1120 - displayHeight) / 2, never below -75

    // Progress rules.
    void setStageClearFlg(); // the chosen stage's clear: opens the next stage, its characters, tutorials
    bool checkInterConditions(int limit = 3) const; // at least `limit` stages solved (state 3 or 4)
    bool getReviewTiming() const;
    bool getYokokuTiming();

private:
    using States = std::array<int, DATA_MAX + 1>; // by save slot; slot 0 holds no state

    int stageSlot(int stageNo) const;
    int charSlot(int charNo) const;
    int addSlot(int addNo) const;
    static void stepped(States& states, int slot, int state, int last);
    void setOpened(States& states, const char* key, int slot);
    void mergeRows(int rows, int (Pro::*slotOf)(int) const, const char* iniKey, const char* stateKey);
    void mergeStage(int stageNo, int slot);
    void loadStates();
    void openNextStage();
    void endTutorial();
    void endGoseiTutorial();
    void flipSound(int& flag, const char* key, rt::Clip& button, const std::function<void(bool)>& apply);

    // The save store's values; every reader converts, a missing key or entry counts as 0.
    int storedInt(const char* key) const;
    int storedEntry(const char* key, int index) const;
    nlohmann::json& storedList(const char* key);
    void storeEntry(const char* key, int index, int value);

    MySqlLite& m_so;  // the save store, owned by `Main`
    Tables& m_tables; // the data tables, owned by `Main`
    ProHooks m_hooks; // sound, attribution and display

    States stageStatArr{}, charStatArr{}, addStatArr{};             // states by slot
    States hintKaihoArr{}, anserKaihoArr{}, dogaScenarioKaihoArr{}; // opened flags by slot
    int stageSelectNo = 0, addStageSelectNo = 0;                    // chosen rows, 0 none
    int lastStageNo = 0, lastCharNo = 0, lastAddNo = 0;             // last rows shown
    int tutorialFlg = 0, goseiTutorialFlg = 0;                      // 0 pending, 1 done
    int soundBgmFlg = 1, soundSeFlg = 1;                            // 1 on, 0 off
    int reviewFlg = 0, yokokuFlg = 0;                               // stored answers
    bool yokokuShown = false;                                       // the notice was offered this run
    bool checkAfterFlg = false;                                     // after-story replay asked for
    bool saveFlg = false;                                           // a deferred save is pending
    bool addToPlayFlg = false;                                      // the tables were merged
};
