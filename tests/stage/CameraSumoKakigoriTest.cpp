#include "kakudaiItem/KAKIGORI_KAKUDAI_4_MC.h"
#include "kakudaiItem/SUMO_KAKUDAI_5_MC.h"

#include "StageDefinitionFixture.h"

#include <string>
#include <vector>

namespace {

// The stages CAMERA (row 32), SUMO (row 34) and KAKIGORI (row 35), made by name from the game's
// library and touched on the stage root as the game scene and the item view would.
class CameraSumoKakigoriTest : public StageDefinitionsTest {
protected:
    // Item `no` of `tag` dragged and let go over the centre of `target`.
    bool drop(STAGE_BASE& s, const char* tag, int no, rt::Node& target) {
        swipe->itemSet(tag, no, 1);
        const rt::Rect box = target.boundsIn(nullptr);
        swipe->setPosition({box.x + box.width / 2, box.y + box.height / 2});
        return s.hitTestMC(*swipe);
    }
    // Item `no` of KAKIGORI dragged and let go over the centre of the view's child `target`.
    bool dropOn(KakudaiBaseMC& v, int no, const char* target) {
        swipe->itemSet("KAKIGORI", no, 1);
        const rt::Rect box = at(v, target).boundsIn(nullptr);
        swipe->setPosition({box.x + box.width / 2, box.y + box.height / 2});
        return v.hitTestSwipeItem(*swipe);
    }
    static std::string takeRemark(KakudaiBaseMC& v) {
        std::string tag = v.getChangeStepBokuTag();
        v.setChangeStepBokuTag("");
        return tag;
    }
    // `n` frames of the game with the view's frame loop after each, as the item view runs it.
    void run(KakudaiBaseMC& v, int n) {
        for (int i = 0; i < n; ++i) {
            h.frames(1);
            v.play_loop();
        }
    }
    // Button `b` of the sumo board pressed and let go, then the frame that takes it.
    void press(SUMO_KAKUDAI_5_MC& v, int b) {
        tapOn(at(v, "_button" + std::to_string(b) + "MC"));
        v.play_loop();
    }
    // A bout of presses, each once the buttons are ready again; then the bout's end played out.
    void bout(SUMO_KAKUDAI_5_MC& v, const std::vector<int>& presses) {
        for (int b : presses) {
            press(v, b);
            if (v.step() == SUMO_KAKUDAI_5_MC::STEP_DELAY) run(v, 4);
        }
        for (int i = 0; i < 40 && v.step() != SUMO_KAKUDAI_5_MC::STEP_END; ++i)
            run(v, 1);
    }
};

// CAMERA: every tap on the photographer gives his first talk, and no item is taken anywhere on the
// stage.
TEST_F(CameraSumoKakigoriTest, TheCameraTalksAlwaysTheSameAndTakesNoDrop) {
    auto s = stage("CAMERA", 32);
    for (int tap = 0; tap < 3; ++tap) {
        s->chengeStep("nazotoki");
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), "talk_1_1");
    }
    for (const char* target : {"_char1HitAreaMC", "_char1TalkMC", "_kakudai1HitAreaMC"})
        for (int item = 1; item <= 2; ++item)
            EXPECT_FALSE(drop(*s, "CAMERA", item, at(*s, target))) << target << " " << item;
}

// The pose rows of the three stages call by call; an after-story alone starts at the row that acts on
// a scenario-3 clip.
TEST_F(CameraSumoKakigoriTest, PoseRowsGoInTurnAndAnAfterStoryAloneStartsOnTheLastScene) {
    struct Case {
        const char* tag;
        int row;
        bool after;
        std::vector<PoseCall> calls;
    } const cases[] = {
        {"CAMERA",
         32,
         false,
         {{"_char1Scenario2MC", 2},
          {"_char1Scenario2MC", 1},
          {"_char1Scenario3MC", 2},
          {"_char2Scenario3MC", 2},
          {"_char2Scenario3MC", 1},
          {"_char1Scenario3MC", 1}}},
        {"CAMERA",
         32,
         true,
         {{"_char1Scenario3MC", 2},
          {"_char2Scenario3MC", 2},
          {"_char2Scenario3MC", 1},
          {"_char1Scenario3MC", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.after ? " after-story" : ""));
        auto s = stage(c.tag, c.row, c.after);
        expectPoses(*s, c.calls);
        auto& s3 = dynamic_cast<rt::Clip&>(at(*s, "_char1Scenario3MC"));
        s3.showFrame(2);
        s->changeChar(); // past the list: nothing
        EXPECT_EQ(s3.currentFrame(), 2);
        h.stage().removeChild(*s);
    }
}

// CAMERA's grandmother comes in by the entry fade only: hidden in every step, shown at opacity 0 when
// she enters.
TEST_F(CameraSumoKakigoriTest, TheGrandmotherOfTheCameraComesOnlyByTheEntryFade) {
    auto s = stage("CAMERA", 32, true);
    rt::Node& grandmother = at(*s, "_char2Scenario3MC");
    EXPECT_FALSE(grandmother.visible());
    s->charEnter();
    EXPECT_TRUE(grandmother.visible());
    EXPECT_DOUBLE_EQ(grandmother.alpha(), 0);
}

// The bout is judged at the fifth press only: 1, 2, 1, 1, 2 wins and solves the stage; any other
// five lose, with the boy's remark once the losing fall has played.
TEST_F(CameraSumoKakigoriTest, TheBoutIsWonOnlyByOneTwoOneOneTwo) {
    struct Case {
        const char* name;
        std::vector<int> presses;
        bool won;
    } const cases[] = {
        {"the order", {1, 2, 1, 1, 2}, true},
        {"only the last wrong", {1, 2, 1, 1, 1}, false},
        {"the first wrong", {2, 2, 1, 1, 2}, false},
        {"all blue", {2, 2, 2, 2, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = view<SUMO_KAKUDAI_5_MC>("SUMO_KAKUDAI_5_MC");
        h.frames(3);
        const int taps = countSound("SE_KI_TAP");
        bout(*v, c.presses);
        EXPECT_EQ(countSound("SE_KI_TAP"), taps + 5);
        EXPECT_EQ(v->step(), SUMO_KAKUDAI_5_MC::STEP_END);
        EXPECT_EQ(v->clearDentatuFlg, c.won ? 1 : 0);
        EXPECT_EQ(takeRemark(*v), c.won ? "" : "boku_talk_1_2");
        EXPECT_EQ(v->getAnimFlg(), 0);
        auto& bout = dynamic_cast<rt::Clip&>(at(*v, "_sumoAnimMC"));
        EXPECT_EQ(bout.currentFrame(), bout.frameOfLabel(c.won ? "END_WIN" : "END_LOSE"));
        h.stage().removeChild(*v);
    }
}

// A press in the 4 frames after a press is lost, the buttons showing pressed; the 4th frame makes them
// ready again. After a win they are ready but nothing reacts.
TEST_F(CameraSumoKakigoriTest, APressWhileTheButtonsAreDownIsLost) {
    auto v = view<SUMO_KAKUDAI_5_MC>("SUMO_KAKUDAI_5_MC");
    h.frames(3);
    press(*v, 1);
    auto& red = dynamic_cast<rt::Clip&>(at(*v, "_button1MC"));
    EXPECT_EQ(red.currentFrame(), 2);
    EXPECT_EQ(v->getAnimFlg(), 1);
    press(*v, 1); // lost: the buttons take no touch
    run(*v, 2);
    EXPECT_EQ(v->step(), SUMO_KAKUDAI_5_MC::STEP_DELAY);
    run(*v, 1); // the 4th frame after the press
    EXPECT_EQ(v->step(), SUMO_KAKUDAI_5_MC::STEP_TAIKI);
    EXPECT_EQ(red.currentFrame(), 1);
    bout(*v, {2, 1, 1, 2}); // counted with the first press only: the winning order
    EXPECT_EQ(v->clearDentatuFlg, 1);
    EXPECT_EQ(red.currentFrame(), 1);
    const int taps = countSound("SE_KI_TAP");
    press(*v, 1);
    EXPECT_EQ(countSound("SE_KI_TAP"), taps);
    v->open();
    EXPECT_EQ(takeRemark(*v), ""); // never after a win
}

// After a lost bout the restart waits for the end of the remark: the cover fades in over 10 frames,
// the bout is reset under it in the 15th frame after, and it fades out over 10; a press in that fade
// is taken and dropped. The remark comes at each opening before a bout's first press.
TEST_F(CameraSumoKakigoriTest, ALostBoutStartsAgainUnderTheCoverOnceTheRemarkEnds) {
    auto v = view<SUMO_KAKUDAI_5_MC>("SUMO_KAKUDAI_5_MC");
    h.frames(3);
    v->open();
    EXPECT_EQ(takeRemark(*v), "boku_talk_1_1");
    press(*v, 2);
    v->open();
    EXPECT_EQ(takeRemark(*v), "");
    run(*v, 4);
    bout(*v, {2, 2, 2, 2});
    EXPECT_EQ(takeRemark(*v), "boku_talk_1_2");
    rt::Node& cover = at(*v, "_fadeMC");
    run(*v, 20); // the remark is read: nothing starts
    EXPECT_EQ(v->step(), SUMO_KAKUDAI_5_MC::STEP_END);
    EXPECT_FALSE(cover.visible());
    v->kaiwaEnd();
    EXPECT_TRUE(cover.visible());
    EXPECT_EQ(v->getAnimFlg(), 1);
    run(*v, 9);
    EXPECT_EQ(v->step(), SUMO_KAKUDAI_5_MC::STEP_FADE_START);
    run(*v, 1);
    EXPECT_EQ(v->step(), SUMO_KAKUDAI_5_MC::STEP_FADE_DELAY);
    EXPECT_DOUBLE_EQ(cover.alpha(), 1);
    run(*v, 14);
    EXPECT_EQ(v->step(), SUMO_KAKUDAI_5_MC::STEP_FADE_DELAY);
    run(*v, 1);
    EXPECT_EQ(v->step(), SUMO_KAKUDAI_5_MC::STEP_FADE_END);
    EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*v, "_sumoAnimMC")).currentFrame(), 1);
    press(*v, 1); // taken and dropped
    run(*v, 8);
    EXPECT_EQ(v->step(), SUMO_KAKUDAI_5_MC::STEP_FADE_END);
    run(*v, 1);
    EXPECT_EQ(v->step(), SUMO_KAKUDAI_5_MC::STEP_TAIKI);
    EXPECT_FALSE(cover.visible());
    EXPECT_DOUBLE_EQ(cover.alpha(), 1);
    EXPECT_EQ(v->getAnimFlg(), 0);
    v->open();
    EXPECT_EQ(takeRemark(*v), "boku_talk_1_1"); // no press counted in the new bout
    bout(*v, {1, 2, 1, 1, 2});
    EXPECT_EQ(v->clearDentatuFlg, 1);
}

// The book turns a page a tap, from the last back to the first, as many as the drawing has frames;
// every opening shows the first.
TEST_F(CameraSumoKakigoriTest, TheBookTurnsItsDrawnPagesAndOpensOnTheFirst) {
    auto v = view("SUMO_KAKUDAI_1_MC");
    h.frames(3);
    const int pages = v->totalFrames();
    ASSERT_GE(pages, 2);
    for (int tap = 1; tap <= pages + 1; ++tap) {
        tapOn(*v);
        EXPECT_EQ(v->currentFrame(), tap % pages + 1) << "tap " << tap;
    }
    EXPECT_EQ(countSound("SE_MEKURU"), pages + 1);
    v->open();
    EXPECT_EQ(v->currentFrame(), 1);
}

// SUMO: every tap on Tooru gives his boast; the door flips on each tap with its sound and every step
// change shuts it; no item is taken on the stage.
TEST_F(CameraSumoKakigoriTest, SumoTalksTheBoastAndItsDoorFlips) {
    auto s = stage("SUMO", 34);
    for (int tap = 0; tap < 2; ++tap) {
        s->chengeStep("nazotoki");
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), "talk_1_2");
    }
    s->chengeStep("nazotoki"); // the talk read
    rt::Node& door = at(*s, "_hikidoMC");
    EXPECT_FALSE(door.visible());
    for (bool shown : {true, false, true}) {
        tapOn(at(*s, "_stage1HitAreaMC"));
        EXPECT_EQ(door.visible(), shown);
    }
    EXPECT_EQ(countSound("SE_SURAIDO"), 3);
    s->chengeStep("nazotoki"); // a re-entry keeps it
    EXPECT_TRUE(door.visible());
    s->chengeStep("scenario_2");
    EXPECT_FALSE(door.visible());
    EXPECT_FALSE(drop(*s, "SUMO", 1, at(*s, "_char1HitAreaMC")));
}

// The shaver's handle: with no ice it only swings (its two frames in turn) with a tap; with the ice
// each turn shaves (the shaved ice one frame on) with its sound, and past the last frame the turn only
// draws the remark and swings nothing. The shaved ice is taken only once shaved through.
TEST_F(CameraSumoKakigoriTest, TheShaverShavesTheIceInTheTurnsItsDrawingHas) {
    auto v = view<KAKIGORI_KAKUDAI_4_MC>("KAKIGORI_KAKUDAI_4_MC");
    h.stage().addChild(swipe);
    h.frames(3);
    auto& handle = dynamic_cast<rt::Clip&>(at(*v, "_handleMC"));
    auto& shaved = dynamic_cast<rt::Clip&>(at(*v, "_kakigoriMC"));
    const int turns = v->iceMax();
    ASSERT_EQ(turns, shaved.totalFrames() - 1);
    for (int frame : {2, 1, 2}) {
        tapOn(at(*v, "_handleHitAreaMC"));
        EXPECT_EQ(handle.currentFrame(), frame);
    }
    EXPECT_EQ(countSound("SE_TAP"), 3);
    EXPECT_EQ(shaved.currentFrame(), 1);
    EXPECT_FALSE(dropOn(*v, 6, "_iceHitAreaMC")); // only the ice
    swipe->itemSet("KAKIGORI", 1, 1);
    swipe->setPosition({-400, -400});
    EXPECT_FALSE(v->hitTestSwipeItem(*swipe)); // beside the shaver
    EXPECT_TRUE(dropOn(*v, 1, "_iceHitAreaMC"));
    EXPECT_EQ(takeRemark(*v), "boku_talk_1_3");
    EXPECT_FALSE(dropOn(*v, 1, "_iceHitAreaMC")); // a block is in already
    for (int turn = 1; turn <= turns; ++turn) {
        if (turn == turns) {
            tapOn(at(*v, "_kakigoriMC")); // not shaved through yet
            EXPECT_EQ(v->getItemGetFlg(), 0);
            EXPECT_TRUE(shaved.visible());
        }
        tapOn(at(*v, "_handleHitAreaMC"));
        EXPECT_EQ(shaved.currentFrame(), turn + 1);
    }
    EXPECT_EQ(countSound("SE_KAJIRU"), turns);
    const int swung = handle.currentFrame();
    tapOn(at(*v, "_handleHitAreaMC")); // one turn too many
    EXPECT_EQ(takeRemark(*v), "boku_talk_1_4");
    EXPECT_EQ(handle.currentFrame(), swung);
    EXPECT_EQ(shaved.currentFrame(), turns + 1);
    EXPECT_EQ(countSound("SE_KAJIRU"), turns);
    tapOn(at(*v, "_kakigoriMC"));
    EXPECT_EQ(v->getItemGetFlg(), KAKIGORI_KAKUDAI_4_MC::ITEM_SHAVED);
    EXPECT_FALSE(shaved.visible());
}

// The syrup and the milk are taken once each; the value the stage gets is the last one taken.
TEST_F(CameraSumoKakigoriTest, TheLastTakingIsTheValueTheStageGets) {
    struct Case {
        const char* name;
        std::vector<const char*> taps;
        std::vector<int> gains;
        int value;
    } const cases[] = {
        {"syrup then milk", {"_mitsuMC", "_milkMC"}, {2, 4}, 4},
        {"milk then syrup", {"_milkMC", "_mitsuMC"}, {4, 2}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = view<KAKIGORI_KAKUDAI_4_MC>("KAKIGORI_KAKUDAI_4_MC");
        h.frames(3);
        EXPECT_EQ(v->stageValue(), 0);
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            tapOn(at(*v, c.taps[i]));
            EXPECT_EQ(v->getItemGetFlg(), c.gains[i]);
            EXPECT_FALSE(at(*v, c.taps[i]).visible());
            v->setItemGetFlg(0);
        }
        EXPECT_EQ(v->stageValue(), c.value);
        h.stage().removeChild(*v);
    }
}

// KAKIGORI's own pictures of the syrup and the milk leave with the values the shaver hands on, in
// either order, and never come back.
TEST_F(CameraSumoKakigoriTest, ThePicturesOfTheSyrupAndTheMilkLeaveInEitherOrder) {
    struct Shown {
        int value;
        bool syrup, milk;
    };
    struct Case {
        const char* name;
        std::vector<Shown> frames;
    } const cases[] = {
        {"milk first", {{0, true, true}, {4, true, false}, {2, false, false}, {0, false, false}}},
        {"syrup first", {{0, true, true}, {2, false, true}, {4, false, false}, {0, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = stage("KAKIGORI", 35);
        for (const Shown& f : c.frames) {
            s->changeBehavior(f.value);
            EXPECT_EQ(at(*s, "_subItem1MC").visible(), f.syrup) << f.value;
            EXPECT_EQ(at(*s, "_subItem2MC").visible(), f.milk) << f.value;
        }
        s->chengeStep("nazotoki"); // a re-entry shows nothing again
        EXPECT_FALSE(at(*s, "_subItem1MC").visible());
        EXPECT_FALSE(at(*s, "_subItem2MC").visible());
        h.stage().removeChild(*s);
    }
}

// What Hinata does with each bowl: the plain shaved ice gives her talk and stays hers to repeat, the
// strawberry one a remark, both come back; only the strawberry and milk one is taken and solves the
// stage, and only on her.
TEST_F(CameraSumoKakigoriTest, HinataTakesOnlyTheBowlWithStrawberryAndMilk) {
    struct Case {
        int item;
        const char* target;
        bool used;
        const char* talk;
        const char* remark;
    } const cases[] = {
        {6, "_char1HitAreaMC", false, "talk_1_2", ""}, {7, "_char1HitAreaMC", false, "", "boku_talk_2_1"},
        {2, "_char1HitAreaMC", false, "", ""},         {8, "_kakudai1HitAreaMC", false, "", ""},
        {8, "_char1HitAreaMC", true, "", ""},
    };
    auto s = stage("KAKIGORI", 35);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " on " + c.target);
        EXPECT_EQ(drop(*s, "KAKIGORI", c.item, at(*s, c.target)), c.used);
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), c.talk);
        EXPECT_EQ(StageDefinitionsTest::takeRemark(*s), c.remark);
        EXPECT_EQ(s->clearDentatuFlg, c.used ? 1 : 0);
    }
    s->chengeStep("nazotoki");
    tapOn(at(*s, "_char1HitAreaMC"));
    s->play_loop();
    EXPECT_EQ(takeTalk(*s), "talk_1_2");
}

} // namespace
