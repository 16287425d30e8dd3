/*
 * Shows a story's photo in a single picture that is made on the first change and reused for later
 * ones.
 */
#include "mc/AddPhotoMC.h"

#include "GameContext.h"
#include "lib/BitmapDataMaster.h"
#include "lib/PictureName.h"
#include "lib/Tutility.h"
#include "runtime/Picture.h"

rt::Contract AddPhotoMC::contract() {
    rt::Contract c;
    c.pictures = {"HAKO_DUMMY_BMP"};
    return c;
}

void AddPhotoMC::drawn() {
    Tutility::toEnabled(*this, false);
}

void AddPhotoMC::changePhoto(const std::string& stageTag) {
    // Also true after `_remove`, which empties the handle; whatever the holder contains then makes
    // way for the picture.
    if (photo.expired()) {
        removeChildren();
        auto picture = std::make_shared<rt::Picture>();
        addChild(picture);
        photo = picture->handle();
    }
    auto picture = photo.as<rt::Picture>();
    if (!picture || !game) return;
    const std::string name = PictureName::of("ADD_", stageTag, "_BMP");
    auto bmp = game->bitmapDataMaster->getPhotoBmp(name);
    picture->setBitmap(bmp);
    picture->setPictureName(name);
    // Half the size to the left and up: a 200 by 100 photo goes to (-100, -50).
    if (bmp) picture->setPosition({-bmp->width() / 2.0, -bmp->height() / 2.0});
}

void AddPhotoMC::_remove() {
    photo = {};
    removeChildren();
}
