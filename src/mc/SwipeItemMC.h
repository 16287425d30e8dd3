#pragma once
// The item that follows the finger while the player drags it out of the item bar. One per game scene,
// placed in its layout as `_swipeItemMC`. It never takes touches: the drop targets (stage clip, zoom
// views, item view) read its number and test its bounds.
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"
#include "runtime/Handle.h"

#include <memory>
#include <string>

class ItemMC;

class SwipeItemMC : public DrawnClass<SwipeItemMC> {
public:
    static constexpr int WH_SIZE_LIMIT = 60; // largest side of the dragged picture, in points
    static constexpr double OFF_STAGE_X = 3000;

    static constexpr const char* SYMBOL = "SwipeItemMC";

    static rt::Contract contract();

    void init(); // takes `_itemMC` and switches touch off for the whole clip

    void itemSet(const std::string& tag, int no, int slot); // does not show the clip
    void useItemStart();                                    // the drag begins: shown, itemStat 1
    void upItemMC();                                        // the drag or press ends: hidden, off stage
    int getItemNo() const { return itemNo; }
    int getItemStat() const { return itemStat; }
    int getWakuNo() const { return wakuNo; }
    const std::string& getStageTag() const { return stageTag; }
    std::shared_ptr<ItemMC> itemMC() const; // null when the layout has none
    void _remove();

protected:
    void drawn() override { init(); }

private:
    rt::Handle _itemMC; // placed in the editor
    std::string stageTag;
    int itemNo = 0;
    int wakuNo = 0;   // source slot 1..5; 0 = none
    int itemStat = 0; // 0 not dragging, 1 dragging
};
