/*
 * Checks the star's wait, twinkle and shift, both for a star that plays once and for one that
 * repeats. The number given to _start is the wait in frames: the star shows on the last of them
 * and ends its twinkle 11 frames later.
 */
#include "mc/ItemStarMC.h"

#include "EffectFixture.h"

namespace {

class ItemStarMCTest : public EffectFixture {
protected:
    ItemStarMCTest() {
        star = ItemStarMC::create(library);
        star->setPosition({100, 200});
        own(star, [this] { star->play_loop(); });
    }
    bool shown() const { return star->childByName("_starMC")->visible(); }

    std::shared_ptr<ItemStarMC> star;
};

TEST_F(ItemStarMCTest, AOnceOnlyStarTwinklesOnceAndEndsShifted) {
    star->_start(1, true);
    EXPECT_FALSE(shown());
    loop.frames(1);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(star->isPlaying());
    loop.frames(10); // frames 2 to 11 of the twinkle
    EXPECT_EQ(star->getStat(), 1);
    loop.frames(1); // its last frame
    EXPECT_EQ(star->getStat(), 0);
    EXPECT_EQ(star->getStep(), ItemStarMC::STEP_END);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(star->isPlaying());
    EXPECT_EQ(star->x(), 140);
    EXPECT_EQ(star->y(), 260);
    // A once-only star must not start another wait, so nothing moves however long the loop runs.
    loop.frames(100);
    EXPECT_EQ(star->x(), 140);
    EXPECT_FALSE(shown());
}

TEST_F(ItemStarMCTest, ARepeatingStarWaitsBeforeEachTwinkleAndHopsBack) {
    star->_start(56);
    loop.frames(55);
    EXPECT_FALSE(shown());
    loop.frames(1);
    EXPECT_TRUE(shown());
    loop.frames(11);
    EXPECT_EQ(star->x(), 140);
    EXPECT_EQ(star->getStep(), ItemStarMC::STEP_START);
    // A second full round of wait and twinkle undoes the shift of (40, 60) instead of adding to
    // it.
    loop.frames(56 + 11);
    EXPECT_EQ(star->x(), 100); // back home
    EXPECT_EQ(star->y(), 200);
    EXPECT_EQ(star->getStat(), 1);
}

} // namespace
