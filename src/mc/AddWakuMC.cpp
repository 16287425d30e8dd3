/*
 * Fills one story box from the tables and the player's progress. `changeWaku` does all the reading
 * and sets every part of the box from it; the hit test, button scale and watched mark are small
 * steps for the page to call afterwards. Parts are looked up by name on each use, so nothing here
 * may be called after `_remove`.
 */
#include "mc/AddWakuMC.h"

#include "Tables.h"
#include "common/ScenarioLine.h"
#include "lib/DrawnPath.h"
#include "lib/Pro.h"
#include "lib/TextAutoSize.h"
#include "lib/Tutility.h"
#include "mc/AddCondition.h"
#include "mc/CharPhotoMC.h"
#include "runtime/HitTest.h"
#include "runtime/TextField.h"

#include <string>

namespace {
constexpr int TAG_LOCKED = 1, TAG_OPEN = 2, TAG_WATCHED = 3; // `_tagMC`'s frames
constexpr int LOOK_LOCKED = 1, LOOK_OPEN = 2;                // `_iconMC`'s and `_haikeiMC`'s
constexpr int STORY_FRAMES = 18;                             // `_storyNoMC`: one per story

std::string photoName(int no) {
    return "_photo" + std::to_string(no) + "MC";
}
} // namespace

AddWakuMC::AddWakuMC(const std::any& context) : game(context) {}

rt::Contract AddWakuMC::contract() {
    rt::Contract c;
    // The number after a kind is the highest frame this class asks of that clip.
    c.children = {{"_storyNoMC", rt::ChildKind::Symbol, STORY_FRAMES},
                  {"_storyNameTxt", rt::ChildKind::Text},
                  {"_tagMC", rt::ChildKind::Symbol, TAG_WATCHED},
                  {"_iconMC", rt::ChildKind::Symbol, LOOK_OPEN},
                  {"_haikeiMC", rt::ChildKind::Symbol, LOOK_OPEN},
                  {"_newMarkMC", rt::ChildKind::Symbol},
                  {"_setsumeiTxt", rt::ChildKind::Text},
                  {"_condiBunshiTxt", rt::ChildKind::Text},
                  {"_condiBunboTxt", rt::ChildKind::Text},
                  {"_condiBtn", rt::ChildKind::Symbol},
                  {"_condiHitAreaMC", rt::ChildKind::Any}};
    for (int no = 1; no <= PHOTO_MAX; ++no)
        c.children.push_back({photoName(no), rt::ChildKind::Symbol});
    return c;
}

void AddWakuMC::drawn() {
    Tutility::toEnabled(*this, false);
    auto& mark = dynamic_cast<rt::Clip&>(DrawnPath::at(*this, "_newMarkMC"));
    // The mark stays still and hidden until `changeWaku` finds the story new.
    mark.stop();
    mark.setVisible(false);
}

void AddWakuMC::changeWaku(int no) {
    if (!game) return;
    GameContext& app = *game;
    stageNo = no;
    auto text = [this](const char* path) -> rt::TextField& {
        return dynamic_cast<rt::TextField&>(DrawnPath::at(*this, path));
    };
    text("_storyNameTxt").setText(app._tables->getAddStageName(no));
    // A story number beyond the clip's last frame shows that last frame.
    Tutility::showFrameClamped(DrawnPath::at(*this, "_storyNoMC"), no);
    const int state = app.pro->getAddStatFlg(no);
    // The states are ordered: any state from this step up counts as unlocked, and the clear state
    // then picks the watched tag.
    const bool open = state >= Tables::STEP_ADD_KAIHO_TAIKI;
    Tutility::showFrameClamped(DrawnPath::at(*this, "_tagMC"), !open                             ? TAG_LOCKED
                                                               : state == Tables::STEP_ADD_CLEAR ? TAG_WATCHED
                                                                                                 : TAG_OPEN);
    for (const char* look : {"_iconMC", "_haikeiMC"})
        Tutility::showFrameClamped(DrawnPath::at(*this, look), open ? LOOK_OPEN : LOOK_LOCKED);
    auto& mark = dynamic_cast<rt::Clip&>(DrawnPath::at(*this, "_newMarkMC"));
    // Unlocked but not yet watched. A box that is filled again may have the mark running, so the
    // other case stops it as well as hiding it.
    const bool fresh = open && state != Tables::STEP_ADD_CLEAR;
    mark.setVisible(fresh);
    if (fresh)
        mark.playFrom(1);
    else
        mark.stop();
    text("_setsumeiTxt").setText(open ? ScenarioLine::withBreaks(app._tables->getAddStageComment(no)) : "");
    // The height is measured from the text, so this must follow `setText`; a locked story is
    // fitted to an empty text.
    TextAutoSize::fitHeight(text("_setsumeiTxt"));
    // Done over total: with two condition stages of which one has its after-story open, the fields
    // read 1 and 2.
    text("_condiBunshiTxt").setText(std::to_string(AddCondition::doneCount(app, no)));
    text("_condiBunboTxt").setText(std::to_string(AddCondition::stages(app, no).size()));
    const auto chars = app._tables->getCharOfAddStage(no);
    for (int i = 1; i <= PHOTO_MAX; ++i) {
        rt::Node& holder = DrawnPath::at(*this, photoName(i));
        // With two characters the third holder is hidden; characters beyond the third are not
        // shown.
        holder.setVisible(i <= static_cast<int>(chars.size()));
        if (i > static_cast<int>(chars.size())) continue;
        const int charNo = chars[i - 1];
        // A character not yet unlocked keeps its holder visible, but its photo is not set, so the
        // holder stays as it was.
        if (app.pro->getCharStatFlg(charNo) >= Tables::STEP_CHAR_KAIHO)
            dynamic_cast<CharPhotoMC&>(holder).changePhoto(charNo);
    }
}

bool AddWakuMC::condiHitTestPoint(rt::Point stagePoint) const {
    // The area is a child separate from the button, so shrinking the held button does not shrink
    // the region the finger must stay in.
    return rt::boxContains(DrawnPath::at(*this, "_condiHitAreaMC"), stagePoint);
}

void AddWakuMC::changeBtnScale(double scale) {
    rt::Node& btn = DrawnPath::at(*this, "_condiBtn");
    btn.setScaleX(scale);
    btn.setScaleY(scale);
}

// Changes only what is drawn; the stored progress is not written here. The icon and background are
// left alone, as a story being watched already has their unlocked look.
void AddWakuMC::changeVisibleNew() {
    Tutility::showFrameClamped(DrawnPath::at(*this, "_tagMC"), TAG_WATCHED);
    auto& mark = dynamic_cast<rt::Clip&>(DrawnPath::at(*this, "_newMarkMC"));
    mark.stop();
    mark.setVisible(false);
}

void AddWakuMC::_remove() {
    // The photo holders are found by name, so they are cleaned up while they are still children.
    for (int no = 1; no <= PHOTO_MAX; ++no)
        dynamic_cast<CharPhotoMC&>(DrawnPath::at(*this, photoName(no)))._remove();
    removeChildren();
}
