#include "StageDefinitionFixture.h"

#include "kakudaiItem/SOMEN_KAKUDAI_1_MC.h"
#include "kakudaiItem/SOMEN_KAKUDAI_2_MC.h"
#include "lib/MyUtil.h"
#include "runtime/Clip.h"

#include <deque>
#include <vector>

namespace {

// Stage 26, SOMEN, made by name from the game's library and played as the game scene plays it: one
// call of the stage's frame step and one tick of the clips a frame, touches through the harness, the
// dialogues' "gimicStart" and ends told to the stage as the scene tells them. The noodles' colours come
// from a scripted random source.
class SomenTest : public StageDefinitionsTest {
protected:
    static constexpr int STAGE_NO = 26;
    static constexpr rt::Point ON_SAW = {350, 300};  // the saw's blade, in its up position
    static constexpr rt::Point OFF_SAW = {120, 300}; // the bamboo, away from the saw

    void SetUp() override {
        s = stage("SOMEN", STAGE_NO);
        MyUtil::setRandomSource([this] {
            const int colour = colours.empty() ? 1 : colours.front();
            if (!colours.empty()) colours.pop_front();
            return (colour - 0.5) / 3;
        });
    }
    void TearDown() override { MyUtil::setRandomSource(nullptr); }
    // A new stage in place of the one played, for the next case of a table.
    void restart() {
        TearDown();
        s->_remove();
        s->removeFromParent();
        SetUp();
    }

    SOMEN_KAKUDAI_1_MC& saw() { return dynamic_cast<SOMEN_KAKUDAI_1_MC&>(at(*s, "_sheetKakudaiMC")); }
    SOMEN_KAKUDAI_2_MC& noodles() { return dynamic_cast<SOMEN_KAKUDAI_2_MC&>(at(*s, "_somenKakudaiMC")); }
    rt::Clip& flow() { return dynamic_cast<rt::Clip&>(at(noodles(), "_somenAnimMC")); }
    rt::Clip& hand() { return dynamic_cast<rt::Clip&>(at(noodles(), "_handAnimMC")); }
    rt::Clip& lampColour(int n) {
        return dynamic_cast<rt::Clip&>(
            at(at(at(noodles(), "_meter"), "_light" + std::to_string(n) + "MC"), "_lightMC"));
    }
    bool lampLit(int n) { return at(at(noodles(), "_meter"), "_light" + std::to_string(n) + "MC").visible(); }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            s->play_loop();
            h.frames(1);
        }
    }
    // The saw brought out by a talk's "gimicStart", shown at the next frame.
    void bringSaw() {
        s->stageChange();
        frame();
    }
    void press(rt::Point p) {
        h.down(p);
        h.frames(2); // the down handler runs a millisecond later
    }
    void moveTo(double y, double x = ON_SAW.x) {
        h.move({x, y});
        h.frames(1);
    }
    // Eleven strokes of a touch gripping the saw, each 120 points. (A pointer resting on the point
    // where it went down sends no move.)
    void cutThrough() {
        press(ON_SAW);
        for (int n = 1; n <= SOMEN_KAKUDAI_1_MC::CUT_MAX; ++n)
            moveTo(n % 2 ? 360 : 240);
    }
    // The cut reported, its word read and ended, and the fade run until Daichi's talk is asked for.
    void toNoodles() {
        bringSaw();
        cutThrough();
        h.up({ON_SAW.x, 360});
        frame();
        ASSERT_EQ(takeRemark(*s), "boku_talk_1_1");
        s->chengeStep("nazotoki");
        s->kaiwaEnd();
        for (int i = 0; i < 40 && s->changeStep2Tag.empty(); ++i)
            frame();
        ASSERT_EQ(takeTalk2(), "talk_2_2");
        s->stageChange(); // the talk's "gimicStart"
        s->chengeStep("nazotoki");
    }
    std::string takeTalk2() { return std::exchange(s->changeStep2Tag, ""); }

    // A tap on the noodles `lead` frames before the noodle's middle reaches the middle of the catching
    // zone, which lies 60.5 % of the way down every colour's stretch; frames follow until the hand is
    // back at rest or the catch is dipped in the bowl. A tap takes three frames, and the hand closes
    // four frames after the frame that takes it: a lead of 7 closes the chopsticks on the noodle.
    void tapAhead(int lead) {
        const int colour = noodles().getSomenColor();
        const int start = flow().frameOfLabel("START_" + std::to_string(colour));
        const int end = flow().frameOfLabel("END_" + std::to_string(colour));
        const int middle = start + static_cast<int>(0.605 * (end - start) + 0.5);
        for (int i = 0; i < 200 && flow().currentFrame() != middle - lead; ++i)
            frame();
        tapOn(noodles());
        frame(); // the frame that takes the tap
        for (int i = 0; i < 60 && noodles().getAnimStat() != SOMEN_KAKUDAI_2_MC::STEP_TAIKI &&
                        noodles().getAnimStat() != SOMEN_KAKUDAI_2_MC::STEP_END;
             ++i)
            frame();
    }

    std::shared_ptr<StageDriver> s;
    std::deque<int> colours; // the colours the random source gives, in turn; then white
};

TEST_F(SomenTest, TheSawComesOnlyAtTheFrameAfterTheFirstGimicStart) {
    EXPECT_FALSE(saw().visible());
    frame(10);
    EXPECT_FALSE(saw().visible());
    s->stageChange();
    EXPECT_FALSE(saw().visible());
    frame();
    EXPECT_TRUE(saw().visible());
    EXPECT_TRUE(s->touchEnabled());
    for (const char* area : {"_char1HitAreaMC", "_char2HitAreaMC"})
        EXPECT_TRUE(at(*s, area).visible()) << area;
}

// Both characters give their first talk on every tap before the second game.
TEST_F(SomenTest, EachCharacterGivesItsFirstTalkEveryTime) {
    for (int round = 0; round < 2; ++round) {
        tapOn(at(*s, "_char1HitAreaMC"));
        frame();
        EXPECT_EQ(takeTalk(*s), "talk_1_1");
        s->chengeStep("nazotoki"); // the talk's end
        tapOn(at(*s, "_char2HitAreaMC"));
        frame();
        EXPECT_EQ(takeTalk2(), "talk_2_1");
        s->chengeStep("nazotoki");
    }
}

// Strokes of a touch, as points of its moves after it went down at `from`.
struct SawCase {
    const char* name;
    rt::Point from;
    std::vector<double> moves; // y of each move
    int strokes;
    int muki; // where the saw ends: 0 up, 1 down
};

TEST_F(SomenTest, AStrokeIsATurnOfMoreThanFiftyPointsOfATouchThatGripsTheSaw) {
    const std::vector<SawCase> cases = {
        {"a touch off the saw never grips it", OFF_SAW, {360, 298, 360, 298, 420, 200}, 0, 0},
        {"exactly 50 points is not enough", ON_SAW, {330, 350}, 0, 0},
        {"51 points are", ON_SAW, {330, 351}, 1, 1},
        {"down again after a stroke down does nothing", ON_SAW, {380, 420, 440}, 1, 1},
        {"up more than 50 from where the stroke ended", ON_SAW, {380, 340, 329}, 2, 0},
        {"up 50 from where it ended is not", ON_SAW, {380, 330}, 1, 1},
        {"a move up first counts no stroke", ON_SAW, {240, 200}, 0, 0},
        {"four turns", ON_SAW, {360, 298, 360, 298}, 4, 0},
    };
    for (const SawCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        bringSaw();
        const int sounds = countSound("SE_NOKOGIRI");
        press(c.from);
        for (double y : c.moves)
            moveTo(y, c.from.x);
        h.up({c.from.x, c.moves.back()});
        h.frames(2);
        EXPECT_EQ(saw().getCutCnt(), c.strokes);
        EXPECT_EQ(saw().getNokogiriMuki(), c.muki);
        EXPECT_EQ(countSound("SE_NOKOGIRI") - sounds, c.strokes);
        EXPECT_FALSE(saw().gripped());
        const double sawY = at(saw(), "_nokogiriMC").y();
        EXPECT_EQ(sawY, c.muki ? 70 : 20);
    }
}

// A gripping touch let go outside the view keeps the grip: the next touch down anywhere on the view
// saws on. A touch up on the view ends it.
TEST_F(SomenTest, OnlyATouchUpOnTheViewEndsTheGrip) {
    bringSaw();
    press(ON_SAW);
    moveTo(360); // a stroke down
    moveTo(600); // out of the view, still going down: no stroke, and no moves from here on
    moveTo(298);
    EXPECT_EQ(saw().getCutCnt(), 1);
    h.up({350, 300 + 400});
    h.frames(2);
    EXPECT_TRUE(saw().gripped());
    press(OFF_SAW);
    moveTo(240, OFF_SAW.x); // up 60 from where this touch went down
    EXPECT_EQ(saw().getCutCnt(), 2);
    h.up({OFF_SAW.x, 240});
    h.frames(2);
    EXPECT_FALSE(saw().gripped());
    press(OFF_SAW);
    moveTo(380, OFF_SAW.x);
    EXPECT_EQ(saw().getCutCnt(), 2);
}

TEST_F(SomenTest, TheEleventhStrokeCutsThePieceOffAndTheSawIsDeadFromThen) {
    bringSaw();
    const double pieceX = at(saw(), "_fallTakeMC").x();
    press(ON_SAW);
    for (int n = 1; n <= 10; ++n)
        moveTo(n % 2 ? 360 : 298);
    EXPECT_EQ(countSound("SE_NOKOGIRI"), 10);
    EXPECT_EQ(saw().gimicClearFlg, 0);
    EXPECT_EQ(at(saw(), "_maskKirekomiMC").scaleX(), (190.0 + 10) / 190);
    moveTo(360);
    EXPECT_EQ(countSound("SE_NOKOGIRI"), 10);
    EXPECT_EQ(countSound("SE_KAKUZAI"), 1);
    EXPECT_EQ(saw().gimicClearFlg, 1);
    EXPECT_EQ(at(saw(), "_fallTakeMC").x(), pieceX + 60);
    EXPECT_EQ(at(saw(), "_fallTakeMC").scaleX(), 0.85);
    EXPECT_EQ(at(saw(), "_fallTakeMC").scaleY(), 0.85);
    for (double y : {298, 360, 298, 360})
        moveTo(y);
    h.up({350, 360});
    press(ON_SAW);
    moveTo(420);
    EXPECT_EQ(saw().getCutCnt(), 11);
    frame();
    EXPECT_EQ(takeRemark(*s), "boku_talk_1_1");
    EXPECT_EQ(saw().gimicClearFlg, 0); // the stage took it
}

// A "gimicStart" pending in the frame of the report is dropped: the report's remark switches the
// stage's touch off, and the push would have switched it on again.
TEST_F(SomenTest, TheReportOfTheCutGoesBeforeAPendingPush) {
    bringSaw();
    cutThrough();
    s->stageChange();
    frame();
    EXPECT_EQ(takeRemark(*s), "boku_talk_1_1");
    EXPECT_FALSE(s->touchEnabled());
    frame(3);
    EXPECT_FALSE(s->touchEnabled());
    EXPECT_EQ(takeRemark(*s), "");
}

// The end of the cut's word fades to black in ten frames; under the black the flume's clips come and
// the saw goes; nine frames of black, then eleven to clear, and Daichi's one-off talk is asked for.
TEST_F(SomenTest, TheFlumeIsSetUnderTheBlackAndDaichiTalksAfterTheFade) {
    bringSaw();
    cutThrough();
    frame();
    takeRemark(*s);
    s->chengeStep("nazotoki");
    s->kaiwaEnd();
    rt::Node& cover = at(*s, "_fadeMC");
    EXPECT_TRUE(cover.visible());
    EXPECT_EQ(cover.alpha(), 0);
    for (const char* area : {"_char1HitAreaMC", "_char2HitAreaMC"})
        EXPECT_FALSE(at(*s, area).visible()) << area;
    frame(9);
    EXPECT_TRUE(saw().visible());
    EXPECT_TRUE(at(*s, "_char1TalkMC").visible());
    frame();
    EXPECT_EQ(cover.alpha(), 1);
    EXPECT_FALSE(saw().visible());
    EXPECT_FALSE(at(*s, "_char1TalkMC").visible());
    for (const char* clip : {"_bokuScenario2MC", "_char1Scenario2MC", "_subItem1MC"})
        EXPECT_TRUE(at(*s, clip).visible()) << clip;
    int frames = 10;
    while (s->changeStep2Tag.empty() && frames < 60) {
        frame();
        ++frames;
    }
    EXPECT_EQ(frames, 10 + 9 + 11);
    EXPECT_EQ(takeTalk2(), "talk_2_2");
    EXPECT_EQ(s->getTalk2Flg(), 1); // a one-off talk, above the talk count
    EXPECT_FALSE(cover.visible());
    EXPECT_EQ(cover.alpha(), 1);
    s->chengeStep("nazotoki");
    for (const char* area : {"_char1HitAreaMC", "_char2HitAreaMC"})
        EXPECT_FALSE(at(*s, area).visible()) << area;
    EXPECT_FALSE(noodles().visible()); // only the talk's "gimicStart" starts the game
    EXPECT_EQ(noodles().getAnimStat(), SOMEN_KAKUDAI_2_MC::STEP_END);
}

// The meter takes as many lamps as the colour's number, at most ten; the catch that fills it solves.
struct MeterCase {
    const char* name;
    std::vector<int> colours;
    std::vector<int> lamps; // lit after each catch
};

TEST_F(SomenTest, EachCatchLightsItsColoursNumberOfLampsUpToTen) {
    const std::vector<MeterCase> cases = {
        {"four catches, the last white", {3, 3, 3, 1}, {3, 6, 9, 10}},
        {"nine and three give ten, not twelve", {3, 3, 3, 3}, {3, 6, 9, 10}},
        {"white and pink", {1, 1, 2, 2, 2, 2}, {1, 2, 4, 6, 8, 10}},
        {"eight and three", {2, 2, 2, 2, 3}, {2, 4, 6, 8, 10}},
    };
    for (const MeterCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        colours.assign(c.colours.begin(), c.colours.end());
        toNoodles();
        ASSERT_FALSE(HasFatalFailure());
        for (std::size_t n = 0; n < c.colours.size(); ++n) {
            SCOPED_TRACE(n + 1);
            EXPECT_EQ(noodles().getSomenColor(), c.colours[n]);
            tapAhead(7);
            EXPECT_EQ(noodles().getLightNum(), c.lamps[n]);
            const bool last = n + 1 == c.colours.size();
            EXPECT_EQ(s->clearDentatuFlg, last ? 1 : 0);
            EXPECT_EQ(noodles().getAnimStat(),
                      last ? SOMEN_KAKUDAI_2_MC::STEP_END : SOMEN_KAKUDAI_2_MC::STEP_TAIKI);
        }
        for (int lamp = 1; lamp <= SOMEN_KAKUDAI_2_MC::LIGHT_MAX; ++lamp)
            EXPECT_TRUE(lampLit(lamp)) << lamp;
    }
}

// Lamps lit earlier keep their colours; the bowl shows the last catch.
TEST_F(SomenTest, LampsKeepTheColoursTheyWereLitIn) {
    colours = {3, 1, 2};
    toNoodles();
    for (int n = 0; n < 3; ++n)
        tapAhead(7);
    const int expected[] = {3, 3, 3, 1, 2, 2};
    for (int lamp = 1; lamp <= 6; ++lamp)
        EXPECT_EQ(lampColour(lamp).currentFrame(), expected[lamp - 1]) << lamp;
    EXPECT_FALSE(lampLit(7));
    rt::Clip& bowl = dynamic_cast<rt::Clip&>(at(noodles(), "_somenInShiruMC"));
    EXPECT_TRUE(bowl.visible());
    EXPECT_EQ(bowl.currentFrame(), 2);
}

// A miss closes the chopsticks with a drip and sends the hand back; the noodle flows on in its colour
// and a new one is drawn only at the end of its stretch.
TEST_F(SomenTest, AMissLetsTheNoodleFlowOnUntilTheEndOfItsStretch) {
    colours = {1, 3};
    toNoodles();
    frame();
    tapOn(noodles()); // at once: the noodle is still high up the flume
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(countSound("SE_SUITEKI"), 1);
    EXPECT_FALSE(noodles().caught());
    EXPECT_EQ(dynamic_cast<rt::Clip&>(at(hand(), "_handMC")).currentFrame(), 2); // closed, empty
    for (int i = 0; i < 10 && noodles().getAnimStat() != SOMEN_KAKUDAI_2_MC::STEP_TAIKI; ++i)
        frame();
    EXPECT_EQ(hand().currentFrame(), 1);
    EXPECT_TRUE(flow().visible());
    EXPECT_TRUE(flow().isPlaying());
    EXPECT_EQ(noodles().getSomenColor(), 1);
    EXPECT_EQ(noodles().getLightNum(), 0);
    while (flow().currentFrame() != flow().frameOfLabel("END_1"))
        frame();
    EXPECT_EQ(noodles().getSomenColor(), 1);
    frame();
    EXPECT_EQ(noodles().getSomenColor(), 3);
    EXPECT_EQ(flow().currentFrame(), flow().frameOfLabel("START_3") + 1);
}

// Taps while the hand catches or dips the noodle are lost: none starts another catch afterwards.
TEST_F(SomenTest, TapsDuringACatchOrTheBowlAreLost) {
    colours = {1, 1};
    toNoodles();
    const int start = flow().frameOfLabel("START_1");
    const int middle = start + static_cast<int>(0.605 * (flow().frameOfLabel("END_1") - start) + 0.5);
    while (flow().currentFrame() != middle - 7)
        frame();
    tapOn(noodles());
    frame();
    ASSERT_EQ(noodles().getAnimStat(), SOMEN_KAKUDAI_2_MC::STEP_CATCH_ANIM);
    tapOn(noodles()); // during the catch
    while (noodles().getAnimStat() == SOMEN_KAKUDAI_2_MC::STEP_CATCH_ANIM)
        frame();
    ASSERT_EQ(noodles().getAnimStat(), SOMEN_KAKUDAI_2_MC::STEP_CLEAR_ANIM);
    frame(2);
    tapOn(noodles()); // during the bowl animation
    while (noodles().getAnimStat() == SOMEN_KAKUDAI_2_MC::STEP_CLEAR_ANIM)
        frame();
    frame(3);
    EXPECT_EQ(noodles().getAnimStat(), SOMEN_KAKUDAI_2_MC::STEP_TAIKI);
    EXPECT_EQ(hand().currentFrame(), 1);
    EXPECT_EQ(countSound("SE_SUITEKI"), 1);
    EXPECT_EQ(noodles().getLightNum(), 1);
}

// After the clear the stage stays still: the noodle view is not run, and its taps do nothing.
TEST_F(SomenTest, AfterTheClearTheNoodlesAreNoLongerRun) {
    colours = {3, 3, 3, 3};
    toNoodles();
    for (int n = 0; n < 4; ++n)
        tapAhead(7);
    ASSERT_EQ(s->clearDentatuFlg, 1);
    s->clearDentatuFlg = 0; // read by the game scene
    EXPECT_FALSE(noodles().touchEnabled());
    const int handFrame = hand().currentFrame();
    tapOn(noodles());
    frame(40);
    EXPECT_EQ(s->clearDentatuFlg, 0);
    EXPECT_EQ(noodles().getAnimStat(), SOMEN_KAKUDAI_2_MC::STEP_END);
    EXPECT_EQ(hand().currentFrame(), handFrame);
    EXPECT_EQ(countSound("SE_SUITEKI"), 4);
}

TEST_F(SomenTest, TheClosingFadeTakesOnlyTheBoyAndAReplayStartsAtPoseTwo) {
    s->chengeStep("scenario_2");
    expectPoses(*s, {{"_char1Scenario2MC", 2}, {"_char1Scenario3MC", 2}, {"_char1Scenario3MC", 3}});
    s->section2_Exit();
    EXPECT_LT(at(*s, "_bokuScenario2MC").alpha(), 1);
    EXPECT_EQ(at(*s, "_char1Scenario2MC").alpha(), 1);

    auto replay = stage("SOMEN", STAGE_NO, true);
    expectPoses(*replay, {{"_char1Scenario3MC", 2}, {"_char1Scenario3MC", 3}});
    EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*replay, "_char1Scenario2MC")).currentFrame(), 1);
    EXPECT_EQ(countSound("SE_HIGURASHI"), 1);
}

} // namespace
