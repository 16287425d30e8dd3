#pragma once
// The picture of one stage item: a clip holding a single picture child, centred on the clip's origin.
// Item n of a stage shows the library picture "ITEM_" + tag + "_" + n + "_BMP". Slots of the item bar,
// the dragged item and the item view each own one; it lives as long as its owner.
//
// The clip takes no touches itself: the slot or view around it decides what a touch does.
#include "GameContext.h"
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"
#include "runtime/Handle.h"

#include <memory>
#include <string>

namespace rt {
class Picture;
} // namespace rt

class ItemMC : public DrawnClass<ItemMC> {
public:
    // Takes the game from the registry context; drawn children are removed by `init` once the library
    // has built it.
    explicit ItemMC(const std::any& context);
    static constexpr const char* SYMBOL = "ItemMC";

    static std::string bmpName(const std::string& tag, int no); // "ITEM_TOMATO_1_BMP"

    // Removes every drawn child, switches touch off and adds the empty picture.
    void init();

    void setItemBmp(const std::string& tag, int no);
    const std::string& getStageTag() const { return stageTag; }
    void setStageTag(const std::string& tag) { stageTag = tag; }
    int getItemNo() const { return itemNo; }
    void setItemNo(int no) { itemNo = no; }
    void changeVisivleBmp(bool show);
    void _remove();

    std::shared_ptr<rt::Picture> picture() const; // null after `_remove`

protected:
    void drawn() override { init(); }

private:
    GameRef game;
    rt::Handle itemBmp; // the picture child
    std::string stageTag;
    int itemNo = 0;
};
