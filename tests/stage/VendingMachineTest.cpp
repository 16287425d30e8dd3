#include "kakudaiItem/MUSHI_KAKUDAI_3_MC.h"

#include "StageDefinitionFixture.h"

#include <string>

namespace {

// MUSHI's vending machine made by name from the game's library and touched on the stage root as the
// item view would run it.
class VendingMachineTest : public StageDefinitionsTest {
protected:
    std::shared_ptr<MUSHI_KAKUDAI_3_MC> machine() {
        auto v = view<MUSHI_KAKUDAI_3_MC>("MUSHI_KAKUDAI_3_MC");
        h.stage().addChild(swipe);
        return v;
    }
    bool drop(MUSHI_KAKUDAI_3_MC& v, int item) {
        swipe->itemSet("TIME", item, 1); // MUSHI has no item pictures yet: another stage's give the box

        const rt::Rect slot = at(v, "_coinHitAreaMC").boundsIn(nullptr);
        swipe->setPosition(
            {slot.x + slot.width / 2, slot.y + slot.height / 2 + 50}); // drawn above the finger
        return v.hitTestSwipeItem(*swipe);
    }
    void press(MUSHI_KAKUDAI_3_MC& v, int button) {
        tapOn(at(v, "_button" + std::to_string(button) + "MC"));
        v.play_loop();
    }
    static int frameOf(MUSHI_KAKUDAI_3_MC& v, int button) {
        return dynamic_cast<rt::Clip&>(at(v, "_button" + std::to_string(button) + "MC")).currentFrame();
    }
    static std::string takeRemark(KakudaiBaseMC& v) {
        std::string tag = v.getChangeStepBokuTag();
        v.setChangeStepBokuTag("");
        return tag;
    }
};

// Taps before the coin change nothing; the coin is taken once and the machine lights a second later;
// buttons 1, 3 and 4 draw the remark and leave it lit.
TEST_F(VendingMachineTest, TheCoinLightsTheMachineASecondLaterAndTheWrongButtonsOnlyTalk) {
    auto v = machine();
    press(*v, 2);
    EXPECT_EQ(countSound("SE_DENSHI_TAP"), 0);
    EXPECT_FALSE(drop(*v, 1)); // not the coin
    EXPECT_TRUE(drop(*v, 2));
    EXPECT_EQ(countSound("SE_JIHANKI_START"), 1);
    EXPECT_EQ(v->getItemRemoveFlg(), 2);
    EXPECT_EQ(v->getAnimFlg(), 1);
    EXPECT_FALSE(drop(*v, 2));
    for (int n = 1; n < 24; ++n)
        v->play_loop();
    EXPECT_EQ(frameOf(*v, 1), 1);
    v->play_loop();
    for (int b = 1; b <= 4; ++b)
        EXPECT_EQ(frameOf(*v, b), 2) << b;
    EXPECT_TRUE(at(*v, "_lumpMC").visible());
    EXPECT_EQ(v->getAnimFlg(), 0);
    for (int b : {1, 3, 4}) {
        SCOPED_TRACE(b);
        press(*v, b);
        EXPECT_EQ(takeRemark(*v), "boku_talk_4_1");
        EXPECT_EQ(frameOf(*v, b), 2);
        EXPECT_EQ(v->getAnimStat(), KakudaiSlotMachine::STEP_BUTTON_TAIKI);
    }
}

// Button 2: its sound at once, the can's fall 2 frames later, the closed can in the 28th frame; then
// the machine stays dark and takes nothing more.
TEST_F(VendingMachineTest, TheJuiceButtonGivesTheCanOnTheTwentyEighthFrame) {
    auto v = machine();
    ASSERT_TRUE(drop(*v, 2));
    for (int n = 0; n < 24; ++n)
        v->play_loop();
    press(*v, 2);
    EXPECT_EQ(countSound("SE_DENSHI_TAP"), 1);
    EXPECT_EQ(frameOf(*v, 2), 1);
    EXPECT_FALSE(at(*v, "_lumpMC").visible());
    EXPECT_EQ(v->getAnimFlg(), 1);
    struct Frame {
        int frame; // counted from the press
        int goal;  // SE_JIHANKI_GOAL heard so far
        int item;
    } const frames[] = {{1, 0, 0}, {2, 1, 0}, {27, 1, 0}, {28, 1, 3}};
    int done = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.frame);
        for (; done < f.frame; ++done)
            v->play_loop();
        EXPECT_EQ(countSound("SE_JIHANKI_GOAL"), f.goal);
        EXPECT_EQ(v->getItemGetFlg(), f.item);
    }
    EXPECT_EQ(v->getAnimFlg(), 0);
    EXPECT_EQ(v->getAnimStat(), KakudaiSlotMachine::STEP_END);
    v->setItemGetFlg(0);
    press(*v, 2);
    for (int n = 0; n < 40; ++n)
        v->play_loop();
    EXPECT_EQ(v->getItemGetFlg(), 0);
    EXPECT_EQ(countSound("SE_DENSHI_TAP"), 1);
}

} // namespace
