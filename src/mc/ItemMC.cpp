/*
 * Keeps one picture child behind a handle and swaps its bitmap when an item is set. `init`
 * replaces the drawn children with that picture; after `_remove` the handle is empty, so
 * `setItemBmp` only stores the tag and number.
 */
#include "mc/ItemMC.h"

#include "GameContext.h"
#include "lib/BitmapDataMaster.h"
#include "lib/StageRules.h"
#include "lib/Tutility.h"
#include "runtime/Picture.h"

ItemMC::ItemMC(const std::any& context) : game(context) {}

std::string ItemMC::bmpName(const std::string& tag, int no) {
    return "ITEM_" + tag + "_" + std::to_string(no) + "_BMP";
}

void ItemMC::init() {
    removeChildren();
    Tutility::toEnabled(*this, false);
    auto bmp = std::make_shared<rt::Picture>();
    addChild(bmp);
    itemBmp = bmp->handle();
}

std::shared_ptr<rt::Picture> ItemMC::picture() const {
    return itemBmp.as<rt::Picture>();
}

void ItemMC::setItemBmp(const std::string& tag, int no) {
    stageTag = tag;
    itemNo = no;
    auto bmp = picture();
    if (!bmp) return;
    const std::string name = bmpName(tag, no);
    // The name is built from data: only a well-formed name reaches the library.
    const bool lookUp = game && game->bitmapDataMaster && rt::Registry::isBuiltName(name);
    bmp->setBitmap(lookUp ? game->bitmapDataMaster->getItemBmp(name) : nullptr);
    bmp->setPictureName(name);
    // A stage can name one item to be enlarged; the others stay at scale 1.
    const StageRules::ItemScale big = StageRules::of(tag).itemScale;
    const double scale = big.item == no ? big.scale : 1.0;
    bmp->setScale(scale);
    const rt::Rect box = bmp->contentBounds();
    // The bounds are multiplied by the scale to centre the enlarged picture: width 80 at scale 1.5
    // gives x = -60. The bitmap must be set before measuring.
    bmp->setX(-box.width * scale / 2);
    bmp->setY(-box.height * scale / 2);
}

void ItemMC::changeVisivleBmp(bool show) {
    if (auto bmp = picture()) bmp->setVisible(show);
}

void ItemMC::_remove() {
    if (auto bmp = picture()) removeChild(*bmp);
    itemBmp = {};
    game = GameRef();
    removeChildren();
}
