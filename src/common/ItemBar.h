#pragma once
// The game scene's five-slot item bar (`ITEM_ARR`, the slots `_item1MC` .. `_item5MC` of the drawn
// `_headerMC`) and the item dragged out of it (`_swipeItemMC`): filling, emptying and replacing
// slots by item number, and the press-move-release machine of a drag. Which drop target takes the
// item is the scene's decision; the bar only arms, drags, returns and clears.
//
// The game scene makes one in `_start` over its layout and owns it until `_delete`; the clips belong
// to the layout. Items live only here: they are never saved. (waku slot, swipe dragged.)
#include "runtime/Geometry.h"
#include "runtime/Handle.h"

#include <array>
#include <string>

class ItemWakuMC;
class SwipeItemMC;

class ItemBar {
public:
    static constexpr int ITEM_MAX = 5;
    static constexpr double DRAG_LIFT = 50; // the dragged item stands this far above the finger

    ItemBar(rt::Node& header, const rt::Handle& swipeItemMC, std::string stageTag);

    // Slots, numbered 1 to 5 -----------------------------------------------------------------------
    ItemWakuMC* slot(int n) const;      // null outside 1..5 or when the layout lacks it
    int itemSet(int no);                // the first empty slot gets item `no`; its number, 0 when full
    void useItem(int n);                // empties slot n
    int removeItem(int no);             // empties the first slot holding `no`; its number, 0 if none
    int replaceItem(int no, int newNo); // the first slot holding `no` gets `newNo`; its number, 0 if none
    void changeItemAlpha(double alpha);
    void setEnabled(bool enabled); // touches of all five slots

    // Dragging -------------------------------------------------------------------------------------
    SwipeItemMC* swipe() const;
    bool press(rt::Point p);                   // arms for the first filled slot holding p
    bool move(rt::Point p, rt::Point pressAt); // true while the item follows the finger
    bool dragging() const;
    int armedSlot() const; // the slot the item is armed for; 0 when none
    bool inArmedSlot(rt::Point p) const;
    void returnItem(); // the armed slot shows its picture again
    void clear();      // the dragged item back to rest, off stage
    void cancel();     // a drag whose release was lost: return and clear

private:
    void follow(rt::Point p);

    std::array<rt::Handle, ITEM_MAX + 1> ITEM_ARR; // 0 unused
    rt::Handle swipeItemMC;
    std::string stageTag;
};
