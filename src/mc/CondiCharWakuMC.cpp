/*
 * Switches a frame between an open character and the locked look, with `charNo` 0 standing for
 * locked. Unlike `CharWakuMC` it does not read the character's state; the caller chooses the look
 * by the method it calls.
 */
#include "mc/CondiCharWakuMC.h"

#include "Tables.h"
#include "lib/DrawnPath.h"
#include "lib/Tutility.h"
#include "mc/CharPhotoMC.h"
#include "mc/CharWakuMC.h"
#include "runtime/TextField.h"

CondiCharWakuMC::CondiCharWakuMC(const std::any& context) : game(context) {}

rt::Contract CondiCharWakuMC::contract() {
    rt::Contract c;
    c.children = {{"_charPhotoMC", rt::ChildKind::Symbol}, {"_charNameText", rt::ChildKind::Text}};
    return c;
}

void CondiCharWakuMC::drawn() {
    Tutility::toEnabled(*this, false);
}

void CondiCharWakuMC::changeColorPhoto(int no) {
    if (!game) return;
    charNo = no;
    rt::Node& photo = DrawnPath::at(*this, "_charPhotoMC");
    // An earlier `changeGrayPhoto` may have hidden the photo.
    photo.setVisible(true);
    dynamic_cast<CharPhotoMC&>(photo).changePhoto(no);
    dynamic_cast<rt::TextField&>(DrawnPath::at(*this, "_charNameText"))
        .setText(game->_tables->getCharName(no));
}

void CondiCharWakuMC::changeGrayPhoto() {
    charNo = 0;
    // The photo is hidden rather than changed, so this needs neither a character number nor the
    // game context.
    DrawnPath::at(*this, "_charPhotoMC").setVisible(false);
    dynamic_cast<rt::TextField&>(DrawnPath::at(*this, "_charNameText")).setText(CharWakuMC::LOCKED_NAME);
}

void CondiCharWakuMC::_remove() {
    // The photo is found among the children, so it is released before they are removed.
    dynamic_cast<CharPhotoMC&>(DrawnPath::at(*this, "_charPhotoMC"))._remove();
    removeChildren();
}
