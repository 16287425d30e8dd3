/*
 * Shows one story row by choosing a background label, texts, an icon and a button from the saved
 * state of the stage. Every setter first empties the row through `setNoStage` and then turns on
 * only what its kind of story needs. `buttonStat` is the result that counts afterwards:
 * `myhitTest` answers only while it is 1.
 */
#include "mc/CharStageMC.h"

#include "Tables.h"
#include "lib/DrawnPath.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "runtime/HitTest.h"
#include "runtime/TextField.h"

namespace {
constexpr int BTN_STAGE = 1, BTN_ADD = 2;                       // `_goStageBtn`'s frames
constexpr int ICON_LOCKED = 1, ICON_OPEN = 2, ICON_WATCHED = 3; // `_specialStageIcon`'s
} // namespace

CharStageMC::CharStageMC(const std::any& context) : game(context) {}

rt::Contract CharStageMC::contract() {
    rt::Contract c;
    c.children = {{"_stageNoText", rt::ChildKind::Text},
                  {"_stageNameText", rt::ChildKind::Text},
                  {"_specialStageNameText", rt::ChildKind::Text},
                  {"_specialStageIcon", rt::ChildKind::Symbol, ICON_WATCHED},
                  {"_clearMarkMC", rt::ChildKind::Symbol, 0, {"ANIM_START"}},
                  {"_goStageBtn", rt::ChildKind::Symbol, BTN_ADD}};
    c.labels = {"NOTHING",       "MAIN_KAIHO",    "MAIN_MIKAIHO",   "AFTER_KAIHO",
                "AFTER_MIKAIHO", "SPECIAL_KAIHO", "SPECIAL_MIKAIHO"};
    c.sounds = {"SE_PON_SMALL"};
    return c;
}

void CharStageMC::drawn() {
    // The go button gets no touches of its own; a tap on it is found by testing the point in
    // `myhitTest`.
    setTouchChildren(false);
    setNoStage();
}

void CharStageMC::setText(const char* path, const std::string& text, bool shown) {
    auto& field = dynamic_cast<rt::TextField&>(DrawnPath::at(*this, path));
    field.setText(text);
    field.setVisible(shown);
}

// Also hides the clear stamp, so a row that is filled again has to be stamped again.
void CharStageMC::setNoStage() {
    stageNo = 0;
    buttonStat = 0;
    isAdd = false;
    showFrame(frameOfLabel("NOTHING"));
    for (const char* text : {"_stageNoText", "_stageNameText", "_specialStageNameText"})
        setText(text, "", false);
    for (const char* hidden : {"_specialStageIcon", "_goStageBtn", "_clearMarkMC"})
        DrawnPath::at(*this, hidden).setVisible(false);
}

void CharStageMC::setMainStage(int no) {
    setStage(no, "MAIN_KAIHO", "MAIN_MIKAIHO");
}

void CharStageMC::setAfterStage(int no) {
    setStage(no, "AFTER_KAIHO", "AFTER_MIKAIHO");
}

// Shared by main and after-stories, which differ only in the two labels; both read the same stage
// name and the same stage state for `no`.
void CharStageMC::setStage(int no, const char* open, const char* locked) {
    setNoStage();
    if (!game) return;
    GameContext& app = *game;
    stageNo = no;
    setText("_stageNoText", Tables::getTwoDigitNo(no), true);
    setText("_stageNameText", app._tables->getStageName(no), true);
    // Any state from `STEP_KAIHO_TAIKI` up counts as playable, so solved stages keep their button.
    const bool playable = app.pro->getStageStatFlg(no) >= Tables::STEP_KAIHO_TAIKI;
    buttonStat = playable ? 1 : 0;
    showFrame(frameOfLabel(playable ? open : locked));
    // A locked row still shows its number and name; its button stays hidden from `setNoStage`.
    if (!playable) return;
    rt::Node& btn = DrawnPath::at(*this, "_goStageBtn");
    btn.setVisible(true);
    Tutility::showFrameClamped(btn, BTN_STAGE);
}

void CharStageMC::setAddStage(int no) {
    setNoStage();
    if (!game) return;
    GameContext& app = *game;
    // Extra stories have their own numbering in the same field: `getStageNo` gives 3 for stage 3
    // and for extra story 3, and `checkAdd` tells them apart.
    stageNo = no;
    isAdd = true;
    setText("_specialStageNameText", app._tables->getAddStageName(no), true);
    const int state = app.pro->getAddStatFlg(no);
    rt::Node& icon = DrawnPath::at(*this, "_specialStageIcon");
    icon.setVisible(true);
    if (state == Tables::STEP_ADD_MIKAIHO) {
        showFrame(frameOfLabel("SPECIAL_MIKAIHO"));
        Tutility::showFrameClamped(icon, ICON_LOCKED);
        return;
    }
    buttonStat = 1;
    showFrame(frameOfLabel("SPECIAL_KAIHO"));
    // Only `STEP_ADD_CLEAR` shows as watched; every other state that gets here shows as open.
    Tutility::showFrameClamped(icon, state == Tables::STEP_ADD_CLEAR ? ICON_WATCHED : ICON_OPEN);
    rt::Node& btn = DrawnPath::at(*this, "_goStageBtn");
    btn.setVisible(true);
    Tutility::showFrameClamped(btn, BTN_ADD);
}

void CharStageMC::stampAnimStart() {
    auto& stamp = dynamic_cast<rt::Clip&>(DrawnPath::at(*this, "_clearMarkMC"));
    stamp.setVisible(true);
    stamp.playFrom("ANIM_START");
    if (game) game->soundMaster->playSE("SE_PON_SMALL");
}

bool CharStageMC::myhitTest(rt::Point stagePoint) const {
    // The stat is tested first because the box test does not look at visibility, and a locked
    // row's hidden button still has its box.
    return buttonStat == 1 && rt::boxContains(DrawnPath::at(*this, "_goStageBtn"), stagePoint);
}

void CharStageMC::_remove() {
    removeChildren();
}
