/*
 * Keeps progress in two copies: arrays by save slot, which the getters read, and lists in the save
 * store, which outlive the run. createPlayData sets up a new store and reads the single values;
 * addToPlayData then adds the slots that are new in the tables and fills the arrays, and it must
 * come second because a first start empties the lists. Public calls take row numbers, which the
 * slot functions turn into indexes. State steps change only the arrays and raise saveFlg, after
 * which _loop copies them to the store. setStageClearFlg starts the openings that follow a clear.
 */
#include "lib/Pro.h"

#include "Tables.h"
#include "lib/DataTable.h"
#include "lib/StageRules.h"
#include "runtime/Clip.h"
#include "system/MySqlLite.h"

#include <algorithm>
#include <iostream>
#include <limits>

namespace {

constexpr int STAGE_HEIGHT = 1120;       // Main's stageHeight
constexpr int DISPLAY_HEIGHT_MAX = 1270; // Main's displayHeightMax
constexpr int BOKU_SLOT = 34;            // the player's own character, open from the first start

// The store gives back numbers as texts after a restart; both forms, and booleans, are read.
int toInt(const nlohmann::json& value) {
    // Numbers go through their text form, so that both kinds meet the same parser; null, lists and
    // objects count as 0.
    if (value.is_number()) return DataTable::toInt(value.dump());
    if (value.is_string()) return DataTable::toInt(value.get<std::string>());
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    return 0;
}

// Corrects the caller's variable as well as returning it. The inner max keeps the upper bound at 1
// or more, because std::clamp is undefined when the upper bound lies below the lower; with max 0
// the result is 1.
int clampRow(int& value, int max) {
    value = std::clamp(value, 1, std::max(max, 1));
    return value;
}

} // namespace

Pro::Pro(MySqlLite& so, Tables& tables, ProHooks hooks)
    : m_so(so), m_tables(tables), m_hooks(std::move(hooks)) {}

// Store access ------------------------------------------------------------------------------------

int Pro::storedInt(const char* key) const {
    // find leaves a missing key missing, where operator[] would add it to the store on a mere
    // read.
    const auto it = m_so.data.find(key);
    return it == m_so.data.end() ? 0 : toInt(*it);
}

int Pro::storedEntry(const char* key, int index) const {
    const auto it = m_so.data.find(key);
    // A list reaches only as far as the highest slot written so far, so an index past its end is
    // normal and reads as unset.
    if (it == m_so.data.end() || !it->is_array() || index < 0 ||
        static_cast<std::size_t>(index) >= it->size())
        return 0;
    return toInt((*it)[static_cast<std::size_t>(index)]);
}

// Adds the key when it is missing and replaces anything that is not a list by an empty one. The
// reference points into the store, so changes through it need no writing back.
nlohmann::json& Pro::storedList(const char* key) {
    nlohmann::json& list = m_so.data[key];
    if (!list.is_array()) list = nlohmann::json::array();
    return list;
}

// Entries below `index` that were never written are filled with 0, which every reader takes as unset.
void Pro::storeEntry(const char* key, int index, int value) {
    nlohmann::json& list = storedList(key);
    // A list of size 2 written at slot 5 first gains zeros at 2 to 5, then takes the value. The
    // index must not be negative, as the cast would turn it into a huge size.
    while (list.size() <= static_cast<std::size_t>(index))
        list.push_back(0);
    list[static_cast<std::size_t>(index)] = value;
}

// Slots -------------------------------------------------------------------------------------------

// A slot outside 1 to DATA_MAX (a malformed table, a row that does not exist) maps to 0, which holds
// no state: reads give 0 and writes are dropped.
int Pro::stageSlot(int stageNo) const {
    const int slot = m_tables.getSaveKanriNo(stageNo);
    return slot >= 1 && slot <= DATA_MAX ? slot : 0;
}

int Pro::charSlot(int charNo) const {
    const int slot = m_tables.getCharSaveKanriNo(charNo);
    return slot >= 1 && slot <= DATA_MAX ? slot : 0;
}

int Pro::addSlot(int addNo) const {
    const int slot = m_tables.getAddSaveKanriNo(addNo);
    return slot >= 1 && slot <= DATA_MAX ? slot : 0;
}

// Life cycle --------------------------------------------------------------------------------------

void Pro::createPlayData() {
    // "ini" marks a store that is already set up. Without this test every start would empty the
    // lists and lose the progress.
    if (storedInt("ini") == 0) {
        auto& data = m_so.data;
        for (const char* key : {"ini", "soundBgmFlg", "soundSeFlg", "apudeMaeFlg"})
            data[key] = 1;
        for (const char* key : {"reviewFlg", "yokokuFlg", "tutorial", "goseiTutorial", "lastStageNo",
                                "lastCharNo", "lastAddNo"})
            data[key] = 0;
        for (const char* key : {"stageStatArr", "charStatArr", "addStatArr", "hintKaihoArr", "anserKaihoArr",
                                "dogaScenarioKaihoArr", "iniStageDataArr", "iniCharDataArr", "iniAddDataArr",
                                "kaihoStageNoStock"})
            data[key] = nlohmann::json::array();
        m_so.flush();
    }
    tutorialFlg = storedInt("tutorial");
    goseiTutorialFlg = storedInt("goseiTutorial");
    lastStageNo = storedInt("lastStageNo");
    lastCharNo = storedInt("lastCharNo");
    lastAddNo = storedInt("lastAddNo");
    soundBgmFlg = storedInt("soundBgmFlg");
    soundSeFlg = storedInt("soundSeFlg");
    reviewFlg = storedInt("reviewFlg");
    yokokuFlg = storedInt("yokokuFlg");
    // Applied on every start, not only the first, so that a switch turned off in an earlier run
    // takes effect again. Calling an empty std::function throws, hence the tests.
    if (m_hooks.setBgmOn) m_hooks.setBgmOn(soundBgmFlg != 0);
    if (m_hooks.setSeOn) m_hooks.setSeOn(soundSeFlg != 0);
}

void Pro::addToPlayData() {
    if (addToPlayFlg) return;
    addToPlayFlg = true; // first, so that the tables' own first load does not merge again
    // The real row counts replace the defaults first, since the merge, the loading and the clamps
    // of the last numbers all run up to them.
    STAGE_MAX = m_tables.getStageNum();
    CHAR_MAX_ = m_tables.getCharNum();
    ADD_MAX = m_tables.getAddNum();
    // Built from a table without rows, the state would open no stage and lock stage 1 once the
    // table is back; nothing is stored until the tables are whole.
    if (STAGE_MAX == 0 || CHAR_MAX_ == 0) {
        std::cerr << "play state: not created, " << (STAGE_MAX == 0 ? "stageData.txt" : "charData.txt")
                  << " has no rows\n";
        return;
    }
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) {
        const int slot = stageSlot(stageNo);
        // The mark in "iniStageDataArr" tells a known slot from a new one. When a table grows from
        // 40 to 41 rows, only the slot of row 41 is set up and the other stages keep their
        // progress.
        if (slot > 0 && storedEntry("iniStageDataArr", slot) <= 0) mergeStage(stageNo, slot);
    }
    mergeRows(CHAR_MAX_, &Pro::charSlot, "iniCharDataArr", "charStatArr");
    mergeRows(ADD_MAX, &Pro::addSlot, "iniAddDataArr", "addStatArr");
    // Has to follow the merge, which would set these two slots back to their starting states. It
    // writes to the store because the arrays are filled only by loadStates below, and "iniStage"
    // limits it to one time, so that later progress in the slots is not overwritten.
    if (storedInt("iniStage") == 0) {
        m_so.data["iniStage"] = 1;
        storeEntry("stageStatArr", 1, Tables::STEP_TAIKI);
        storeEntry("charStatArr", BOKU_SLOT, Tables::STEP_CHAR_KAIHO);
    }
    m_so.flush();
    loadStates();
}

// A stage new to the save starts locked, or opened when a clear made while nothing was left to open
// holds its row number on the stock.
void Pro::mergeStage(int stageNo, int slot) {
    storeEntry("iniStageDataArr", slot, 1);
    nlohmann::json& stock = storedList("kaihoStageNoStock");
    // The stock holds row numbers, not slots, so the search compares with stageNo.
    const auto held =
        std::find_if(stock.begin(), stock.end(), [&](const auto& v) { return toInt(v) == stageNo; });
    // Noted before the erase, which makes the iterator invalid. Taking the number off the stock
    // uses it up: with 41 held, a new row 41 starts at STEP_KAIHO_TAIKI and the entry is gone.
    const bool waiting = held != stock.end();
    if (waiting) stock.erase(held);
    storeEntry("stageStatArr", slot, waiting ? Tables::STEP_KAIHO_TAIKI : Tables::STEP_MIKAIHO);
    for (const char* key : {"hintKaihoArr", "anserKaihoArr", "dogaScenarioKaihoArr"})
        storeEntry(key, slot, 0);
}

// Serves characters and extra stories alike through a pointer to their slot function. Slots
// already marked keep their state, rows without a valid slot are passed over, and the rest start
// at 0.
void Pro::mergeRows(int rows, int (Pro::*slotOf)(int) const, const char* iniKey, const char* stateKey) {
    for (int row = 1; row <= rows; ++row) {
        const int slot = (this->*slotOf)(row);
        if (slot == 0 || storedEntry(iniKey, slot) > 0) continue;
        storeEntry(iniKey, slot, 1);
        storeEntry(stateKey, slot, 0);
    }
}

void Pro::loadStates() {
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) {
        const int slot = stageSlot(stageNo);
        stageStatArr[slot] = storedEntry("stageStatArr", slot);
        hintKaihoArr[slot] = storedEntry("hintKaihoArr", slot);
        anserKaihoArr[slot] = storedEntry("anserKaihoArr", slot);
        dogaScenarioKaihoArr[slot] = storedEntry("dogaScenarioKaihoArr", slot);
    }
    for (int charNo = 1; charNo <= CHAR_MAX_; ++charNo)
        charStatArr[charSlot(charNo)] = storedEntry("charStatArr", charSlot(charNo));
    for (int addNo = 1; addNo <= ADD_MAX; ++addNo)
        addStatArr[addSlot(addNo)] = storedEntry("addStatArr", addSlot(addNo));
    // Rows without a valid slot all wrote to index 0 above. Clearing it last keeps the getters at
    // 0 for such rows.
    stageStatArr[0] = charStatArr[0] = addStatArr[0] = 0;
    hintKaihoArr[0] = anserKaihoArr[0] = dogaScenarioKaihoArr[0] = 0;
}

void Pro::_loop() {
    // Frames without a change end here, so the store is not flushed on every frame.
    if (!saveFlg) return;
    // saveFlg does not tell what changed, so all six lists are copied in full. Single values such
    // as "lastStageNo" were put into the store by their setters and wait only for the flush.
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) {
        const int slot = stageSlot(stageNo);
        if (slot == 0) continue;
        storeEntry("hintKaihoArr", slot, hintKaihoArr[slot]);
        storeEntry("anserKaihoArr", slot, anserKaihoArr[slot]);
        storeEntry("dogaScenarioKaihoArr", slot, dogaScenarioKaihoArr[slot]);
        storeEntry("stageStatArr", slot, stageStatArr[slot]);
    }
    for (int charNo = 1; charNo <= CHAR_MAX_; ++charNo)
        if (const int slot = charSlot(charNo)) storeEntry("charStatArr", slot, charStatArr[slot]);
    for (int addNo = 1; addNo <= ADD_MAX; ++addNo)
        if (const int slot = addSlot(addNo)) storeEntry("addStatArr", slot, addStatArr[slot]);
    m_so.flush();
    saveFlg = false;
}

// States ------------------------------------------------------------------------------------------

// The one-step rule: only the next state is taken; nothing moves back, skips a step or goes past the
// machine's last state (a request for 5 on a cleared stage would otherwise be taken).
void Pro::stepped(States& states, int slot, int state, int last) {
    // From state 2 only a request for 3 is taken; 1, 2 and 4 leave the slot as it is, without any
    // message to the caller.
    if (slot > 0 && state == states[slot] + 1 && state <= last) states[slot] = state;
}

int Pro::getStageStatFlg(int stageNo) const {
    return stageStatArr[stageSlot(stageNo)];
}
int Pro::getCharStatFlg(int charNo) const {
    return charStatArr[charSlot(charNo)];
}
int Pro::getAddStatFlg(int addNo) const {
    return addStatArr[addSlot(addNo)];
}

// saveFlg is raised even when the step was refused, which costs one more save of unchanged states.
void Pro::changeStageStat(int stageNo, int state) {
    stepped(stageStatArr, stageSlot(stageNo), state, Tables::STEP_CLEAR);
    saveFlg = true;
}

void Pro::changeCharStat(int charNo, int state) {
    stepped(charStatArr, charSlot(charNo), state, Tables::STEP_CHAR_LOOK);
    saveFlg = true;
}

void Pro::changeAddStat(int addNo, int state) {
    stepped(addStatArr, addSlot(addNo), state, Tables::STEP_ADD_CLEAR);
    saveFlg = true;
}

// Opening is one-way: nothing here sets a flag back to 0. A slot already open returns early and
// spares the flush. Array and store change together, so the later copy in _loop writes the same
// value.
void Pro::setOpened(States& states, const char* key, int slot) {
    if (slot == 0 || states[slot] == 1) return;
    states[slot] = 1;
    storeEntry(key, slot, 1);
    m_so.flush();
}

int Pro::getHintKaihoFlg(int stageNo) const {
    return hintKaihoArr[stageSlot(stageNo)];
}
int Pro::getAnserKaihoFlg(int stageNo) const {
    return anserKaihoArr[stageSlot(stageNo)];
}
int Pro::getDogaScenarioKaihoFlg(int stageNo) const {
    return dogaScenarioKaihoArr[stageSlot(stageNo)];
}
void Pro::setHintKaihoFlg(int stageNo) {
    setOpened(hintKaihoArr, "hintKaihoArr", stageSlot(stageNo));
}
void Pro::setAnserKaihoFlg(int stageNo) {
    setOpened(anserKaihoArr, "anserKaihoArr", stageSlot(stageNo));
}
void Pro::setDogaScenarioKaihoFlg(int stageNo) {
    setOpened(dogaScenarioKaihoArr, "dogaScenarioKaihoArr", stageSlot(stageNo));
}

// Choices -----------------------------------------------------------------------------------------

void Pro::setSelectStageNo(int stageNo) {
    // Only the list position goes to the store, as a row number; the choice itself is 0 again on
    // the next run.
    stageSelectNo = lastStageNo = stageNo;
    m_so.data["lastStageNo"] = stageNo;
    saveFlg = true;
}

// Choosing a story also moves the list position, while setAddNo alone moves the position and
// leaves the choice.
void Pro::setSelectAddStageNo(int addNo) {
    addStageSelectNo = addNo;
    setAddNo(addNo);
}

void Pro::setSelectCharNo(int charNo) {
    lastCharNo = charNo;
    m_so.data["lastCharNo"] = charNo;
    saveFlg = true;
}

void Pro::setAddNo(int addNo) {
    lastAddNo = addNo;
    m_so.data["lastAddNo"] = addNo;
    saveFlg = true;
}

// Not const, because the field itself is corrected. With 40 stages, the 0 of a first start becomes
// 1 and a 45 becomes 40; the stored number stays as it was until the next choice.
int Pro::getLastStageNo() {
    return clampRow(lastStageNo, STAGE_MAX);
}
int Pro::getLastCharNo() {
    return clampRow(lastCharNo, CHAR_MAX_);
}
int Pro::getLastAddNo() {
    return clampRow(lastAddNo, ADD_MAX);
}

// Settings ----------------------------------------------------------------------------------------

void Pro::flipSound(int& flag, const char* key, rt::Clip& button, const std::function<void(bool)>& apply) {
    // Any value other than 0 turns into 0, so the flag is 0 or 1 from here on, whatever the store
    // held.
    flag = flag == 0 ? 1 : 0;
    m_so.data[key] = flag;
    m_so.flush();
    button.showFrame(flag == 1 ? 1 : 2);
    if (apply) apply(flag == 1);
}

void Pro::changeSoundBgmFlg(rt::Clip& button) {
    flipSound(soundBgmFlg, "soundBgmFlg", button, m_hooks.setBgmOn);
}
void Pro::changeSoundSeFlg(rt::Clip& button) {
    flipSound(soundSeFlg, "soundSeFlg", button, m_hooks.setSeOn);
}
void Pro::changeSoundBgmMC(rt::Clip& button) {
    button.showFrame(soundBgmFlg == 1 ? 1 : 2);
}
void Pro::changeSoundSeMC(rt::Clip& button) {
    button.showFrame(soundSeFlg == 1 ? 1 : 2);
}

// Any value other than 0 ends the offers of getReviewTiming, in later runs too once _loop has
// flushed it.
void Pro::setReviewFlg(int value) {
    reviewFlg = value;
    m_so.data["reviewFlg"] = value;
    saveFlg = true;
}

int Pro::getStdY() const {
    const int height = m_hooks.displayHeight ? m_hooks.displayHeight() : STAGE_HEIGHT;
    // Half the difference in height, negative when the display is taller than the stage: 1000
    // gives 60, 1120 gives 0, 1220 gives -50, and from 1270 on it stays at -75.
    return std::max((STAGE_HEIGHT - height) / 2, (STAGE_HEIGHT - DISPLAY_HEIGHT_MAX) / 2);
}

// Progress rules ----------------------------------------------------------------------------------

void Pro::setStageClearFlg() {
    // Raised before the replay check, so that a repeated clear also signals.
    stageClearFlg = 1;
    const int stageNo = stageSelectNo;
    if (getStageStatFlg(stageNo) != Tables::STEP_TAIKI) return; // a replay opens nothing
    if (m_hooks.sendEvent) m_hooks.sendEvent(Tables::TAG_CLEAR + std::to_string(stageNo));
    // The stage leaves STEP_TAIKI here, so a second call for the same clear stops at the check
    // above and neither sends the event nor opens another stage.
    changeStageStat(stageNo, Tables::STEP_CLEAR_TAIKI);
    openNextStage();
    // A character already at or past STEP_CHAR_KAIHO stays where it is, since changeCharStat never
    // moves back.
    for (int charNo : m_tables.getCharOfMainStage(stageNo))
        changeCharStat(charNo, Tables::STEP_CHAR_KAIHO);
    // The first clear of whichever stage ends the first-play tutorial; the combine tutorial ends
    // only with a stage whose rules have a goseiTutorial entry.
    endTutorial();
    if (!StageRules::of(m_tables.getStageTag(stageNo)).goseiTutorial.empty()) endGoseiTutorial();
    saveFlg = true;
}

// With nothing left to open, the row number of a stage still to come waits on the stock, so that a
// later edition of the tables that adds it opens it (see mergeStage).
void Pro::openNextStage() {
    // Opens a single stage per call, the locked one with the lowest row number. With rows 1 to 3
    // and 5 open, row 4 comes next.
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo)
        if (getStageStatFlg(stageNo) == Tables::STEP_MIKAIHO) {
            changeStageStat(stageNo, Tables::STEP_KAIHO_TAIKI);
            return;
        }
    nlohmann::json& stock = storedList("kaihoStageNoStock");
    // Each such clear reserves one more row, counting on from the last entry. With 40 stages and
    // an empty stock the first clear adds 41 and the second 42.
    const int last = stock.empty() ? STAGE_MAX : toInt(stock.back());
    stock.push_back(last < std::numeric_limits<int>::max() ? last + 1 : last); // a damaged entry saturates
    saveFlg = true;
}

void Pro::endTutorial() {
    if (tutorialFlg == 1) return;
    tutorialFlg = 1;
    m_so.data["tutorial"] = 1;
    saveFlg = true;
}

// The combine tutorial's stage ends it by opening rows 3 to 5 at once.
void Pro::endGoseiTutorial() {
    if (goseiTutorialFlg == 1) return;
    goseiTutorialFlg = 1;
    m_so.data["goseiTutorial"] = 1;
    saveFlg = true;
    // openNextStage has already run for this clear. If it opened row 3, that row is no longer
    // locked and only 4 and 5 are opened here.
    for (int stageNo = 3; stageNo <= 5; ++stageNo)
        if (getStageStatFlg(stageNo) == Tables::STEP_MIKAIHO)
            changeStageStat(stageNo, Tables::STEP_KAIHO_TAIKI);
}

// Counted afresh from the states on each call, so there is no counter to keep in step. A limit of
// 0 or less always holds.
bool Pro::checkInterConditions(int limit) const {
    int solved = 0;
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo)
        if (getStageStatFlg(stageNo) >= Tables::STEP_CLEAR_TAIKI) ++solved;
    return solved >= limit;
}

// Stays true from the third solved stage until setReviewFlg stores a value other than 0.
bool Pro::getReviewTiming() const {
    return reviewFlg == 0 && checkInterConditions(3);
}

// Gives true once at most per run; yokokuShown is not stored, so the next run can give it again.
// Without the STAGE_MAX test an empty table would pass, as 0 solved stages meet a limit of 0.
bool Pro::getYokokuTiming() {
    if (yokokuShown || STAGE_MAX < 1 || !checkInterConditions(STAGE_MAX)) return false;
    yokokuShown = true;
    return true;
}
