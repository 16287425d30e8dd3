#include "kakudaiItem/DAGASHI_KAKUDAI_2_MC.h"

#include "StageDefinitionFixture.h"

#include <string>
#include <vector>

namespace {

// The sweet shop (stage 16): Souta fed three sweets, the shopkeeper's ice, and the jelly box of the
// shelf, touched on the stage root as the game scene and the item view would.
class DagashiTest : public StageDefinitionsTest {
protected:
    static constexpr int ROW = 16;

    std::shared_ptr<DAGASHI_KAKUDAI_2_MC> jellyBox() {
        return view<DAGASHI_KAKUDAI_2_MC>("DAGASHI_KAKUDAI_2_MC");
    }
    // Jelly n (8: the wanted one) tapped, then the frame that takes the tap.
    void tapJelly(DAGASHI_KAKUDAI_2_MC& v, int n) {
        tapOn(at(v, n == 8 ? std::string("_clearJellyMC") : "_jelly" + std::to_string(n) + "MC"));
        v.play_loop();
    }
    static bool wantedTakesTaps(DAGASHI_KAKUDAI_2_MC& v) { return at(v, "_clearJellyMC").touchEnabled(); }
    // Item `no` let go over Souta.
    bool feed(StageDriver& s, int no) {
        const rt::Rect souta = at(s, "_char1HitAreaMC").boundsIn(nullptr);
        swipe->itemSet("DAGASHI", no, 1);
        swipe->setPosition({souta.x + souta.width / 2, souta.y + souta.height / 2});
        return s.hitTestMC(*swipe);
    }
    std::string tapChar(StageDriver& s, int charNo) {
        s.chengeStep("nazotoki");
        tapOn(at(s, "_char" + std::to_string(charNo) + "HitAreaMC"));
        s.play_loop();
        return charNo == 1 ? takeTalk(s) : std::exchange(s.changeStep2Tag, "");
    }
};

// Which taps bring kinds 2 and 3 both down, so that the wanted jelly takes taps; each jelly stands
// in its kind's row, the lower one 180 points below jelly 1's place.
TEST_F(DagashiTest, OnlyKindsTwoAndThreeBothDownFreeTheWantedJelly) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        std::vector<int> rows; // kinds 1 to 4
        bool free;
    } const cases[] = {
        {"at start", {}, {1, 1, 1, 1}, false},
        {"jelly 4 then 1", {4, 1}, {1, 2, 2, 1}, true},
        {"jelly 6 then 1", {6, 1}, {1, 2, 2, 1}, true},
        {"jelly 1 then 4", {1, 4}, {1, 1, 2, 1}, false},
        {"jelly 4, 1, 4 again", {4, 1, 4}, {1, 1, 2, 1}, false},
        {"jelly 4, 1, 4, 1", {4, 1, 4, 1}, {1, 2, 2, 1}, true},
        {"jelly 2: kind 4 up, kind 1 down", {2}, {2, 1, 1, 1}, false},
        {"jelly 3 raises kind 1 and lowers none", {2, 3}, {1, 1, 1, 1}, false},
        {"jelly 3 never raises kind 3", {4, 3, 1}, {1, 2, 2, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = jellyBox();
        const double upper = at(*v, "_jelly1MC").y();
        for (int n : c.taps)
            tapJelly(*v, n);
        for (int kind = 1; kind <= 4; ++kind)
            EXPECT_EQ(v->row(kind), c.rows[kind - 1]) << "kind " << kind;
        for (int n = 1; n <= 7; ++n) {
            const int row = c.rows[DAGASHI_KAKUDAI_2_MC::JELLY_KIND_ARR[n - 1] - 1];
            EXPECT_DOUBLE_EQ(at(*v, "_jelly" + std::to_string(n) + "MC").y(), upper + (row == 2 ? 180 : 0))
                << "jelly " << n;
        }
        EXPECT_EQ(wantedTakesTaps(*v), c.free);
        h.stage().removeChild(*v);
    }
}

TEST_F(DagashiTest, TheWantedJellyIsTakenOnceWithTheBoysRemark) {
    auto v = jellyBox();
    v->open();
    EXPECT_EQ(v->getChangeStepBokuTag(), "boku_talk_2_1");
    v->setChangeStepBokuTag("");
    const int taps = countSound("SE_TAP");
    tapJelly(*v, 8); // takes no taps yet: nothing, not even the sound
    EXPECT_EQ(countSound("SE_TAP"), taps);
    EXPECT_TRUE(at(*v, "_clearJellyMC").visible());
    EXPECT_EQ(v->getChangeStepBokuTag(), "");
    tapJelly(*v, 4);
    tapJelly(*v, 1);
    EXPECT_EQ(countSound("SE_TAP"), taps + 2);
    tapJelly(*v, 8);
    EXPECT_EQ(countSound("SE_TAP"), taps + 3);
    EXPECT_FALSE(at(*v, "_clearJellyMC").visible());
    EXPECT_EQ(v->getChangeStepBokuTag(), "boku_talk_3_1");
    EXPECT_EQ(v->getJellyGetFlg(), 1);
    v->setChangeStepBokuTag("");
    v->open(); // taken: no remark, and the jellies move no more
    EXPECT_EQ(v->getChangeStepBokuTag(), "");
    tapJelly(*v, 4);
    EXPECT_EQ(v->row(2), 2);
    EXPECT_EQ(countSound("SE_TAP"), taps + 3);
    EXPECT_FALSE(at(*v, "_clearJellyMC").visible());
}

TEST_F(DagashiTest, OfTwoTapsInOneFrameOnlyTheLaterCounts) {
    auto v = jellyBox();
    tapOn(at(*v, "_jelly1MC"));
    tapOn(at(*v, "_jelly4MC"));
    v->play_loop();
    EXPECT_EQ(v->row(2), 1); // jelly 4 alone: kind 2 up, kind 3 down
    EXPECT_EQ(v->row(3), 2);
    EXPECT_EQ(v->row(4), 1);
}

// Items 1, 3 and 5 are eaten, the third with its own talk; the ice goes back with a talk; the other
// sweets are not taken.
TEST_F(DagashiTest, SoutaEatsThreeSweetsAndTheThirdEndsHisHunger) {
    struct Case {
        int item;
        bool used;
        const char* talk;
    } const cases[] = {{2, false, ""},         {5, true, "talk_1_2"}, {4, false, ""},
                       {8, false, "talk_1_4"}, {3, true, "talk_1_2"}, {6, false, ""},
                       {1, true, "talk_1_3"},  {7, false, ""}};
    auto s = stage("DAGASHI", ROW);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(feed(*s, c.item), c.used);
        EXPECT_EQ(takeTalk(*s), c.talk);
    }
    EXPECT_EQ(s->flag("eatFlg"), 3);
    EXPECT_EQ(tapChar(*s, 1), "talk_1_4");
}

// The shopkeeper gives the ice talk once, at the first tap after the third sweet.
TEST_F(DagashiTest, TheIceTalkComesExactlyOnce) {
    auto s = stage("DAGASHI", ROW);
    EXPECT_EQ(tapChar(*s, 1), "talk_1_1");
    EXPECT_EQ(tapChar(*s, 2), "talk_2_1");
    for (int item : {1, 3}) {
        feed(*s, item);
        takeTalk(*s);
    }
    EXPECT_EQ(tapChar(*s, 2), "talk_2_1");
    feed(*s, 5);
    takeTalk(*s);
    for (const char* talk : {"talk_2_2", "talk_2_1", "talk_2_1"})
        EXPECT_EQ(tapChar(*s, 2), talk);
    EXPECT_EQ(s->flag("iceGetFlg"), 1);
}

TEST_F(DagashiTest, TheDogBarksAtEveryTapAndPosesActOnTheSecondScene) {
    auto s = stage("DAGASHI", ROW);
    for (int tap = 1; tap <= 2; ++tap) {
        s->chengeStep("nazotoki");
        tapOn(at(*s, "_stage1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(countSound("SE_DOG"), tap);
        EXPECT_EQ(takeRemark(*s), "boku_talk_1_1");
    }
    auto& souta = dynamic_cast<rt::Clip&>(at(*s, "_char1Scenario2MC"));
    for (int frame : {2, 1, 1}) {
        s->changeChar();
        EXPECT_EQ(souta.currentFrame(), frame);
    }
}

} // namespace
