/*
 * Shows one character according to its saved state: open with photo and name, or locked with a
 * substitute name. `changeWaku` sets `stat` along with the look, and the pages read it to decide
 * on a tap. The photo and the mark are looked up by name at each use, so no pointers to them are
 * kept.
 */
#include "mc/CharWakuMC.h"

#include "Tables.h"
#include "lib/DrawnPath.h"
#include "lib/Pro.h"
#include "lib/Tutility.h"
#include "mc/CharPhotoMC.h"
#include "runtime/TextField.h"
#include "system/SceneController.h"

CharWakuMC::CharWakuMC(const std::any& context) : game(context) {}

rt::Contract CharWakuMC::contract() {
    rt::Contract c;
    c.children = {{"_charPhotoMC", rt::ChildKind::Symbol},
                  {"_charNameText", rt::ChildKind::Text},
                  {"_newMarkMC", rt::ChildKind::Symbol}};
    return c;
}

void CharWakuMC::drawn() {
    setTouchChildren(false);
    Tutility::toEnabled(DrawnPath::at(*this, "_newMarkMC"), false);
    changeVisibleNew();
}

CharPhotoMC& CharWakuMC::photo() const {
    return dynamic_cast<CharPhotoMC&>(DrawnPath::at(*this, "_charPhotoMC"));
}

void CharWakuMC::changeWaku(int no) {
    if (!game) return;
    GameContext& app = *game;
    charNo = no;
    const int state = app.pro->getCharStatFlg(no);
    // Clears the mark left by the character shown before.
    changeVisibleNew();
    auto& name = dynamic_cast<rt::TextField&>(DrawnPath::at(*this, "_charNameText"));
    if (state >= Tables::STEP_CHAR_KAIHO) {
        stat = 1;
        photo().changePhoto(no);
        name.setText(app._tables->getCharName(no));
        // The mark plays for exactly this state; a character in a higher state is open but no
        // longer new.
        if (state == Tables::STEP_CHAR_KAIHO) {
            auto& mark = dynamic_cast<rt::Clip&>(DrawnPath::at(*this, "_newMarkMC"));
            mark.setVisible(true);
            mark.playFrom(1);
        }
        return;
    }
    stat = 0;
    // Only the selection shows who is still locked as a grey figure.
    if (app.sceneController->getStartSceneClass() == "SelectScene") photo().changeGrayPhoto(no);
    name.setText(LOCKED_NAME);
}

// Changes only the display, not the saved state: `changeWaku` shows the mark again while the state
// is still `STEP_CHAR_KAIHO`.
void CharWakuMC::changeVisibleNew() {
    auto& mark = dynamic_cast<rt::Clip&>(DrawnPath::at(*this, "_newMarkMC"));
    mark.stop();
    mark.setVisible(false);
}

void CharWakuMC::_remove() {
    photo()._remove();
    removeChildren();
}
