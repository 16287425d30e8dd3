/*
 * Drives the food clip through raw, cooked and burnt on each side, through flips, and through the
 * replacement of a burnt piece. The fixture creates the food with a loader that answers each
 * picture name with a 40 by 20 bitmap, puts it on the stage and runs play_loop after every tick.
 * Each test then picks a kind with setFood, lets an exact number of frames pass and reads the
 * sides back by number, 1 or 2; side 2 starts on the grill.
 */
#include "mc/ItemFoodMC.h"

#include "EffectFixture.h"
#include "runtime/Picture.h"

namespace {

class ItemFoodMCTest : public EffectFixture {
protected:
    ItemFoodMCTest() {
        food = ItemFoodMC::create(library, FPS, [this](const std::string& name) {
            asked.push_back(name);
            return std::make_shared<rt::Bitmap>(40, 20);
        });
        own(food, [this] { food->play_loop(); });
    }
    // The tests expect smoke just while the side on the grill is cooked, so a flip can switch it
    // off.
    bool smoke() const { return food->kemuri()->visible(); }

    std::shared_ptr<ItemFoodMC> food;
    std::vector<std::string> asked;
};

TEST_F(ItemFoodMCTest, EachKindCooksAndBurnsAtItsFrameCounts) {
    struct Case {
        int kind;
        int cookFrames; // int(24 * grilling seconds)
    };
    const Case cases[] = {{1, 216}, {2, 264}, {3, 288}, {4, 192}, {5, 144}, {6, 96}};
    const int burnFrames = 120; // int(24 * 5)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The food is shared by all the cases and the previous one left side 2 burnt, so setFood
        // has to make it raw again and restart its count.
        food->setFood(c.kind);
        EXPECT_FALSE(smoke());
        // For kind 1, 215 frames leave the side raw and the 216th cooks it; the count then
        // restarts at 0, and 120 more frames burn it, 336 in all.
        loop.frames(c.cookFrames - 1);
        EXPECT_EQ(food->getFireStat(2), ItemFoodMC::NAMA);
        loop.frames(1);
        EXPECT_EQ(food->getFireStat(2), ItemFoodMC::YAKI);
        EXPECT_EQ(food->getDelayCnt(2), 0);
        EXPECT_TRUE(smoke());
        loop.frames(burnFrames - 1);
        EXPECT_EQ(food->getFireStat(2), ItemFoodMC::YAKI);
        loop.frames(1);
        EXPECT_EQ(food->getFireStat(2), ItemFoodMC::KOGE);
        EXPECT_EQ(food->getFireStat(1), ItemFoodMC::NAMA); // only the side on the grill cooks
        // The name holds the kind, the side facing up and that side's state: 1 raw, 2 cooked, 3
        // burnt. Side 1 faces up here and is still raw.
        EXPECT_EQ(food->picture()->pictureName(), "BBQ_" + std::to_string(c.kind) + "_1_1_BMP");
    }
}

TEST_F(ItemFoodMCTest, TakenOnlyWithBothSidesCookedAndNeitherBurnt) {
    food->setFood(6);
    loop.frames(96);
    EXPECT_FALSE(food->checkGet()); // side 1 is still raw
    food->reverseFood();
    EXPECT_EQ(food->picture()->pictureName(), "BBQ_6_2_2_BMP"); // the cooked side now faces up
    EXPECT_FALSE(smoke());                                      // side 1, on the grill, is raw
    // Side 1 needs 96 frames of its own, while side 2 stays cooked because it is off the grill.
    loop.frames(96);
    EXPECT_TRUE(food->checkGet());
    EXPECT_TRUE(smoke());
    loop.frames(120);
    EXPECT_EQ(food->getFireStat(1), ItemFoodMC::KOGE);
    EXPECT_FALSE(food->checkGet());
}

TEST_F(ItemFoodMCTest, FlippingKeepsEachSidesCount) {
    food->setFood(6);
    loop.frames(50);
    food->reverseFood();
    loop.frames(30);
    food->reverseFood();
    EXPECT_EQ(food->getDelayCnt(2), 50);
    EXPECT_EQ(food->getDelayCnt(1), 30);
    // With the 50 frames from before the flips this makes 95, one short of cooking.
    loop.frames(45);
    EXPECT_EQ(food->getFireStat(2), ItemFoodMC::NAMA);
    loop.frames(1); // 96 frames on the grill in all
    EXPECT_EQ(food->getFireStat(2), ItemFoodMC::YAKI);
    EXPECT_EQ(food->getDelayCnt(1), 30);
}

TEST_F(ItemFoodMCTest, ABurntSideTurnedUpIsReplacedByAFreshRawPiece) {
    food->setFood(6);
    EXPECT_FALSE(food->checkKoge());
    EXPECT_FALSE(food->checkPlaying());
    loop.frames(96 + 120);
    food->reverseFood();
    EXPECT_EQ(food->picture()->pictureName(), "BBQ_6_2_3_BMP");
    ASSERT_TRUE(food->checkKoge());
    EXPECT_TRUE(food->checkPlaying()); // the owner ignores taps now
    EXPECT_EQ(food->getStep(), ItemFoodMC::STEP_ANIM);
    // The animation goes from "CHANGE_START" (2) past "CHANGE" (7) to its last frame (12).
    loop.frames(5);
    EXPECT_EQ(food->getMenStat(), ItemFoodMC::OMOTE);
    EXPECT_EQ(food->getFireStat(2), ItemFoodMC::NAMA);
    EXPECT_EQ(food->picture()->pictureName(), "BBQ_6_1_1_BMP");
    EXPECT_EQ(food->getStep(), ItemFoodMC::STEP_ANIM);
    // Nine frames into the animation the clip stands on frame 11, so the next frame ends it.
    loop.frames(4);
    EXPECT_EQ(food->getDelayCnt(2), 0); // nothing cooks during the replacement
    loop.frames(1);
    EXPECT_FALSE(food->checkPlaying());
    EXPECT_EQ(food->getStep(), ItemFoodMC::STEP_FIRE);
    // Cooking starts on the tick after the one that ended the animation, hence a count of 1.
    loop.frames(1);
    EXPECT_EQ(food->getDelayCnt(2), 1);
}

TEST_F(ItemFoodMCTest, SmokeIsOffAndTakesNoTouchesOnCreation) {
    EXPECT_FALSE(smoke());
    EXPECT_FALSE(food->kemuri()->touchEnabled());
    EXPECT_EQ(food->picture()->bitmap(), nullptr); // the empty picture until a kind is set
    food->_remove();
    EXPECT_EQ(food->picture(), nullptr);
    EXPECT_EQ(food->numChildren(), 0);
    EXPECT_EQ(food->getStep(), ItemFoodMC::STEP_END);
}

} // namespace
