#include "kakudaiItem/KakudaiToyVegetable.h"

#include "StageDefinitionFixture.h"

#include <string>
#include <vector>

namespace {

// The stage OMAMAGOTO (row 20) and its toy vegetable views, made by name from the game's library
// and touched on the stage root as the game scene and the item view would.
class OmamagotoTest : public StageDefinitionsTest {
protected:
    static constexpr int ROW = 20;

    // Item `no` held over the centre of `target`, and the view's answer.
    bool drop(KakudaiBaseMC& v, int no, const std::string& target) {
        swipe->itemSet("OMAMAGOTO", no, 1);
        const rt::Rect box = at(v, target).boundsIn(nullptr);
        swipe->setPosition({box.x + box.width / 2, box.y + box.height / 2});
        return v.hitTestSwipeItem(*swipe);
    }
    bool dropOnStage(StageDriver& s, int no) {
        swipe->itemSet("OMAMAGOTO", no, 1);
        const rt::Rect box = at(s, "_char1HitAreaMC").boundsIn(nullptr);
        swipe->setPosition({box.x + box.width / 2, box.y + box.height / 2});
        return s.hitTestMC(*swipe);
    }
    static int takeGain(KakudaiBaseMC& v) {
        const int no = v.getItemGetFlg();
        v.setItemGetFlg(0);
        return no;
    }
    static int yasai(KakudaiBaseMC& v) { return dynamic_cast<KakudaiStageValue&>(v).stageValue(); }
};

// Each vegetable: its loose half taken first where one lies over its place, then its half dropped
// there: it snaps together at once and is given 4 frames later, with its number for the stage.
TEST_F(OmamagotoTest, AFittingDropGivesTheVegetableAndItsNumberFourFramesLater) {
    struct Case {
        const char* name;
        int view;
        const char* loose; // the half lying over the place, or nullptr
        int looseItem;
        int item; // the half that fits
        const char* place;
        const char* finished;
        const char* top;
        int gives, number;
    } const cases[] = {
        {"tomato", 1, "_nasuMC", 2, 1, "_hitArea1MC", "_tomatoMC", "_tomatoAtamaMC", 5, 1},
        {"daikon", 1, "_ninjinMC", 3, 4, "_hitArea2MC", "_daikonMC", "_daikonAtamaMC", 8, 4},
        {"eggplant", 2, nullptr, 0, 2, "_hitArea1MC", "_nasuMC", "_nasuAtamaMC", 6, 2},
        {"carrot", 2, "_daikonMC", 4, 3, "_hitArea2MC", "_ninjinMC", "_ninjinAtamaMC", 7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = view<KakudaiToyVegetable>("OMAMAGOTO_KAKUDAI_" + std::to_string(c.view) + "_MC");
        h.stage().addChild(swipe);
        EXPECT_FALSE(at(*v, c.finished).visible());
        if (c.loose) {
            EXPECT_FALSE(drop(*v, c.item, c.place)) << "the place is covered";
            tapOn(at(*v, c.loose));
            EXPECT_EQ(takeGain(*v), c.looseItem);
            EXPECT_FALSE(at(*v, c.loose).visible());
        }
        const int snaps = countSound("SE_PACHI");
        EXPECT_TRUE(drop(*v, c.item, c.place));
        EXPECT_EQ(countSound("SE_PACHI"), snaps + 1);
        EXPECT_TRUE(at(*v, c.finished).visible());
        EXPECT_EQ(v->getAnimFlg(), 1);
        EXPECT_EQ(v->getAnimStat(), KakudaiToyVegetable::STEP_DELAY);
        EXPECT_FALSE(drop(*v, c.item, c.place)) << "a second drop while it snaps";
        for (int n = 1; n < KakudaiToyVegetable::DELAY_FRAMES; ++n)
            v->play_loop();
        EXPECT_EQ(takeGain(*v), 0);
        EXPECT_EQ(yasai(*v), 0);
        v->play_loop();
        EXPECT_EQ(takeGain(*v), c.gives);
        EXPECT_EQ(yasai(*v), c.number);
        EXPECT_EQ(v->getAnimFlg(), 0);
        EXPECT_FALSE(at(*v, c.finished).visible());
        EXPECT_FALSE(at(*v, c.top).visible());
        h.stage().removeChild(*v);
    }
}

// A half fits only its own place: the wrong half, the wrong view, a drop beside the place.
TEST_F(OmamagotoTest, OnlyTheRightHalfOnItsOwnPlaceFits) {
    struct Case {
        const char* name;
        int view;
        int item;
        const char* place;
    } const cases[] = {
        {"eggplant's half on view 1", 1, 2, "_hitArea1MC"},
        {"tomato's half on view 2", 2, 1, "_hitArea1MC"},
        {"carrot's half on the eggplant's place", 2, 3, "_hitArea1MC"},
        {"a finished tomato", 1, 5, "_hitArea1MC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = view<KakudaiToyVegetable>("OMAMAGOTO_KAKUDAI_" + std::to_string(c.view) + "_MC");
        h.stage().addChild(swipe);
        if (c.view == 1) tapOn(at(*v, "_nasuMC"));
        EXPECT_FALSE(drop(*v, c.item, c.place));
        EXPECT_EQ(v->getAnimStat(), KakudaiToyVegetable::STEP_END);
        h.stage().removeChild(*v);
    }
    auto v = view<KakudaiToyVegetable>("OMAMAGOTO_KAKUDAI_2_MC");
    h.stage().addChild(swipe);
    swipe->itemSet("OMAMAGOTO", 2, 1);
    swipe->setPosition({900, 900});
    EXPECT_FALSE(v->hitTestSwipeItem(*swipe)) << "beside the place";
}

// Under the low table lies the tomato's half: a tap takes it, and it is gone.
TEST_F(OmamagotoTest, UnderTheTableLiesTheTomatosHalf) {
    auto v = view("OMAMAGOTO_KAKUDAI_3_MC");
    tapOn(at(*v, "_itemHitAreaMC"));
    EXPECT_EQ(takeGain(*v), 1);
    EXPECT_FALSE(at(*v, "_tomatoMC").visible());
    EXPECT_FALSE(at(*v, "_itemHitAreaMC").visible());
}

// Handing over: the first three finished vegetables each give Koharu's thanks, the fourth the clear
// and no talk; a loose half is refused and stays in the bar.
TEST_F(OmamagotoTest, TheFourthVegetableHandedOverClearsWithoutATalk) {
    auto s = stage("OMAMAGOTO", ROW);
    for (int half = 1; half <= 4; ++half)
        EXPECT_FALSE(dropOnStage(*s, half)) << "half " << half;
    struct Case {
        int item;
        const char* talk;
        int clear;
    } const cases[] = {{6, "talk_1_2", 0}, {5, "talk_1_2", 0}, {8, "talk_1_2", 0}, {7, "", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_TRUE(dropOnStage(*s, c.item));
        EXPECT_EQ(takeTalk(*s), c.talk);
        EXPECT_EQ(s->clearDentatuFlg, c.clear);
    }
}

// The value of the view left last hides that vegetable on the stage; others change nothing; the
// door slides open and shut with its sound.
TEST_F(OmamagotoTest, TheValueHidesAVegetableAndTheDoorSlides) {
    auto s = stage("OMAMAGOTO", ROW);
    const char* clips[] = {"_tomatoMC", "_nasuMC", "_ninjinMC", "_daikonMC"};
    struct Case {
        int value;
        std::vector<bool> shown; // tomato, eggplant, carrot, daikon
    } const cases[] = {{0, {true, true, true, true}},
                       {9, {true, true, true, true}},
                       {1, {false, true, true, true}},
                       {1, {false, true, true, true}},
                       {4, {false, true, true, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        s->changeBehavior(c.value);
        for (std::size_t n = 0; n < 4; ++n)
            EXPECT_EQ(at(*s, clips[n]).visible(), c.shown[n]) << clips[n];
    }
    s->chengeStep("nazotoki"); // a re-entry keeps them as they are
    EXPECT_FALSE(at(*s, "_tomatoMC").visible());
    rt::Node& open = at(*s, "_hikidoMC");
    for (bool shown : {true, false}) {
        tapOn(at(*s, "_stage1HitAreaMC"));
        EXPECT_EQ(open.visible(), shown);
    }
    EXPECT_EQ(countSound("SE_SURAIDO"), 2);
}

// The mother's entries and the after-story's poses share one count: a pose call before her second
// entry does nothing, and an after-story played alone starts at her second entry.
TEST_F(OmamagotoTest, EntriesAndPosesShareOneCount) {
    struct Call {
        bool enter;
        const char* clip; // the entering clip, or the clip the pose moves; nullptr: nothing moves
        int frame;
    };
    struct Case {
        const char* name;
        bool after;
        std::vector<Call> calls;
    } const cases[] = {
        {"story and after-story",
         false,
         {{false, nullptr, 0},
          {true, "_char2Scenario2MC", 0},
          {false, nullptr, 0},
          {true, "_char2Scenario3MC", 0},
          {false, "_char1Scenario3MC", 2},
          {false, "_char2Scenario3MC", 2},
          {false, "_char1Scenario3MC", 1},
          {true, nullptr, 0}}},
        {"after-story alone",
         true,
         {{true, "_char2Scenario3MC", 0},
          {false, "_char1Scenario3MC", 2},
          {false, "_char2Scenario3MC", 2},
          {false, "_char1Scenario3MC", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = stage("OMAMAGOTO", ROW, c.after);
        auto& k3 = dynamic_cast<rt::Clip&>(at(*s, "_char1Scenario3MC"));
        auto& m3 = dynamic_cast<rt::Clip&>(at(*s, "_char2Scenario3MC"));
        for (const Call& call : c.calls) {
            const int before[] = {k3.currentFrame(), m3.currentFrame()};
            if (call.enter) {
                s->charEnter();
                if (call.clip) {
                    EXPECT_TRUE(at(*s, call.clip).visible()) << call.clip;
                    EXPECT_EQ(s->getCharEnterFlg(), 1);
                }
            } else {
                s->changeChar();
                if (call.clip)
                    EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*s, call.clip)).currentFrame(), call.frame);
                else
                    EXPECT_EQ((std::vector<int>{k3.currentFrame(), m3.currentFrame()}),
                              (std::vector<int>{before[0], before[1]}));
            }
        }
        h.stage().removeChild(*s);
    }
}

} // namespace
