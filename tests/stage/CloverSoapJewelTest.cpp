#include "StageDefinitionFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The stages CLOVER (row 25), SOAP (row 27) and JEWEL (row 28) and their views, made by name from the
// game's library and touched on the stage root as the game scene and the item view would.
class CloverSoapJewelTest : public StageDefinitionsTest {
protected:
    static constexpr int CLOVER_ROW = 25;

    // The dragged item `no` of `tag` let go over the centre of `target`.
    bool drop(STAGE_BASE& s, const std::string& tag, int no, const std::string& target) {
        swipe->itemSet(tag, no, 1);
        const rt::Rect box = at(s, target).boundsIn(nullptr);
        swipe->setPosition({box.x + box.width / 2, box.y + box.height / 2});
        return s.hitTestMC(*swipe);
    }
    // A tap on a touch area and the frame that answers it.
    void tapAndRun(STAGE_BASE& s, const std::string& area) {
        tapOn(at(s, area));
        s.play_loop();
    }
};

// Kana's talk before and after the clover, however often she is tapped; the flower bed answers in the
// second talk set with a tap's sound and opens no view until the clover is given; the patch always opens.
TEST_F(CloverSoapJewelTest, CloversTalksAndTheFlowerBedWaitForTheClover) {
    auto s = stage("CLOVER", CLOVER_ROW);
    for (int n = 0; n < 3; ++n) {
        tapAndRun(*s, "_char1HitAreaMC");
        EXPECT_EQ(takeTalk(*s), "talk_1_1");
        s->chengeStep("nazotoki");
    }
    for (int n = 0; n < 2; ++n) {
        const int taps = countSound("SE_TAP");
        tapAndRun(*s, "_kakudai2HitAreaMC");
        EXPECT_EQ(s->getKakudaiFlg(), 0);
        EXPECT_EQ(std::exchange(s->changeStep2Tag, ""), "talk_2_1");
        EXPECT_EQ(countSound("SE_TAP"), taps + 1);
        s->chengeStep("nazotoki");
    }
    tapOn(at(*s, "_kakudai1HitAreaMC"));
    EXPECT_EQ(s->getKakudaiFlg(), 1);
    s->setKakudaiFlg(0);
    EXPECT_TRUE(drop(*s, "CLOVER", 3, "_char1HitAreaMC"));
    EXPECT_EQ(takeTalk(*s), "talk_1_2");
    s->chengeStep("nazotoki");
    tapOn(at(*s, "_kakudai2HitAreaMC"));
    EXPECT_EQ(s->getKakudaiFlg(), 2);
    for (int n = 0; n < 3; ++n) {
        tapAndRun(*s, "_char1HitAreaMC");
        EXPECT_EQ(takeTalk(*s), "talk_1_3");
        s->chengeStep("nazotoki");
    }
}

// Each item given to Kana is used with its talk; an item let go elsewhere comes back.
TEST_F(CloverSoapJewelTest, CloversItemsGoToKanaEachWithItsTalk) {
    struct Case {
        int item;
        const char* target;
        bool used;
        const char* talk;
    } const cases[] = {
        {1, "_char1HitAreaMC", true, "talk_1_4"}, {2, "_char1HitAreaMC", true, "talk_1_5"},
        {3, "_char1HitAreaMC", true, "talk_1_2"}, {3, "_kakudai2HitAreaMC", false, ""},
        {2, "_kakudai1HitAreaMC", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " on " + c.target);
        auto s = stage("CLOVER", CLOVER_ROW);
        EXPECT_EQ(drop(*s, "CLOVER", c.item, c.target), c.used);
        EXPECT_EQ(s->getUseItemFlg(), c.used ? 1 : 0);
        EXPECT_EQ(takeTalk(*s), c.talk);
        h.stage().removeChild(*s);
    }
}

// The clear: 12 puzzle frames after the end of the five petals' talk, counted only in frames the game
// scene runs (none during a talk); the end of a later talk does not start the count again, and no
// other talk's end starts it.
TEST_F(CloverSoapJewelTest, CloverIsClearTwelvePuzzleFramesAfterTheFivePetalsTalkEnds) {
    struct Case {
        const char* name;
        int item;                // given to Kana first
        std::vector<int> frames; // frames run, a talk's end before each run
        int clearAt;             // the frame of all runs on which the stage is clear; 0 never
    } const cases[] = {
        {"the five petals", 2, {20}, 12},
        {"a talk in the wait", 2, {5, 15}, 12},
        {"two talks in the wait", 2, {3, 4, 10}, 12},
        {"the four petals", 1, {30}, 0},
        {"the clover", 3, {30}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = stage("CLOVER", CLOVER_ROW);
        drop(*s, "CLOVER", c.item, "_char1HitAreaMC");
        for (int n = 0; n < 5; ++n) // the talk itself: the scene runs no frame step
            EXPECT_EQ(s->clearDentatuFlg, 0);
        int frame = 0, clearAt = 0;
        for (int run : c.frames) {
            s->kaiwaEnd();
            for (int n = 0; n < run; ++n) {
                s->play_loop();
                ++frame;
                if (s->clearDentatuFlg > 0 && clearAt == 0) clearAt = frame;
                s->clearDentatuFlg = 0;
            }
        }
        EXPECT_EQ(clearAt, c.clearAt);
        h.stage().removeChild(*s);
    }
}

// The talk's end before the puzzle step (the opening's) starts nothing.
TEST_F(CloverSoapJewelTest, CloversWaitStartsOnlyInThePuzzleStep) {
    auto s = stage("CLOVER", CLOVER_ROW);
    drop(*s, "CLOVER", 2, "_char1HitAreaMC");
    s->chengeStep("scenario_2");
    s->kaiwaEnd();
    for (int n = 0; n < 20; ++n)
        s->play_loop();
    EXPECT_EQ(s->clearDentatuFlg, 0);
}

// The nine pose calls in order, the after-story alone starting at the sixth; calls past them move
// nothing. Kana's cousin comes in by the entry fade at opacity 0.
TEST_F(CloverSoapJewelTest, CloversPosesGoInTurnAndTheAfterStoryAloneStartsAtTheSixth) {
    struct Pose {
        const char* clip;
        int frame;
    };
    const std::vector<Pose> all = {
        {"_char1Scenario1MC", 2}, {"_char1Scenario2MC", 2}, {"_char1Scenario2MC", 1},
        {"_char1Scenario2MC", 2}, {"_char1Scenario2MC", 1}, {"_char1Scenario3MC", 2},
        {"_char1Scenario3MC", 1}, {"_char1Scenario3MC", 2}, {"_char1Scenario3MC", 3}};
    for (bool after : {false, true}) {
        SCOPED_TRACE(after ? "after-story alone" : "the whole story");
        auto s = stage("CLOVER", CLOVER_ROW, after);
        for (std::size_t n = after ? 5 : 0; n < all.size(); ++n) {
            s->changeChar();
            EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*s, all[n].clip)).currentFrame(), all[n].frame) << n;
        }
        auto& last = dynamic_cast<rt::Clip&>(at(*s, "_char1Scenario3MC"));
        last.showFrame(1);
        s->changeChar();
        EXPECT_EQ(last.currentFrame(), 1);
        s->charEnter();
        EXPECT_TRUE(at(*s, "_char2Scenario3MC").visible());
        EXPECT_DOUBLE_EQ(at(*s, "_char2Scenario3MC").alpha(), 0);
        EXPECT_EQ(s->getCharEnterFlg(), 1);
        h.stage().removeChild(*s);
    }
}

// The patch gives the clover once; the bed gives the four-petalled flower at once, and the
// five-petalled one only 4 frames after the grass is pushed aside, the view locked till then.
TEST_F(CloverSoapJewelTest, CloversViewsGiveTheCloverAndTheFlowersTheHiddenOneAfterFourFrames) {
    auto patch = view("CLOVER_KAKUDAI_1_MC");
    tapOn(at(*patch, "_cloverMC"));
    EXPECT_EQ(patch->getItemGetFlg(), 3);
    EXPECT_FALSE(at(*patch, "_cloverMC").visible());
    h.stage().removeChild(*patch);

    auto bed = view("CLOVER_KAKUDAI_2_MC");
    rt::Node& kisu = at(*bed, "_flowerKisuHitAreaMC");
    EXPECT_FALSE(kisu.touchEnabled()); // under the grass
    tapOn(at(*bed, "_flowerGusuHitAreaMC"));
    EXPECT_EQ(bed->getItemGetFlg(), 1);
    EXPECT_FALSE(at(*bed, "_flowerGusuMC").visible());
    bed->setItemGetFlg(0);
    tapOn(at(*bed, "_itemHitAreaMC"));
    EXPECT_EQ(countSound("SE_SUNA"), 1);
    EXPECT_FALSE(at(*bed, "_kusaMC").visible());
    for (int n = 1; n < 4; ++n) {
        EXPECT_EQ(bed->getAnimFlg(), 1) << n;
        EXPECT_FALSE(kisu.touchEnabled()) << n;
        bed->play_loop();
    }
    bed->play_loop();
    EXPECT_EQ(bed->getAnimFlg(), 0);
    EXPECT_TRUE(kisu.touchEnabled());
    tapOn(kisu);
    EXPECT_EQ(bed->getItemGetFlg(), 2);
    EXPECT_FALSE(at(*bed, "_flowerKisuMC").visible());
    EXPECT_FALSE(kisu.visible());
}

} // namespace

namespace {

// SOAP and its views: the stage clip placed as the game scene places it, the views where the item
// view shows them, each frame a tick of the game and a frame step of the view.
class SoapTest : public CloverSoapJewelTest {
protected:
    static constexpr int SOAP_ROW = 27;

    bool dropOnBasin(ZoomDriver& v, int no) {
        swipe->itemSet("SOAP", no, 1);
        const rt::Rect box = at(v, "_itemHitAreaMC").boundsIn(nullptr);
        swipe->setPosition({box.x + box.width / 2, box.y + box.height / 2});
        return v.hitTestSwipeItem(*swipe);
    }
    void step(KakudaiBaseMC& v) {
        h.frames(1);
        v.play_loop();
    }
    static std::string takeRemark(KakudaiBaseMC& v) {
        std::string tag = v.getChangeStepBokuTag();
        v.setChangeStepBokuTag("");
        return tag;
    }
    static rt::Node& film(rt::Node& v) { return *at(v, "_furiwaAnimMC").childByName("_makuMC"); }
};

// Suzu answers every tap with the same talk and takes nothing: the string draws its own talk, every
// other item the other one, and all come back.
TEST_F(SoapTest, SuzuTakesNoItemAndTalksOfTheStringApart) {
    auto s = stage("SOAP", SOAP_ROW);
    for (int n = 0; n < 2; ++n) {
        tapAndRun(*s, "_char1HitAreaMC");
        EXPECT_EQ(takeTalk(*s), "talk_1_2");
        s->chengeStep("nazotoki");
    }
    for (int item = 1; item <= 8; ++item) {
        SCOPED_TRACE(item);
        EXPECT_FALSE(drop(*s, "SOAP", item, "_char1HitAreaMC"));
        EXPECT_EQ(s->getUseItemFlg(), 0);
        EXPECT_EQ(takeTalk(*s), item == 1 ? "talk_1_4" : "talk_1_3");
    }
}

// The door turns over on every tap with its sound, stays as it is on the puzzle's re-entry and is shut
// at every other step change; the rain plays in the rainy steps only.
TEST_F(SoapTest, SoapsDoorTurnsOverOnEveryTapAndEachStepShutsIt) {
    auto s = stage("SOAP", SOAP_ROW);
    rt::Node& door = at(*s, "_hikidoMC");
    EXPECT_FALSE(door.visible());
    for (bool shown : {true, false, true}) {
        tapOn(at(*s, "_stage1HitAreaMC"));
        EXPECT_EQ(door.visible(), shown);
    }
    EXPECT_EQ(countSound("SE_SURAIDO"), 3);
    s->chengeStep("nazotoki");
    EXPECT_TRUE(door.visible());
    auto& rain = dynamic_cast<rt::Clip&>(at(*s, "_rainMC"));
    EXPECT_TRUE(rain.isPlaying());
    s->chengeStep("scenario_2");
    EXPECT_FALSE(door.visible());
    EXPECT_TRUE(rain.visible() && rain.isPlaying());
    s->chengeStep("scenario_3");
    EXPECT_FALSE(rain.visible());
    EXPECT_FALSE(rain.isPlaying());
}

// The syrup taken in view 2 hides the stage's own picture of it once; later values change nothing.
TEST_F(SoapTest, TheSyrupTakenHidesTheStagesPictureOnce) {
    auto s = stage("SOAP", SOAP_ROW);
    rt::Node& syrup = at(*s, "_subItem1MC");
    s->changeBehavior(0);
    EXPECT_TRUE(syrup.visible());
    auto table = view("SOAP_KAKUDAI_2_MC");
    EXPECT_EQ(table->stageValue(), 0);
    tapOn(at(*table, "_shiropMC"));
    EXPECT_EQ(table->getItemGetFlg(), 2);
    EXPECT_EQ(table->stageValue(), 1);
    s->changeBehavior(table->stageValue());
    EXPECT_FALSE(syrup.visible());
    syrup.setVisible(true); // nothing shows it again, and a later 1 leaves it as it is
    s->changeBehavior(1);
    EXPECT_TRUE(syrup.visible());
}

// The five pose calls in order, the after-story alone starting at the fourth; more calls leave Suzu on
// her last pose.
TEST_F(SoapTest, SoapsPosesGoInTurnAndTheLastRepeats) {
    struct Pose {
        const char* clip;
        int frame;
    };
    const std::vector<Pose> all = {{"_char2Scenario2MC", 2},
                                   {"_char1Scenario2MC", 2},
                                   {"_char2Scenario2MC", 1},
                                   {"_char1Scenario3MC", 2},
                                   {"_char1Scenario3MC", 3}};
    for (bool after : {false, true}) {
        SCOPED_TRACE(after ? "after-story alone" : "the whole story");
        auto s = stage("SOAP", SOAP_ROW, after);
        for (std::size_t n = after ? 3 : 0; n < all.size(); ++n) {
            s->changeChar();
            EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*s, all[n].clip)).currentFrame(), all[n].frame) << n;
        }
        auto& last = dynamic_cast<rt::Clip&>(at(*s, "_char1Scenario3MC"));
        for (int n = 0; n < 2; ++n) {
            last.showFrame(1);
            s->changeChar();
            EXPECT_EQ(last.currentFrame(), 3);
        }
        h.stage().removeChild(*s);
    }
}

// The cupboard's lid opens with its sound and uncovers the detergent, taken once.
TEST_F(SoapTest, TheCupboardsLidUncoversTheDetergent) {
    auto v = view("SOAP_KAKUDAI_3_MC");
    tapOn(at(*v, "_itemHitAreaMC"));
    EXPECT_EQ(countSound("SE_KAMIBAKO_OPEN"), 1);
    EXPECT_FALSE(at(*v, "_futaMC").visible());
    EXPECT_EQ(v->getItemGetFlg(), 0);
    tapOn(at(*v, "_senzaiMC"));
    EXPECT_EQ(v->getItemGetFlg(), 4);
    EXPECT_FALSE(at(*v, "_senzaiMC").visible());
}

// What the basin answers to each item in each state of it: poured in, a remark, a dip, or nothing.
TEST_F(SoapTest, TheBasinAnswersEachItemByWhatIsInIt) {
    struct Case {
        const char* name;
        std::vector<int> poured; // dropped first, in this order
        int item;
        bool used;
        const char* remark;
        bool dips;
    } const cases[] = {
        {"the wand before the detergent", {}, 8, false, "", false},
        {"the hanger before the detergent", {}, 6, false, "", false},
        {"the ring before the detergent", {3}, 7, false, "", false},
        {"the hanger", {5}, 6, false, "boku_talk_1_1", false},
        {"the ring", {5}, 7, false, "boku_talk_1_2", false},
        {"the wand without the syrup", {5}, 8, false, "", true},
        {"the wand, syrup first", {3, 5}, 8, true, "", true},
        {"the wand, detergent first", {5, 3}, 8, true, "", true},
        {"the string", {5, 3}, 1, false, "", false},
        {"the closed detergent", {}, 4, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = view("SOAP_KAKUDAI_1_MC");
        h.stage().addChild(swipe);
        const int drips = countSound("SE_SUITEKI");
        for (int no : c.poured)
            EXPECT_TRUE(dropOnBasin(*v, no));
        EXPECT_EQ(countSound("SE_SUITEKI"), drips + static_cast<int>(c.poured.size()));
        EXPECT_EQ(at(*v, "_senzaiMC").visible(),
                  std::find(c.poured.begin(), c.poured.end(), 5) != c.poured.end());
        EXPECT_EQ(dropOnBasin(*v, c.item), c.used);
        EXPECT_EQ(takeRemark(*v), c.remark);
        EXPECT_EQ(at(*v, "_furiwaAnimMC").visible(), c.dips);
        EXPECT_EQ(v->getAnimFlg(), c.dips ? 1 : 0);
        h.stage().removeChild(*v);
    }
}

// A dip without the syrup: the film shows at the wand's check frame, bursts with its sound 9 frames
// after the wand's last frame, and 19 frames later the wand is put down and the boy talks, the view
// unlocked; with the syrup the bubbles come at the last frame with their sound and the stage is solved.
TEST_F(SoapTest, TheFilmBurstsNineFramesAfterTheDipAndTheBoyTalksNineteenLater) {
    struct Case {
        const char* name;
        std::vector<int> poured;
        int filmAt, lastAt; // frames from the drop: the film shown, the wand's last frame
        int burstAt;        // SE_AWA; 0 none
        int talkAt;         // the remark and the lock off; 0 none
        int ponAt;          // SE_PON and the clear; 0 none
    } const cases[] = {
        {"without the syrup", {5}, 10, 18, 27, 46, 0},
        {"with the syrup", {5, 3}, 10, 18, 0, 0, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = view("SOAP_KAKUDAI_1_MC");
        h.stage().addChild(swipe);
        for (int no : c.poured)
            dropOnBasin(*v, no);
        const int awa = countSound("SE_AWA"), pon = countSound("SE_PON");
        dropOnBasin(*v, 8);
        auto& wand = dynamic_cast<rt::Clip&>(at(*v, "_furiwaAnimMC"));
        int filmAt = 0, lastAt = 0, burstAt = 0, talkAt = 0, ponAt = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            step(*v);
            if (!filmAt && film(*v).visible()) filmAt = frame;
            if (!lastAt && wand.currentFrame() == wand.totalFrames()) lastAt = frame;
            if (!burstAt && countSound("SE_AWA") > awa) {
                burstAt = frame;
                EXPECT_FALSE(film(*v).visible());
                EXPECT_EQ(v->getAnimFlg(), 1);
            }
            if (const std::string remark = takeRemark(*v); !talkAt && !remark.empty()) {
                talkAt = frame;
                EXPECT_EQ(remark, "boku_talk_1_3");
                EXPECT_EQ(v->getAnimFlg(), 0);
                EXPECT_FALSE(wand.visible());
            }
            if (!ponAt && countSound("SE_PON") > pon) {
                ponAt = frame;
                EXPECT_EQ(v->clearDentatuFlg, 1);
                EXPECT_EQ(v->getAnimFlg(), 0);
                EXPECT_TRUE(at(*v, "_awaMC").visible());
            }
        }
        EXPECT_EQ(filmAt, c.filmAt);
        EXPECT_EQ(lastAt, c.lastAt);
        EXPECT_EQ(burstAt, c.burstAt);
        EXPECT_EQ(talkAt, c.talkAt);
        EXPECT_EQ(ponAt, c.ponAt);
        if (c.talkAt) {
            EXPECT_EQ(v->clearDentatuFlg, 0);
        }
        h.stage().removeChild(*v);
    }
}

} // namespace

namespace {

// JEWEL: Mayu's one talk, the box always open to a tap, no drop taken, two pose calls; the box's lock
// asks for the four-button view, whose back button returns to the box.
class JewelTest : public CloverSoapJewelTest {
protected:
    static constexpr int JEWEL_ROW = 28;
};

TEST_F(JewelTest, MayuTalksTheBoxOpensItsLockAndNoDropIsTaken) {
    auto s = stage("JEWEL", JEWEL_ROW);
    for (int n = 0; n < 3; ++n) {
        const int taps = countSound("SE_TAP");
        tapAndRun(*s, "_char1HitAreaMC");
        EXPECT_EQ(takeTalk(*s), "talk_1_1");
        EXPECT_EQ(countSound("SE_TAP"), taps + 1);
        s->chengeStep("nazotoki");
    }
    EXPECT_TRUE(at(*s, "_subItem1MC").visible()); // the necklace that keeps the order
    for (int n = 0; n < 2; ++n) {
        tapOn(at(*s, "_kakudai1HitAreaMC"));
        EXPECT_EQ(s->getKakudaiFlg(), 1);
        s->setKakudaiFlg(0);
    }
    for (const char* target : {"_char1HitAreaMC", "_kakudai1HitAreaMC"}) {
        EXPECT_FALSE(drop(*s, "JEWEL", 1, target)) << target;
        EXPECT_EQ(s->getUseItemFlg(), 0);
    }
    auto box = view("JEWEL_KAKUDAI_1_MC");
    EXPECT_EQ(box->getKakudaiUwagakiFlg(), 0);
    tapOn(at(*box, "_kagiHitAreaMC"));
    EXPECT_EQ(box->getKakudaiFlg(), 2);
    auto lock = view<KakudaiBaseMC>("JEWEL_KAKUDAI_2_MC");
    EXPECT_EQ(lock->getKakudaiUwagakiFlg(), 1);
}

// Two pose calls and then none; the after-story alone starts from the first as well.
TEST_F(JewelTest, JewelsTwoPosesAndTheAfterStoryAloneStartsFromTheFirst) {
    for (bool after : {false, true}) {
        SCOPED_TRACE(after ? "after-story alone" : "the whole story");
        auto s = stage("JEWEL", JEWEL_ROW, after);
        auto& mayu = dynamic_cast<rt::Clip&>(at(*s, "_char1Scenario2MC"));
        for (int frame : {2, 1}) {
            s->changeChar();
            EXPECT_EQ(mayu.currentFrame(), frame);
        }
        mayu.showFrame(2);
        s->changeChar();
        EXPECT_EQ(mayu.currentFrame(), 2);
        h.stage().removeChild(*s);
    }
}

} // namespace
