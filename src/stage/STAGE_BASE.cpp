/*
 * Supplies the machinery that stage clips share: taps set flags, play_loop turns them into talks
 * or advances a running fade, and the game scene reads the outcome from flags and step tags. A
 * stage fills the slots and binds its taps in _start, then begins each story step with beginStep.
 * An exit or entry runs while its flag is 1 and stays at 2 until the scene resets it. Slots are
 * weak handles locked at each use, so a clip that has gone away is skipped.
 */
#include "stage/STAGE_BASE.h"

#include "GameContext.h"
#include "Tables.h"
#include "lib/MyClickManager.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "runtime/HitTest.h"

namespace {

constexpr double EXIT_STEP = 0.05; // opacity lost per frame by a leaving character
constexpr double ENTER_STEP = 0.1; // opacity gained per frame by an entering one

// An empty or expired handle is passed over, so callers need not know which clips a stage has.
void showIf(const rt::Handle& slot, bool show) {
    if (auto mc = slot.lock()) mc->setVisible(show);
}

} // namespace

STAGE_BASE::STAGE_BASE(const std::any& context) : game(context) {
    // The talk counts then stay 0, and talkSet still answers with talk 1.
    if (!game || !game->pro || !game->_tables) return; // made headless by the class lint
    const int stageNo = game->pro->getStageSelectNo();
    TALK1_MAX = game->_tables->getStageTalk1Num(stageNo);
    TALK2_MAX = game->_tables->getStageTalk2Num(stageNo);
}

STAGE_BASE::~STAGE_BASE() = default;

rt::Contract STAGE_BASE::baseContract() {
    rt::Contract c;
    c.sounds = {"SE_TAP"};
    return c;
}

void STAGE_BASE::play_loop() {
    // Read and cleared before the fades are checked, so a tap made during an exit or entry is
    // dropped instead of starting a talk afterwards.
    const int tapped = buttonFlg;
    buttonFlg = 0;
    // The exit goes first: if both flags are 1, the entry does not advance until the exit has
    // finished.
    if (kyakuExitFlg == 1) {
        stepExit();
        return;
    }
    if (charEnterFlg == 1) {
        stepEnter();
        return;
    }
    if (tapped != CHAR1_TAP && tapped != CHAR2_TAP) return;
    if (game && game->soundMaster) game->soundMaster->playSE("SE_TAP");
    if (tapped == CHAR1_TAP)
        talkSet(1, talk1Flg);
    else
        talkSet(2, talk2Flg);
}

void STAGE_BASE::stepExit() {
    auto mc = kyakuExitMC.lock();
    if (!mc) { // the leaving clip is gone: the exit is over
        kyakuExitStat = 0;
        kyakuExitFlg = 2;
        return;
    }
    // From full opacity this takes about twenty frames.
    mc->setAlpha(mc->alpha() - EXIT_STEP);
    if (mc->alpha() >= 0) return;
    // Opacity is restored together with the hiding, so the clip is opaque when it is next shown.
    mc->setAlpha(1);
    mc->setVisible(false);
    kyakuExitStat = 0;
    kyakuExitFlg = 2;
}

// Every entry holds for the whole second: the hold counter starts again with each entry.
void STAGE_BASE::stepEnter() {
    // Whoever sets charEnterFlg to 1 must also set charEnterStat to 1; with 0 the last branch ends
    // the entry at once, without fade or hold.
    if (charEnterStat == 1) {
        auto mc = charEnterMC.lock();
        if (mc) mc->setAlpha(mc->alpha() + ENTER_STEP);
        // Opacity must pass 1, not just reach it. A missing clip falls through, so the hold still
        // runs and the scene keeps its timing.
        if (mc && mc->alpha() <= 1) return;
        if (mc) mc->setAlpha(1);
        charEnterStat = 2;
        charEnterCnt = 0;
    } else if (charEnterStat == 2) {
        // At 24 frames a second the hold takes 24 calls, and the flag becomes 2 on the call after.
        if (++charEnterCnt >= fps()) charEnterStat = 3;
    } else {
        charEnterStat = 0;
        charEnterFlg = 2;
    }
}

int STAGE_BASE::fps() const {
    return game ? game->fps : 24;
}

// Chooses the talk and leaves its tag for the game scene, with touch off so that no second tap can
// replace it. The first tap has no equal to 0 and becomes talk 1. A number above the maximum is
// still played but not remembered: with a maximum of 3 and talk 2 remembered, asking for 5 gives a
// tag ending in "_5", and the next tap repeats talk 2.
void STAGE_BASE::talkSet(int charNo, int no) {
    Tutility::toEnabled(*this, false);
    int& remembered = charNo == 1 ? talk1Flg : talk2Flg;
    const int max = charNo == 1 ? TALK1_MAX : TALK2_MAX;
    if (no == 0) {
        remembered = 1;
        no = 1;
    } else if (no <= max) {
        remembered = no;
    }
    const std::string tag = std::string(Tables::TAG_TALK) + std::to_string(charNo) + "_" + std::to_string(no);
    (charNo == 1 ? changeStep1Tag : changeStep2Tag) = tag;
}

// Unlike talkSet it remembers nothing and takes no as it is: item 2 with no 1 gives a tag ending
// in "2_1", and the default no gives "_0".
void STAGE_BASE::talkBokuSet(int item, int no) {
    Tutility::toEnabled(*this, false);
    changeStepBokuTag = std::string(Tables::TAG_BOKU_TALK) + std::to_string(item) + "_" + std::to_string(no);
}

// One frame of the closing fade, to be called repeatedly. Each clip is hidden on the first call
// that finds its opacity at 0 or below, one call after the last lowering.
void STAGE_BASE::section2_Exit() {
    for (const rt::Handle* slot : {&bokuScenario2MC, &char1Scenario2MC, &char2Scenario2MC}) {
        auto mc = slot->lock();
        if (!mc) continue;
        if (mc->alpha() > 0)
            mc->setAlpha(mc->alpha() - SECTION2_STEP);
        else
            mc->setVisible(false);
    }
}

void STAGE_BASE::changeVisible(int n, bool show) {
    if (n >= 1 && n <= SLOT_COUNT) showIf(stageItemMC[n - 1], show);
    // Clears the pending item tap even when n is out of range and no clip changes.
    itemFlg = 0;
}

// Clears the finished value 2, so the same exit is not reported again on the next poll.
void STAGE_BASE::reetKyakuExitFlg() {
    kyakuExitFlg = 0;
    kyakuExitStat = 0;
}

void STAGE_BASE::resetCharEnterFlg() {
    charEnterFlg = 0;
    charEnterStat = 0;
}

// Coming back to "nazotoki" must keep the clips as the player's progress left them, so hiding is
// skipped once nazotokiFlg is above 0. Touch is still switched on again, since a talk had turned
// it off.
bool STAGE_BASE::beginStep(const std::string& _step) {
    const bool puzzle = _step == "nazotoki";
    const bool reentry = puzzle && nazotokiFlg > 0;
    if (!reentry) allMCVisibleFalse();
    Tutility::toEnabled(*this, puzzle);
    if (reentry) return false;
    if (puzzle) nazotokiFlg = 1;
    return true;
}

void STAGE_BASE::allMCVisibleFalse() {
    // The exit and entry handles are not in these lists; their clips are hidden here only if they
    // also sit in a slot.
    for (const NamedSlot& named : NAMED_SLOTS)
        showIf(this->*named.slot, false);
    for (const auto& slot : stageItemMC)
        showIf(slot, false);
    for (const auto& slot : stageKakudaiMC)
        showIf(slot, false);
    for (const auto& slot : stageMC)
        showIf(slot, false);
}

// Drives hiding, lookup by name and clearing, so a new slot needs a row here to take part in all
// three. The count must equal the number of rows: an unfilled row would have a null name and a
// null slot pointer.
const STAGE_BASE::NamedSlot STAGE_BASE::NAMED_SLOTS[18] = {
    {"char1HitArea", &STAGE_BASE::char1HitAreaMC},
    {"char2HitArea", &STAGE_BASE::char2HitAreaMC},
    {"haikeiSoto", &STAGE_BASE::haikeiSotoMC},
    {"haikeiAfter", &STAGE_BASE::haikeiAfterMC},
    {"sagyodaiHako", &STAGE_BASE::sagyodaiHakoMC},
    {"char1Scenario1", &STAGE_BASE::char1Scenario1MC},
    {"char1Scenario2", &STAGE_BASE::char1Scenario2MC},
    {"char1Scenario3", &STAGE_BASE::char1Scenario3MC},
    {"char2Scenario1", &STAGE_BASE::char2Scenario1MC},
    {"char2Scenario2", &STAGE_BASE::char2Scenario2MC},
    {"char2Scenario3", &STAGE_BASE::char2Scenario3MC},
    {"bokuScenario1", &STAGE_BASE::bokuScenario1MC},
    {"bokuScenario2", &STAGE_BASE::bokuScenario2MC},
    {"bokuScenario3", &STAGE_BASE::bokuScenario3MC},
    {"char1Talk", &STAGE_BASE::char1TalkMC},
    {"char2Talk", &STAGE_BASE::char2TalkMC},
    {"subItem1", &STAGE_BASE::subItem1MC},
    {"subItem2", &STAGE_BASE::subItem2MC},
};

// Slot names are kept without "_" and "MC", as they are no library names themselves.
rt::Handle* STAGE_BASE::namedSlot(const std::string& childName) {
    // The hit areas are left out because they are filled by addChar1Event and addChar2Event, which
    // also bind the tap.
    for (const NamedSlot& named : NAMED_SLOTS)
        if (childName == "_" + std::string(named.child) + "MC" && named.slot != &STAGE_BASE::char1HitAreaMC &&
            named.slot != &STAGE_BASE::char2HitAreaMC)
            return &(this->*named.slot);
    return nullptr;
}

rt::Handle STAGE_BASE::takeMC(const char* name) {
    rt::Node* mc = childByName(name);
    if (!mc) return {};
    Tutility::toEnabled(*mc, false);
    return mc->handle();
}

// Slots are numbered from 1 and stored from 0, so n 7 fills index 6. An n out of range binds no
// tap either.
void STAGE_BASE::addItemEvent(rt::Node* hitArea, Handler handler, int n) {
    if (!hitArea || n < 1 || n > SLOT_COUNT) return;
    stageItemMC[n - 1] = hitArea->handle();
    bindTap(*hitArea, std::move(handler));
}

void STAGE_BASE::addKakudaiEvent(rt::Node* hitArea, Handler handler, int n) {
    if (!hitArea || n < 1 || n > SLOT_COUNT) return;
    stageKakudaiMC[n - 1] = hitArea->handle();
    bindTap(*hitArea, std::move(handler));
}

void STAGE_BASE::addEvent(rt::Node* hitArea, Handler handler, int n) {
    if (!hitArea || n < 1 || n > static_cast<int>(stageMC.size())) return;
    stageMC[n - 1] = hitArea->handle();
    bindTap(*hitArea, std::move(handler));
}

void STAGE_BASE::addChar1Event(rt::Node* hitArea) {
    if (!hitArea) return;
    char1HitAreaMC = hitArea->handle();
    bindTap(*hitArea, [this] { onHukidasi1(); }); // runs only while the stage lives (bindTap)
}

void STAGE_BASE::addChar2Event(rt::Node* hitArea) {
    if (!hitArea) return;
    char2HitAreaMC = hitArea->handle();
    bindTap(*hitArea, [this] { onHukidasi2(); }); // runs only while the stage lives (bindTap)
}

void STAGE_BASE::bindTap(rt::Node& hitArea, Handler handler) {
    // Without a click manager the caller's slot is still filled, so the clip can be shown and
    // hidden but does not react.
    if (!game || !game->myClickManager) return;
    game->myClickManager->addEventListener(
        hitArea, rt::whileAlive(*this, [handler = std::move(handler)](STAGE_BASE&, const rt::PointerEvent&) {
            if (handler) handler();
        }));
}

void STAGE_BASE::showMC(std::initializer_list<rt::Handle> slots) {
    for (const auto& slot : slots)
        showIf(slot, true);
}

bool STAGE_BASE::hitTestObject(const rt::Node& item, const rt::Handle& target) {
    auto mc = target.lock();
    return mc && rt::boxesOverlap(item, *mc);
}

// Stricter than hitTestObject: the item's origin must lie in the target's shape, so touching an
// empty corner of its box is not enough.
bool STAGE_BASE::hitTestPoint(const rt::Node& item, const rt::Handle& target) {
    auto mc = target.lock();
    return mc && rt::shapeContains(*mc, item.localToGlobal({0, 0}));
}

// The listeners go first because the click manager is reached through game, which is dropped
// further down. Afterwards the slots are empty and fps falls back to 24.
void STAGE_BASE::_remove() {
    if (game && game->myClickManager) game->myClickManager->removeEventListenerAll(*this);
    for (const NamedSlot& named : NAMED_SLOTS)
        this->*named.slot = {};
    kyakuExitMC = {};
    charEnterMC = {};
    stageItemMC = {};
    stageKakudaiMC = {};
    stageMC = {};
    game = GameRef();
    removeChildren();
}
