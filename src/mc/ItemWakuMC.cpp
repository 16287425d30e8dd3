/*
 * Switches a slot between empty and holding an item, keeping tag, number, picture and touch in
 * step. `itemSet` fills it and `useItemCallBack` empties it, while the two catch methods change
 * only the picture's visibility, so a dragged item still belongs to its slot.
 */
#include "mc/ItemWakuMC.h"

#include "lib/Tutility.h"
#include "mc/ItemMC.h"

rt::Contract ItemWakuMC::contract() {
    rt::Contract c;
    c.children = {{"_itemMC", rt::ChildKind::Symbol}};
    c.frames = 1;
    return c;
}

void ItemWakuMC::fitSize(rt::Node& mc, double limit) {
    // Back to scale 1 first, so the last item's scale cannot affect the measurement. With limit
    // 60, 120 x 80 gets scale 0.5 and becomes 60 x 40.
    mc.setScale(1);
    const double w = mc.width();
    const double h = mc.height();
    if (w > h) {
        if (w > limit) mc.setScale(limit / w);
    } else if (h > limit) {
        mc.setScale(limit / h);
    }
}

void ItemWakuMC::init() {
    if (auto* mc = childAs<ItemMC>("_itemMC")) _itemMC = mc->handle();
    showFrame(1);
    Tutility::toEnabled(*this, false);
}

std::shared_ptr<ItemMC> ItemWakuMC::itemMC() const {
    return _itemMC.as<ItemMC>();
}

void ItemWakuMC::itemSet(const std::string& tag, int no) {
    stageTag = tag;
    itemNo = no;
    itemStat = 1;
    showFrame(1);
    if (auto mc = itemMC()) {
        mc->setItemBmp(tag, no);
        mc->changeVisivleBmp(true);
        // Fitting must follow `setItemBmp`, since it measures the new picture.
        fitSize(*mc, WH_SIZE_LIMIT);
    }
    Tutility::toEnabled(*this, true);
}

void ItemWakuMC::useItemCallBack() {
    stageTag.clear();
    itemNo = 0;
    itemStat = 0;
    showFrame(1);
    if (auto mc = itemMC()) {
        mc->changeVisivleBmp(false);
        mc->setScale(1);
    }
    Tutility::toEnabled(*this, false);
}

void ItemWakuMC::catchItemDown() {
    if (auto mc = itemMC()) mc->changeVisivleBmp(false);
}

void ItemWakuMC::catchItemUp() {
    if (auto mc = itemMC()) mc->changeVisivleBmp(true);
}

void ItemWakuMC::_remove() {
    if (auto mc = itemMC()) mc->_remove();
    _itemMC = {};
    removeChildren();
}
