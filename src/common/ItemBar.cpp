/*
 * Keeps items in the header's slots and carries one of them along with the finger. The slot clips
 * and the dragged clip hold the state: what each slot contains and which slot the drag came from.
 * The bar itself stores just handles and the stage tag, and looks the clips up on each call. A
 * drag runs through `press` and `move`; the caller then settles it with `useItem` or `returnItem`,
 * and calls `clear` last.
 */
#include "common/ItemBar.h"

#include "lib/Tutility.h"
#include "mc/ItemMC.h"
#include "mc/ItemWakuMC.h"
#include "mc/SwipeItemMC.h"
#include "runtime/HitTest.h"

ItemBar::ItemBar(rt::Node& header, const rt::Handle& swipe, std::string tag)
    : swipeItemMC(swipe), stageTag(std::move(tag)) {
    // A slot the header lacks leaves its handle empty; `slot` then gives null and the loops below
    // pass over it.
    for (int n = 1; n <= ITEM_MAX; ++n)
        if (auto* mc = header.childByName("_item" + std::to_string(n) + "MC")) ITEM_ARR[n] = mc->handle();
    // The parameter `swipe` hides the method of that name here, hence `this->`.
    if (SwipeItemMC* s = this->swipe()) s->upItemMC();
}

// Slots -------------------------------------------------------------------------------------------------

ItemWakuMC* ItemBar::slot(int n) const {
    // The 0 that `armedSlot` gives when nothing is armed ends here too, so callers can pass it on
    // unchecked.
    if (n < 1 || n > ITEM_MAX) return nullptr;
    return ITEM_ARR[n].as<ItemWakuMC>().get();
}

int ItemBar::itemSet(int no) {
    for (int n = 1; n <= ITEM_MAX; ++n)
        if (ItemWakuMC* s = slot(n); s && s->getItemStat() == 0) {
            s->itemSet(stageTag, no);
            return n;
        }
    return 0;
}

void ItemBar::useItem(int n) {
    if (ItemWakuMC* s = slot(n)) s->useItemCallBack();
}

int ItemBar::removeItem(int no) {
    // With item 3 in slots 2 and 4, slot 2 is emptied and 2 returned; slot 4 keeps its item.
    for (int n = 1; n <= ITEM_MAX; ++n)
        if (ItemWakuMC* s = slot(n); s && s->getItemStat() > 0 && s->getItemNo() == no) {
            s->useItemCallBack();
            return n;
        }
    return 0;
}

// The dragged item is armed again for the slot, so a drag still under way carries the new item.
int ItemBar::replaceItem(int no, int newNo) {
    for (int n = 1; n <= ITEM_MAX; ++n)
        if (ItemWakuMC* s = slot(n); s && s->getItemStat() > 0 && s->getItemNo() == no) {
            s->itemSet(stageTag, newNo);
            if (SwipeItemMC* sw = swipe()) sw->itemSet(stageTag, newNo, n);
            return n;
        }
    return 0;
}

void ItemBar::changeItemAlpha(double alpha) {
    for (int n = 1; n <= ITEM_MAX; ++n)
        if (ItemWakuMC* s = slot(n))
            if (auto item = s->itemMC()) item->setAlpha(alpha);
}

void ItemBar::setEnabled(bool enabled) {
    for (int n = 1; n <= ITEM_MAX; ++n)
        if (ItemWakuMC* s = slot(n)) Tutility::toEnabled(*s, enabled);
}

// Dragging ---------------------------------------------------------------------------------------------

SwipeItemMC* ItemBar::swipe() const {
    return swipeItemMC.as<SwipeItemMC>().get();
}

bool ItemBar::press(rt::Point p) {
    SwipeItemMC* sw = swipe();
    if (!sw) return false;
    for (int n = 1; n <= ITEM_MAX; ++n)
        if (ItemWakuMC* s = slot(n); s && s->getItemStat() > 0 && rt::boxContains(*s, p)) {
            sw->itemSet(stageTag, s->getItemNo(), n);
            return true;
        }
    return false;
}

// The drag starts once the finger leaves the armed slot, having been pressed inside it.
bool ItemBar::move(rt::Point p, rt::Point pressAt) {
    SwipeItemMC* sw = swipe();
    if (!sw) return false;
    // Once the drag runs, the slot tests below no longer apply, so the item follows the finger
    // even back over its own slot.
    if (sw->getItemStat() > 0) {
        follow(p);
        return true;
    }
    ItemWakuMC* s = slot(sw->getWakuNo());
    if (!s || rt::boxContains(*s, p) || !rt::boxContains(*s, pressAt)) return false;
    sw->useItemStart();
    s->catchItemDown();
    follow(p);
    return true;
}

bool ItemBar::dragging() const {
    SwipeItemMC* sw = swipe();
    return sw && sw->getItemStat() > 0;
}

int ItemBar::armedSlot() const {
    SwipeItemMC* sw = swipe();
    return sw ? sw->getWakuNo() : 0;
}

bool ItemBar::inArmedSlot(rt::Point p) const {
    ItemWakuMC* s = slot(armedSlot());
    return s && rt::boxContains(*s, p);
}

void ItemBar::returnItem() {
    // A slot emptied during the drag has no picture to bring back.
    if (ItemWakuMC* s = slot(armedSlot()); s && s->getItemStat() > 0) s->catchItemUp();
}

void ItemBar::clear() {
    if (SwipeItemMC* sw = swipe()) sw->upItemMC();
}

void ItemBar::cancel() {
    // The slot number is read from the dragged clip, so the return comes before that clip is
    // reset.
    returnItem();
    clear();
}

void ItemBar::follow(rt::Point p) {
    SwipeItemMC* sw = swipe();
    rt::Node* parent = sw ? sw->parent() : nullptr;
    if (!parent) return;
    // The lift is taken off in global coordinates, before the conversion: a finger at y 300 puts
    // the item at global y 250.
    sw->setPosition(parent->globalToLocal({p.x, p.y - DRAG_LIFT}));
}
