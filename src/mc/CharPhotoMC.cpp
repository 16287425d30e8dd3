/*
 * Turns a character number into a picture name and puts that picture on the clip. `changePhoto`
 * and `changeGrayPhoto` both go through `show`, which makes or reuses the picture behind the given
 * handle, and each then hides the other's picture. Without a game context both return at once and
 * the stand-by picture stays.
 */
#include "mc/CharPhotoMC.h"

#include "Tables.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "runtime/Picture.h"

CharPhotoMC::CharPhotoMC(const std::any& context) : game(context) {}

rt::Contract CharPhotoMC::contract() {
    rt::Contract c;
    c.pictures = {"CHAR_DUMMY_BMP"};
    return c;
}

void CharPhotoMC::drawn() {
    setTouchEnabled(false);
    setTouchChildren(false);
}

bool CharPhotoMC::isFinalCleared(GameContext& game) {
    // Both ends count; a `STAGE_MAX` below 40 gives false.
    for (int no = FINAL_STAGE; no <= game.pro->STAGE_MAX; ++no)
        if (game.pro->getStageStatFlg(no) >= Tables::STEP_CLEAR_TAIKI) return true;
    return false;
}

void CharPhotoMC::changePhoto(int no) {
    if (!game) return;
    charNo = no;
    const int slot = game->_tables->getCharSaveKanriNo(no);
    const bool clearLook = slot == BOY_SLOT && isFinalCleared(*game);
    show(colorBmp, "CHAR_" + std::to_string(slot) + (clearLook ? "_CLEAR_BMP" : "_BMP"));
    if (auto gray = grayBmp.lock()) gray->setVisible(false);
}

void CharPhotoMC::changeGrayPhoto(int no) {
    if (!game) return;
    charNo = no;
    show(grayBmp, "CHAR_GRAY_" + std::to_string(game->_tables->getCharSaveKanriNo(no)) + "_BMP");
    if (auto color = colorBmp.lock()) color->setVisible(false);
}

void CharPhotoMC::show(rt::Handle& slot, const std::string& name) {
    // Child 0 is the stand-by picture only before the first `addChild`; the flag keeps later calls
    // from taking out the colour or grey picture instead.
    if (!standByGone) {
        standByGone = true;
        if (numChildren() > 0) removeChildAt(0);
    }
    auto picture = slot.as<rt::Picture>();
    if (!picture) {
        picture = std::make_shared<rt::Picture>();
        addChild(picture);
        slot = picture->handle();
    }
    auto bmp = game->bitmapDataMaster->getCharPhotoBmp(name);
    picture->setBitmap(bmp);
    picture->setPictureName(name);
    picture->setVisible(true);
    // A bitmap of 200 x 100 goes to (-100, -50); with a null one the position stays as it was.
    if (bmp) picture->setPosition({-bmp->width() / 2.0, -bmp->height() / 2.0});
    pictureName = name;
}

void CharPhotoMC::_remove() {
    colorBmp = grayBmp = {};
    removeChildren();
}
