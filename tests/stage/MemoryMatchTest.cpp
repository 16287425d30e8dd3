#include "StageDefinitionFixture.h"
#include "kakudaiItem/MACHIAWASE_KAKUDAI_1_MC.h"

namespace {

// Stage MACHIAWASE and its card view, run frame by frame as the game scene runs the puzzle step:
// the stage's frame, then one tick of the clips.
class MemoryMatchTest : public StageDefinitionsTest {
protected:
    MemoryMatchTest() : s(stage("MACHIAWASE", 7)) {}

    MACHIAWASE_KAKUDAI_1_MC& cards() {
        return dynamic_cast<MACHIAWASE_KAKUDAI_1_MC&>(at(*s, "_cardKakudaiMC"));
    }
    rt::Clip& card(int n) {
        return dynamic_cast<rt::Clip&>(at(cards(), ("_card" + std::to_string(n) + "MC").c_str()));
    }
    void tapCard(int n) { tapOn(at(cards(), ("_hitArea" + std::to_string(n) + "MC").c_str())); }
    void frame() {
        s->play_loop();
        h.frames(1);
    }
    // Frames run until the cards stand still (the view takes touches again) or a remark or the clear
    // is asked for; the remark is taken, as the game scene takes it, and its dialogue ends with the
    // puzzle step entered again.
    std::string runUntilStill() {
        for (int i = 0; i < 60; ++i) {
            frame();
            if (!s->changeStepBokuTag.empty() || s->clearDentatuFlg > 0) break;
            if (cards().touchEnabled() && cards().getAnimStat() == MACHIAWASE_KAKUDAI_1_MC::STEP_TAIKI) break;
        }
        std::string remark = takeRemark(*s);
        if (!remark.empty()) s->chengeStep("nazotoki");
        return remark;
    }
    std::string turn(int first, int second) {
        tapCard(first);
        runUntilStill();
        tapCard(second);
        return runUntilStill();
    }
    void deal() {
        tapOn(at(*s, "_char1HitAreaMC"));
        frame();
        EXPECT_EQ(takeTalk(*s), "talk_1_2");
        s->stageChange(); // the talk's "gimicStart"
        s->chengeStep("nazotoki");
    }

    std::shared_ptr<StageDriver> s;
};

TEST_F(MemoryMatchTest, NoCardIsDealtOrRunBeforeTheFirstGimicStart) {
    EXPECT_FALSE(cards().visible());
    tapCard(1);
    for (int i = 0; i < 30; ++i)
        frame();
    EXPECT_EQ(card(1).currentFrame(), 1);
    EXPECT_EQ(countSound("SE_MEKURU"), 0);
    deal();
    EXPECT_TRUE(cards().visible());
    EXPECT_FALSE(at(*s, "_char1HitAreaMC").visible()); // Kenta is talked to once
    tapCard(1);
    frame();
    EXPECT_EQ(countSound("SE_MEKURU"), 1);
    EXPECT_EQ(card(1).currentLabel(), "CARD_OPEN");
}

// The motif of card i is (i mod 4) + 1: each card's pair lies four places on.
TEST_F(MemoryMatchTest, TheCardsPairByPosition) {
    const int motifs[] = {2, 3, 4, 1, 2, 3, 4, 1};
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(MACHIAWASE_KAKUDAI_1_MC::garaOf(n), motifs[n - 1]) << "card " << n;
}

TEST_F(MemoryMatchTest, TwoDifferentCardsGiveOneRemarkAndTurnBackTwelveFramesAfterIt) {
    deal();
    EXPECT_EQ(turn(1, 2), "boku_talk_1_2");
    for (int i = 0; i < 11; ++i) {
        frame();
        ASSERT_EQ(card(1).currentLabel(), "OPEN_END") << "frame " << i + 1;
        ASSERT_EQ(card(2).currentLabel(), "OPEN_END");
        EXPECT_EQ(takeRemark(*s), ""); // the flag was set back when it was read
    }
    frame();
    EXPECT_EQ(card(1).currentLabel(), "CARD_CLOSE");
    EXPECT_EQ(card(2).currentLabel(), "CARD_CLOSE");
    EXPECT_EQ(runUntilStill(), "");
    EXPECT_EQ(card(1).currentFrame(), card(1).totalFrames());
    EXPECT_EQ(turn(2, 6), "boku_talk_1_1"); // the next tap is a first choice again
}

TEST_F(MemoryMatchTest, TapsOnTheTurnedCardAndWhileACardTurnsAreIgnored) {
    deal();
    tapCard(1);
    frame();
    tapCard(2); // card 1 is turning: no touch at all
    runUntilStill();
    EXPECT_EQ(card(2).currentFrame(), 1);
    tapCard(1); // already face up in this turn
    frame();
    EXPECT_EQ(countSound("SE_MEKURU"), 1);
    EXPECT_EQ(cards().getAnimStat(), MACHIAWASE_KAKUDAI_1_MC::STEP_TAIKI);
    tapCard(5);
    EXPECT_EQ(runUntilStill(), "boku_talk_1_1");
}

// Three pairs each give the remark of a pair, the fourth none and the clear, which the stage reports
// once; a pair's cards stay face up and take no more taps, and a later "gimicStart" changes nothing.
TEST_F(MemoryMatchTest, FourPairsSolveTheStageOnce) {
    deal();
    struct Turn {
        int first, second;
        const char* remark;
        int clear;
    } const turns[] = {
        {1, 5, "boku_talk_1_1", 0},
        {2, 6, "boku_talk_1_1", 0},
        {3, 7, "boku_talk_1_1", 0},
        {4, 8, "", 1},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.first);
        EXPECT_EQ(turn(t.first, t.second), t.remark);
        EXPECT_EQ(s->clearDentatuFlg, t.clear);
        EXPECT_FALSE(at(cards(), ("_hitArea" + std::to_string(t.first) + "MC").c_str()).visible());
        EXPECT_FALSE(at(cards(), ("_hitArea" + std::to_string(t.second) + "MC").c_str()).visible());
        s->stageChange();
    }
    s->clearDentatuFlg = 0; // read by the game scene
    for (int i = 0; i < 30; ++i)
        frame();
    EXPECT_EQ(s->clearDentatuFlg, 0);
    EXPECT_EQ(cards().clearDentatuFlg, 1);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(card(n).currentLabel(), "OPEN_END") << "card " << n;
    EXPECT_EQ(countSound("SE_MEKURU"), 8);
}

TEST_F(MemoryMatchTest, TheClosingFadeTakesOnlyTheBoyAndAReplayStartsAtPoseTwo) {
    s->chengeStep("scenario_2");
    s->section2_Exit();
    EXPECT_LT(at(*s, "_bokuScenario2MC").alpha(), 1);
    EXPECT_EQ(at(*s, "_char1Scenario2MC").alpha(), 1);

    auto replay = stage("MACHIAWASE", 7, true);
    replay->changeChar();
    EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*replay, "_char1Scenario3MC")).currentFrame(), 2);
    EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*replay, "_char1Scenario2MC")).currentFrame(), 1);
}

} // namespace
