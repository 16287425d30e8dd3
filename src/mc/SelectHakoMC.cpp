/*
 * Shows a stage's photo by loading a named bitmap into a picture of the wanted kind and stacking
 * the pictures as children. Each change call asks addPhoto for a picture when its handle has
 * expired, then setPhoto fills it. The child list keeps the pictures alive, not the handles, so
 * one taken out of the tree is made anew when next needed.
 */
#include "mc/SelectHakoMC.h"

#include "GameContext.h"
#include "Tables.h"
#include "lib/BitmapDataMaster.h"
#include "lib/PictureName.h"
#include "runtime/Picture.h"

SelectHakoMC::SelectHakoMC(const std::any& context) : game(context) {}

rt::Contract SelectHakoMC::contract() {
    rt::Contract c;
    c.pictures = {"HAKO_DUMMY_BMP"};
    return c;
}

void SelectHakoMC::drawn() {
    setTouchEnabled(false);
    setTouchChildren(false);
}

// The new picture goes on top; with `replaceTop` the topmost child (the placeholder, or the picture
// that had the top place) goes first.
rt::Handle SelectHakoMC::addPhoto(bool replaceTop) {
    if (replaceTop && numChildren() > 0) removeChildAt(numChildren() - 1);
    auto picture = std::make_shared<rt::Picture>();
    addChild(picture);
    return picture->handle();
}

void SelectHakoMC::setPhoto(const rt::Handle& handle, const char* prefix, int no) {
    // Kept even when the rest is skipped, as setKaihoBmp takes its stage from here; a change call
    // has to come before it.
    stageNo = no;
    auto picture = handle.as<rt::Picture>();
    if (!picture || !game) return;
    const std::string name = PictureName::of(prefix, game->_tables->getStageTag(no), "_BMP");
    auto bmp = game->bitmapDataMaster->getPhotoBmp(name);
    picture->setBitmap(bmp);
    picture->setPictureName(name);
    // A 120 by 90 bitmap goes to (-60, -45), which puts its middle on the origin.
    if (bmp) picture->setPosition({-bmp->width() / 2.0, -bmp->height() / 2.0});
}

void SelectHakoMC::changeGrayHako(int no) {
    if (grayBmp.expired()) grayBmp = addPhoto(true);
    setPhoto(grayBmp, "PHOTO_GRAY_", no);
}

void SelectHakoMC::changeHako(int no) {
    // A live gray photo stays below for the dissolve to cover; without one the top child is
    // replaced.
    if (kaihoBmp.expired()) kaihoBmp = addPhoto(grayBmp.expired());
    setPhoto(kaihoBmp, "PHOTO_KAIHO_", no);
}

void SelectHakoMC::changeClearHako(int no) {
    if (clearBmp.expired()) clearBmp = addPhoto(true);
    setPhoto(clearBmp, "PHOTO_CLEAR_", no);
}

void SelectHakoMC::changeConfirmHako(int no, bool clear) {
    if (confirmBmp.expired()) {
        removeChildren();
        confirmBmp = addPhoto(false);
    }
    setPhoto(confirmBmp, clear ? "PHOTO_CLEAR_" : "PHOTO_KAIHO_", no);
}

void SelectHakoMC::setKaihoBmp(const rt::Handle& mask) {
    kaihoFlg = 1;
    changeHako(stageNo);
    if (auto picture = kaihoBmp.lock()) picture->setMask(mask);
}

void SelectHakoMC::resetMask() {
    if (auto picture = kaihoBmp.lock()) picture->setMask({});
}

void SelectHakoMC::_remove() {
    grayBmp = kaihoBmp = clearBmp = confirmBmp = {};
    removeChildren();
}
