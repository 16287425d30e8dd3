#include "mc/ItemWakuMC.h"

#include "StageTestBase.h"
#include "lib/BitmapDataMaster.h"
#include "lib/MyClickManager.h"
#include "mc/ItemMC.h"
#include "mc/SwipeItemMC.h"
#include "runtime/Picture.h"

#include <map>

namespace {

// Item pictures of the given sizes, by library name, in place of the drawn ones.
class ItemClipsTest : public StageTestBase {
protected:
    void SetUp() override {
        // The table is searched at each load, not copied here, so a test may add a size before it
        // sets the item. A name without an entry gives a null bitmap.
        h.game().bitmapDataMaster = std::make_unique<BitmapDataMaster>([this](const std::string& name) {
            auto size = sizes.find(name);
            return size == sizes.end()
                       ? nullptr
                       : std::make_shared<const rt::Bitmap>(size->second.first, size->second.second);
        });
        h.stage().addChild(waku);
        waku->setPosition({320, 600});
    }

    std::map<std::string, std::pair<int, int>> sizes = {
        {"ITEM_TEST_1_BMP", {120, 40}},  {"ITEM_TEST_2_BMP", {40, 50}},    {"ITEM_TEST_3_BMP", {80, 80}},
        {"ITEM_TEST_4_BMP", {40, 120}},  {"ITEM_TEST_5_BMP", {60, 60}},    {"ITEM_FRIEND_7_BMP", {50, 20}},
        {"ITEM_FRIEND_1_BMP", {50, 20}}, {"ITEM_TOKAI_1_BMP", {300, 100}},
    };
    std::shared_ptr<ItemWakuMC> waku = ItemWakuMC::create(h.game().library(), h.game().registryContext());
};

// A picture longer than 60 on either side is scaled by its longer side: 120 by 40 is halved to 60
// by 20. One slot serves all cases, so a scale left over from the previous item would fail the
// next.
TEST_F(ItemClipsTest, FittingTable) {
    struct Case {
        const char* name;
        int no;
        double width, height; // shown in the slot
    };
    const Case cases[] = {
        {"wide is fitted by its width", 1, 60, 20},
        {"small keeps its size", 2, 40, 50},
        {"square is fitted", 3, 60, 60},
        {"tall is fitted by its height", 4, 20, 60},
        {"exactly the limit keeps its size", 5, 60, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        waku->itemSet("TEST", c.no);
        EXPECT_DOUBLE_EQ(waku->itemMC()->width(), c.width);
        EXPECT_DOUBLE_EQ(waku->itemMC()->height(), c.height);
    }
}

TEST_F(ItemClipsTest, PictureIsCentredOnTheClip) {
    waku->itemSet("TEST", 2);
    const rt::Rect box = waku->itemMC()->boundsIn(waku->itemMC().get());
    EXPECT_DOUBLE_EQ(box.x, -20);
    EXPECT_DOUBLE_EQ(box.y, -25);
}

// Both bitmaps are 50 wide, so only the item number makes 7 larger. Its enlargement must be undone
// when 1 follows in the same slot.
TEST_F(ItemClipsTest, LargerFriendItemDoesNotCarryOver) {
    waku->itemSet("FRIEND", 7);
    EXPECT_DOUBLE_EQ(waku->itemMC()->width(), 60); // 80 drawn, fitted
    waku->itemSet("FRIEND", 1);
    EXPECT_DOUBLE_EQ(waku->itemMC()->width(), 50);
}

// One listener stays registered throughout; the slot's content alone decides whether a tap reaches
// it.
TEST_F(ItemClipsTest, EmptySlotTakesNoTouch) {
    int taps = 0;
    h.game().myClickManager->addEventListener(*waku, [&](const rt::PointerEvent&) { ++taps; });
    tapOn(*waku);
    EXPECT_EQ(taps, 0);
    waku->itemSet("TEST", 2);
    tapOn(*waku);
    EXPECT_EQ(taps, 1);
    waku->useItemCallBack();
    EXPECT_EQ(waku->getItemStat(), 0);
    EXPECT_EQ(waku->getItemNo(), 0);
    EXPECT_FALSE(waku->itemMC()->picture()->visible());
    tapOn(*waku);
    EXPECT_EQ(taps, 1);
}

TEST_F(ItemClipsTest, DragHidesAndRestoresThePicture) {
    waku->itemSet("TEST", 1);
    waku->catchItemDown();
    EXPECT_FALSE(waku->itemMC()->picture()->visible());
    waku->catchItemUp();
    EXPECT_TRUE(waku->itemMC()->picture()->visible());
}

TEST_F(ItemClipsTest, SwipeItemFitsExceptOnTokai) {
    auto swipe = SwipeItemMC::create(h.game().library(), h.game().registryContext());
    swipe->upItemMC();
    EXPECT_FALSE(swipe->visible());
    EXPECT_EQ(swipe->x(), SwipeItemMC::OFF_STAGE_X);
    swipe->itemSet("TEST", 1, 3);
    EXPECT_DOUBLE_EQ(swipe->itemMC()->width(), 60);
    EXPECT_EQ(swipe->getWakuNo(), 3);
    EXPECT_FALSE(swipe->visible()); // set, not yet dragged
    // TOKAI is not held to 60: its 300 wide bitmap shows at 180, a scale of 0.6.
    swipe->itemSet("TOKAI", 1, 2);
    EXPECT_DOUBLE_EQ(swipe->itemMC()->width(), 180);
    swipe->useItemStart();
    EXPECT_TRUE(swipe->visible());
    EXPECT_EQ(swipe->getItemStat(), 1);
    EXPECT_FALSE(swipe->touchEnabled());
    swipe->upItemMC();
    EXPECT_EQ(swipe->getItemNo(), 0);
    EXPECT_EQ(swipe->getWakuNo(), 0);
    EXPECT_EQ(swipe->getItemStat(), 0);
}

TEST_F(ItemClipsTest, NamesBuiltFromBadTagsFindNoPicture) {
    // The size is listed under exactly the name this tag would build, so the null bitmap comes
    // from the tag and not from a missing entry. The item number is still set.
    sizes["ITEM_te st_1_BMP"] = {40, 40};
    waku->itemSet("te st", 1);
    EXPECT_EQ(waku->itemMC()->picture()->bitmap(), nullptr);
    EXPECT_EQ(waku->getItemNo(), 1);
}

} // namespace
