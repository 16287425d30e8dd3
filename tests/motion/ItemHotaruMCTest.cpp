/*
 * Follows the firefly light through its cycle of glowing up, staying lit, fading and staying dark.
 * Scripted draws fix its brightness, first step, count and drift, so that opacity, position and
 * step can be predicted for each frame.
 */
#include "mc/ItemHotaruMC.h"

#include "EffectFixture.h"

namespace {

class ItemHotaruMCTest : public EffectFixture {
protected:
    // Made with brightness r, then started in `step` with `count` and drift (+1, -1).
    std::shared_ptr<ItemHotaruMC> started(int r, int step, int count) {
        // The draws are used up in this order, so it must match the order in which the clip asks
        // for them. For the drift, a draw of 1 gives +1 and a draw of 2 gives -1.
        scriptDraws({{r, 1, 10}, {step, 1, 4}, {count, 1, 60}, {1, 1, 2}, {2, 1, 2}});
        auto hotaru = ItemHotaruMC::create(library, FPS);
        EXPECT_FALSE(hotaru->light()->visible());
        hotaru->startHotaru();
        // The step captures the pointer by value, so it can still run after a test takes the clip
        // off the stage.
        own(hotaru, [hotaru] { hotaru->play_loop(); });
        return hotaru;
    }
};

TEST_F(ItemHotaruMCTest, CreationGivesTheLightARandomSizeAndOpacity) {
    auto hotaru = started(4, ItemHotaruMC::STEP_START_DELAY, 1);
    // A draw of 4 gives opacity 4 x 0.05 and scale 4 x 0.04.
    EXPECT_DOUBLE_EQ(hotaru->light()->alpha(), 0.2);
    EXPECT_DOUBLE_EQ(hotaru->light()->scaleX(), 0.16);
    EXPECT_DOUBLE_EQ(hotaru->light()->scaleY(), 0.16);
    EXPECT_TRUE(hotaru->light()->visible());
    EXPECT_FALSE(hotaru->touchEnabled());
    EXPECT_EQ(hotaru->getMoveX(), 1);
    EXPECT_EQ(hotaru->getMoveY(), -1);
}

TEST_F(ItemHotaruMCTest, ADarkFireflyNearItsCountGlowsAtOnceWithItsDriftReversed) {
    struct Case {
        int count;
        int step;     // after the first frame
        double moved; // points along x on that frame
        int moveX;
    };
    // Counting the frame itself, 58 comes to 59 and the firefly drifts on in the dark; 59 and 60
    // come to at least 60, which starts the glow and turns the drift round without moving the
    // light.
    const Case cases[] = {
        {58, ItemHotaruMC::STEP_FADE_DELAY, 1, 1},
        {59, ItemHotaruMC::STEP_START, 0, -1},
        {60, ItemHotaruMC::STEP_START, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        auto hotaru = started(1, ItemHotaruMC::STEP_FADE_DELAY, c.count);
        loop.frames(1);
        EXPECT_EQ(hotaru->getStep(), c.step);
        EXPECT_EQ(hotaru->getMoveX(), c.moveX);
        EXPECT_EQ(hotaru->light()->x(), c.moved);
        hotaru->removeFromParent();
    }
}

TEST_F(ItemHotaruMCTest, GlowsUpToHalfStaysLitFadesAndStaysDark) {
    auto hotaru = started(6, ItemHotaruMC::STEP_START, 1); // opacity 0.3
    loop.frames(3);                                        // 0.35, 0.4, 0.45
    EXPECT_EQ(hotaru->getStep(), ItemHotaruMC::STEP_START);
    EXPECT_EQ(hotaru->light()->x(), 0); // no drift while glowing up
    loop.frames(1);
    EXPECT_EQ(hotaru->getStep(), ItemHotaruMC::STEP_START_DELAY);
    EXPECT_DOUBLE_EQ(hotaru->light()->alpha(), 0.5);
    loop.frames(60);
    EXPECT_EQ(hotaru->getStep(), ItemHotaruMC::STEP_FADE);
    loop.frames(10);
    EXPECT_EQ(hotaru->getStep(), ItemHotaruMC::STEP_FADE_DELAY);
    EXPECT_EQ(hotaru->light()->alphaMilli(), 0);
    // The frame that lit it, 60 lit frames and 10 fading ones add up to 71.
    EXPECT_EQ(hotaru->light()->x(), 71); // one point a frame since it was lit
    EXPECT_EQ(hotaru->light()->y(), -71);
}

} // namespace
