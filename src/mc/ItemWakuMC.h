#pragma once
// One slot of the five-slot item bar in the game scene's header. It holds at most one item, shown by
// its `_itemMC` fitted into 60 points, and takes touches only while it holds one. The game scene keeps
// the five slots `_item1MC` to `_item5MC` and owns them through its drawn layout.
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"
#include "runtime/Handle.h"

#include <memory>
#include <string>

class ItemMC;

class ItemWakuMC : public DrawnClass<ItemWakuMC> {
public:
    static constexpr int WH_SIZE_LIMIT = 60; // largest side of the item picture, in points

    static constexpr const char* SYMBOL = "ItemWakuMC";

    static rt::Contract contract();
    // Scales `mc` from 1 so that its larger side is at most `limit`; pictures that fit keep scale 1.
    static void fitSize(rt::Node& mc, double limit);

    void init(); // takes `_itemMC`, stays on frame 1 and switches its own touch off (empty)

    void itemSet(const std::string& tag, int no);
    void useItemCallBack(); // empties the slot
    void catchItemDown();   // hides the picture while the item is dragged out
    void catchItemUp();     // shows it again
    int getItemNo() const { return itemNo; }
    int getItemStat() const { return itemStat; }
    const std::string& getStageTag() const { return stageTag; }
    std::shared_ptr<ItemMC> itemMC() const; // null when the layout has none
    void _remove();

protected:
    void drawn() override { init(); }

private:
    rt::Handle _itemMC; // placed in the editor
    std::string stageTag;
    int itemNo = 0;
    int itemStat = 0; // 0 empty, 1 holds an item
};
