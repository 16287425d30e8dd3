/*
 * Carries the picture and numbers of the item being dragged. itemSet loads and scales the picture,
 * useItemStart shows the clip, and upItemMC hides it and zeroes the numbers, so itemSet has to run
 * again before the next drag.
 */
#include "mc/SwipeItemMC.h"

#include "lib/StageRules.h"
#include "lib/Tutility.h"
#include "mc/ItemMC.h"
#include "mc/ItemWakuMC.h"

rt::Contract SwipeItemMC::contract() {
    rt::Contract c;
    c.children = {{"_itemMC", rt::ChildKind::Symbol}};
    return c;
}

void SwipeItemMC::init() {
    if (auto* mc = childAs<ItemMC>("_itemMC")) _itemMC = mc->handle();
    Tutility::toEnabled(*this, false);
}

std::shared_ptr<ItemMC> SwipeItemMC::itemMC() const {
    return _itemMC.as<ItemMC>();
}

void SwipeItemMC::itemSet(const std::string& tag, int no, int slot) {
    stageTag = tag;
    itemNo = no;
    wakuNo = slot;
    auto mc = itemMC();
    if (!mc) return;
    mc->setItemBmp(tag, no);
    mc->changeVisivleBmp(true);
    mc->setScale(1);
    // A stage's own drag scale wins when it is above 0; otherwise the picture is fitted to
    // WH_SIZE_LIMIT.
    if (const double scale = StageRules::of(tag).dragScale; scale > 0)
        mc->setScale(scale);
    else
        ItemWakuMC::fitSize(*mc, WH_SIZE_LIMIT);
}

void SwipeItemMC::useItemStart() {
    itemStat = 1;
    setVisible(true);
}

void SwipeItemMC::upItemMC() {
    itemNo = 0;
    wakuNo = 0;
    setVisible(false);
    setX(OFF_STAGE_X);
    itemStat = 0;
}

void SwipeItemMC::_remove() {
    if (auto mc = itemMC()) mc->_remove();
    _itemMC = {};
    removeChildren();
}
