#include "kakudaiItem/TIME_KAKUDAI_2_MC.h"

#include "StageDefinitionFixture.h"

#include <string>
#include <vector>

namespace {

// The stages TIME (row 14) and DENSHA (row 15) and TIME's card telephone, made by name from the
// game's library and touched on the stage root as the game scene and the item view would.
class TimeDenshaTest : public StageDefinitionsTest {
protected:
    static constexpr int START = 24; // frames from the card to the keys

    static std::string takeRemark(KakudaiBaseMC& v) {
        std::string tag = v.getChangeStepBokuTag();
        v.setChangeStepBokuTag("");
        return tag;
    }
    // The telephone with the card in, ready for its keys.
    // The telephone placed with the dragged item beside it, past the keys' first 100 ms (a press that
    // soon after a button's registration is dropped).
    std::shared_ptr<TIME_KAKUDAI_2_MC> phone() {
        auto v = view<TIME_KAKUDAI_2_MC>("TIME_KAKUDAI_2_MC");
        h.stage().addChild(swipe);
        h.frames(3);
        return v;
    }
    std::shared_ptr<TIME_KAKUDAI_2_MC> readyPhone() {
        auto v = phone();
        swipe->itemSet("TIME", 1, 1);
        const rt::Rect slot = at(*v, "_cardHitAreaMC").boundsIn(nullptr);
        swipe->setPosition({slot.x + slot.width / 2, slot.y + slot.height / 2});
        EXPECT_TRUE(v->hitTestSwipeItem(*swipe));
        for (int n = 0; n < START; ++n)
            v->play_loop();
        return v;
    }
    // Key `k` pressed and let go, then the frame that takes it.
    void press(TIME_KAKUDAI_2_MC& v, int k) {
        tapOn(at(v, "_button" + std::to_string(k) + "MC"));
        v.play_loop();
    }
    // The marks the display shows, left to right; 0 for an empty place.
    static std::vector<int> display(TIME_KAKUDAI_2_MC& v) {
        std::vector<int> marks;
        for (int i = 1; i <= 3; ++i) {
            auto& place = dynamic_cast<rt::Clip&>(at(v, "_number" + std::to_string(i) + "MC"));
            marks.push_back(place.visible() ? place.currentFrame() : 0);
        }
        return marks;
    }
};

// Before the card the keys only sound and scale; the card goes in under the input lock and the
// start text shows a second later; a second card is not taken.
TEST_F(TimeDenshaTest, TheTelephoneTakesTheCardOnceAndStartsASecondLater) {
    auto v = phone();
    EXPECT_EQ(v->getKakudaiUwagakiFlg(), 1);
    const int taps = countSound("SE_TAP");
    press(*v, 1);
    EXPECT_EQ(countSound("SE_TAP"), taps + 1); // the button's own press sound
    EXPECT_EQ(countSound("SE_TELL_1"), 0);
    EXPECT_EQ(display(*v), (std::vector<int>{0, 0, 0}));
    swipe->itemSet("TIME", 2, 1); // the phone book is no card
    const rt::Rect slot = at(*v, "_cardHitAreaMC").boundsIn(nullptr);
    swipe->setPosition({slot.x + slot.width / 2, slot.y + slot.height / 2});
    EXPECT_FALSE(v->hitTestSwipeItem(*swipe));
    swipe->itemSet("TIME", 1, 1);
    swipe->setPosition({slot.x - 300, slot.y}); // beside the slot
    EXPECT_FALSE(v->hitTestSwipeItem(*swipe));
    swipe->setPosition({slot.x + slot.width / 2, slot.y + slot.height / 2});
    EXPECT_TRUE(v->hitTestSwipeItem(*swipe));
    EXPECT_EQ(countSound("SE_TELL_CARD"), 1);
    EXPECT_EQ(v->getItemRemoveFlg(), 1);
    EXPECT_EQ(v->getAnimFlg(), 1);
    EXPECT_FALSE(v->hitTestSwipeItem(*swipe));
    for (int n = 1; n < START; ++n)
        v->play_loop();
    EXPECT_FALSE(at(*v, "_startMojiMC").visible());
    v->play_loop();
    EXPECT_TRUE(at(*v, "_startMojiMC").visible());
    EXPECT_EQ(v->getAnimFlg(), 0);
    EXPECT_EQ(v->getAnimStat(), KakudaiSlotMachine::STEP_BUTTON_TAIKI);
}

// Three keys call a number, running into the display from the right: 1, 1, 7 answers 12 frames after
// its last key, any other 14 frames after it with an empty display for the next try.
TEST_F(TimeDenshaTest, TheNumberIsAnsweredOnItsFrameAndOnlyOneOneSevenReachesTheTime) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        std::vector<std::vector<int>> shown; // the display after each key
        int answerAfter;                     // frames after the frame that takes the last key
        const char* remark;
        std::vector<int> after; // the display once answered
    } const cases[] = {
        {"a wrong number", {1, 7, 1}, {{0, 0, 1}, {0, 1, 7}, {1, 7, 1}}, 14, "boku_talk_2_1", {0, 0, 0}},
        {"the time", {1, 1, 7}, {{0, 0, 1}, {0, 1, 1}, {1, 1, 7}}, 12, "boku_talk_3_1", {1, 1, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = readyPhone();
        const int tones = countSound("SE_TELL_1");
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            press(*v, c.keys[i]);
            EXPECT_EQ(display(*v), c.shown[i]);
        }
        EXPECT_EQ(countSound("SE_TELL_1"), tones + 3);
        EXPECT_EQ(v->getAnimFlg(), 1);
        for (int n = 1; n < c.answerAfter; ++n)
            v->play_loop();
        EXPECT_EQ(takeRemark(*v), "");
        v->play_loop();
        EXPECT_EQ(takeRemark(*v), c.remark);
        EXPECT_EQ(v->getAnimFlg(), 0);
        EXPECT_EQ(display(*v), c.after);
        h.stage().removeChild(*v);
    }
}

// After the call the keys are dead (no sound, no mark) and every forward entry replays the remark; a
// wrong try can be dialled again at once.
TEST_F(TimeDenshaTest, AfterTheCallTheKeysAreDeadAndEachOpeningReplaysTheTime) {
    auto v = readyPhone();
    v->open();
    EXPECT_EQ(takeRemark(*v), ""); // not called yet
    for (int k : {1, 1, 7})
        press(*v, k);
    for (int n = 0; n < 12; ++n)
        v->play_loop();
    EXPECT_EQ(takeRemark(*v), "boku_talk_3_1");
    EXPECT_EQ(v->gimicClearFlg, 1);
    const int taps = countSound("SE_TAP");
    press(*v, 2);
    EXPECT_EQ(countSound("SE_TAP"), taps);
    EXPECT_EQ(countSound("SE_TELL_1"), 3);
    EXPECT_EQ(display(*v), (std::vector<int>{1, 1, 7}));
    for (int entry = 0; entry < 2; ++entry) {
        v->open();
        EXPECT_EQ(takeRemark(*v), "boku_talk_3_1");
    }
}

// Two presses of one key less than 100 ms apart count once: 1, 1 pressed quickly and 7 give a
// display of two marks, and the call waits for its third key.
TEST_F(TimeDenshaTest, TwoPressesOfAKeyWithinAHundredMillisecondsCountOnce) {
    auto v = readyPhone();
    rt::Node& one = at(*v, "_button1MC");
    const rt::Rect box = one.boundsIn(nullptr);
    const rt::Point centre{box.x + box.width / 2, box.y + box.height / 2};
    h.down(centre);
    h.frames(1);
    h.up(centre);
    h.frames(1);
    v->play_loop();
    h.down(centre); // 2 frames (83 ms) after the first press
    h.frames(1);
    h.up(centre);
    h.frames(1);
    v->play_loop();
    press(*v, 7);
    EXPECT_EQ(display(*v), (std::vector<int>{0, 1, 7}));
    EXPECT_EQ(v->getAnimStat(), KakudaiSlotMachine::STEP_BUTTON_TAIKI);
}

// TIME: the first tap on the postman gives his card talk, every later one his event talk; the clock
// remarks; the dialogue's call asks for the clock's view; the rain plays while shown.
TEST_F(TimeDenshaTest, TimeTalksTheClockAndTheRain) {
    auto s = stage("TIME", 14);
    for (const char* talk : {"talk_1_2", "talk_1_3", "talk_1_3"}) {
        s->chengeStep("nazotoki");
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), talk);
    }
    s->chengeStep("nazotoki");
    tapOn(at(*s, "_tokeiHitAreaMC"));
    s->play_loop();
    EXPECT_EQ(StageDefinitionsTest::takeRemark(*s), "boku_talk_1_1");
    s->stageChange();
    EXPECT_EQ(s->getKakudaiFlg(), 4);
    auto& rain = dynamic_cast<rt::Clip&>(at(*s, "_ameMC"));
    EXPECT_TRUE(rain.visible());
    EXPECT_TRUE(rain.isPlaying());
    s->chengeStep("scenario_3");
    EXPECT_FALSE(rain.visible());
    EXPECT_FALSE(rain.isPlaying());
}

// The pose rows of both stages call by call, the after-story alone starting at row 2; DENSHA's last
// row repeats.
TEST_F(TimeDenshaTest, PoseRowsGoInTurnAndAnAfterStoryAloneStartsAtRowTwo) {
    struct Case {
        const char* tag;
        int row;
        bool after;
        std::vector<PoseCall> calls; // the clip each call moves, and its frame
    } const cases[] = {
        {"TIME",
         14,
         false,
         {{"_char1Scenario2MC", 2},
          {"_char1Scenario2MC", 1},
          {"_char1Scenario3MC", 2},
          {"_char1Scenario3MC", 1}}},
        {"TIME", 14, true, {{"_char1Scenario3MC", 2}, {"_char1Scenario3MC", 1}}},
        {"DENSHA",
         15,
         false,
         {{"_char1Scenario2MC", 2},
          {"_char1Scenario2MC", 3},
          {"_char1Scenario3MC", 2},
          {"_char2Scenario3MC", 2},
          {"_char1Scenario3MC", 1}}},
        {"DENSHA", 15, true, {{"_char1Scenario3MC", 2}, {"_char2Scenario3MC", 2}, {"_char1Scenario3MC", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.after ? " after-story" : ""));
        auto s = stage(c.tag, c.row, c.after);
        expectPoses(*s, c.calls);
        auto& s3 = dynamic_cast<rt::Clip&>(at(*s, "_char1Scenario3MC"));
        s3.showFrame(2);
        s->changeChar(); // past the list
        EXPECT_EQ(s3.currentFrame(), std::string(c.tag) == "DENSHA" ? 1 : 2);
        h.stage().removeChild(*s);
    }
}

// DENSHA: the door flips on every tap with its sound, and a step change shuts it; the puzzle picture
// fades in the closing.
TEST_F(TimeDenshaTest, DenshasDoorFlipsAndTheStepShutsIt) {
    auto s = stage("DENSHA", 15);
    rt::Node& open = at(*s, "_hikidoMC");
    EXPECT_FALSE(open.visible());
    for (bool shown : {true, false, true}) {
        tapOn(at(*s, "_stage1HitAreaMC"));
        EXPECT_EQ(open.visible(), shown);
    }
    EXPECT_EQ(countSound("SE_SURAIDO"), 3);
    EXPECT_EQ(s->childByName("_char1HitAreaMC"), nullptr); // no one to talk to
    EXPECT_DOUBLE_EQ(at(*s, "_kakudai1HitAreaMC").alpha(), 0);
    EXPECT_TRUE(at(*s, "_kakudai1HitAreaMC").visible());
    s->chengeStep("scenario_2");
    EXPECT_FALSE(open.visible());
    rt::Node& picture = at(*s, "_pazuruMC");
    EXPECT_TRUE(picture.visible());
    for (int n = 0; n < 25; ++n) // 0.05 a call
        s->section2_Exit();
    EXPECT_FALSE(picture.visible());
}

} // namespace
