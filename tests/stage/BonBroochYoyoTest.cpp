#include "StageDefinitionFixture.h"

#include "kakudaiItem/KakudaiPinball.h"
#include "kakudaiItem/KakudaiPinballGate.h"
#include "lib/SoundMaster.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The stage BON (row 29) and its views, made by name from the game's library and touched on the
// stage root as the game scene and the item view would; each frame a tick and a view's frame step.
class BonTest : public StageDefinitionsTest {
protected:
    static constexpr int BON_ROW = 29;
    static constexpr int STEP_FRAMES = 36; // the press taken, 10 fading in, 15 held, 10 fading out

    std::shared_ptr<ZoomDriver> walk() {
        auto v = view("BON_KAKUDAI_1_MC");
        h.frames(3); // past the buttons' first 100 ms, in which a press is dropped
        return v;
    }
    void step(KakudaiBaseMC& v) {
        h.frames(1);
        v.play_loop();
    }
    // A press of the arrow `dir` ("up", "down", "left", "right") and the frames of its step.
    void press(KakudaiBaseMC& v, const std::string& dir, int frames = STEP_FRAMES) {
        tapOn(at(v, "_" + dir + "Btn"));
        for (int n = 0; n < frames; ++n)
            step(v);
    }
    static std::string takeRemark(KakudaiBaseMC& v) {
        std::string tag = v.getChangeStepBokuTag();
        v.setChangeStepBokuTag("");
        return tag;
    }
    // The arrows shown, in the order up, down, left, right.
    static std::vector<bool> arrows(rt::Node& v) {
        std::vector<bool> shown;
        for (const char* dir : {"_upBtn", "_downBtn", "_leftBtn", "_rightBtn"})
            shown.push_back(at(v, dir).visible());
        return shown;
    }
    // The smokes shown ("left", "right", both or none) and the label they stand on.
    static std::string smoke(rt::Node& v) {
        auto& left = dynamic_cast<rt::Clip&>(at(v, "_kemuriLeftMC"));
        auto& right = dynamic_cast<rt::Clip&>(at(v, "_kemuriRightMC"));
        EXPECT_EQ(left.currentLabel(), right.currentLabel());
        const std::string which = left.visible() && right.visible() ? "both"
                                  : left.visible()                  ? "left"
                                  : right.visible()                 ? "right"
                                                                    : "none";
        return which + " " + left.currentLabel();
    }
};

// The arrows and the smokes at places of the walk: both smokes lean toward the goal, the vertical way
// on a tie; an arrow that would leave the grid is hidden; at the goal no arrow and no smoke.
TEST_F(BonTest, TheSmokesLeanTowardTheGoalAndTheArrowsKeepTheWalkOnTheGrid) {
    struct Case {
        const char* place;
        std::vector<const char*> walk;
        std::vector<bool> arrows; // up, down, left, right
        const char* smoke;
    } const cases[] = {
        {"(5, 4), the start", {}, {true, false, true, true}, "right UP"},
        {"(2, 4)", {"up", "up", "up"}, {true, true, true, true}, "both LEFT"},
        {"(4, 2)", {"up", "left", "left"}, {true, true, true, true}, "left UP"},
        {"(3, 3), a tie", {"up", "up", "left"}, {true, true, true, true}, "right UP"},
        {"(1, 4), the top row", {"up", "up", "up", "up"}, {false, true, true, true}, "left LEFT"},
        {"(5, 5), the corner", {"right"}, {true, false, true, false}, "right UP"},
        {"(2, 2), the goal", {"up", "up", "up", "left", "left"}, {false, false, false, false}, "none DOWN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        auto v = walk();
        for (const char* dir : c.walk)
            press(*v, dir);
        EXPECT_EQ(arrows(*v), c.arrows);
        EXPECT_EQ(smoke(*v), c.smoke);
        const bool goal = std::string(c.place).find("goal") != std::string::npos;
        for (const char* name : {"_kamonLeftMC", "_kamonRightMC", "_haka1HitAreaMC", "_haka2HitAreaMC"})
            EXPECT_EQ(at(*v, name).visible(), goal) << name;
        h.stage().removeChild(*v);
    }
}

// A step: "SE_WALK" and the cover at once, opaque after 10 frames, the new place shown under it 15
// frames later, clear again 10 frames after that, the input locked throughout; a press meanwhile is
// lost. The goal's remark comes once, at the end of the fifth step.
TEST_F(BonTest, TheFiveStepWalkFadesEachStepAndTheGoalsRemarkComesAtTheEndOfTheLast) {
    auto v = walk();
    rt::Node& cover = at(*v, "_fadeMC");
    EXPECT_FALSE(cover.visible());
    const int steps = countSound("SE_WALK");
    tapOn(at(*v, "_upBtn"));
    step(*v);
    EXPECT_EQ(countSound("SE_WALK"), steps + 1);
    EXPECT_TRUE(cover.visible());
    EXPECT_DOUBLE_EQ(cover.alpha(), 0);
    EXPECT_EQ(v->getAnimFlg(), 1);
    for (int n = 0; n < 10; ++n)
        step(*v);
    EXPECT_DOUBLE_EQ(cover.alpha(), 1);
    tapOn(at(*v, "_leftBtn")); // lost
    for (int n = 0; n < 14; ++n)
        step(*v);
    EXPECT_EQ(arrows(*v), (std::vector<bool>{true, false, true, true})); // still the old place
    step(*v);
    EXPECT_EQ(arrows(*v), (std::vector<bool>{true, true, true, true})); // (4, 4)
    for (int n = 0; n < 9; ++n)
        step(*v);
    EXPECT_EQ(v->getAnimFlg(), 1);
    step(*v);
    EXPECT_EQ(v->getAnimFlg(), 0);
    EXPECT_FALSE(cover.visible());
    EXPECT_DOUBLE_EQ(cover.alpha(), 1);
    EXPECT_EQ(countSound("SE_WALK"), steps + 1);
    for (const char* dir : {"up", "up", "left"}) {
        press(*v, dir);
        EXPECT_EQ(takeRemark(*v), "");
    }
    press(*v, "left", STEP_FRAMES - 1);
    EXPECT_EQ(takeRemark(*v), "");
    step(*v);
    EXPECT_EQ(takeRemark(*v), "boku_talk_1_2");
    for (int n = 0; n < 40; ++n)
        step(*v);
    EXPECT_EQ(takeRemark(*v), "");
    EXPECT_EQ(countSound("SE_WALK"), steps + 5);
    for (int n = 0; n < 2; ++n)
        for (const auto& [grave, no] : {std::pair{"_haka1HitAreaMC", 2}, {"_haka2HitAreaMC", 3}}) {
            tapOn(at(*v, grave));
            EXPECT_EQ(v->getKakudaiFlg(), no) << grave;
            v->setKakudaiFlg(0);
        }
}

// The two stones: a tap before the rag is remarked on; the rag wipes the dirt off with its sound, and
// only the family's stone (view 2) takes it and solves the stage; view 3 gives it back every time.
TEST_F(BonTest, TheRagCleansBothStonesAndOnlyTheFamilysSolvesTheStage) {
    struct Case {
        const char* name;
        bool used;
        int clear;
    } const cases[] = {{"BON_KAKUDAI_2_MC", true, 1}, {"BON_KAKUDAI_3_MC", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = view(c.name);
        h.stage().addChild(swipe);
        EXPECT_EQ(v->getKakudaiUwagakiFlg(), 1);
        tapOn(*v);
        EXPECT_EQ(takeRemark(*v), "boku_talk_1_1");
        const int wipes = countSound("SE_SUNA");
        swipe->itemSet("BON", 1, 1);
        const rt::Rect dirt = at(*v, "_yogoreMC").boundsIn(nullptr);
        swipe->setPosition({dirt.x + dirt.width / 2, dirt.y + dirt.height / 2});
        EXPECT_EQ(v->hitTestSwipeItem(*swipe), c.used);
        EXPECT_EQ(countSound("SE_SUNA"), wipes + 1);
        EXPECT_FALSE(at(*v, "_yogoreMC").visible());
        EXPECT_EQ(v->clearDentatuFlg, c.clear);
        EXPECT_EQ(v->hitTestSwipeItem(*swipe), c.used);
        EXPECT_EQ(countSound("SE_SUNA"), wipes + 2);
        tapOn(*v);
        EXPECT_EQ(takeRemark(*v), "");
        h.stage().removeChild(*v);
    }
}

// The grandfather's two talks take turns from the first tap; no item is taken on the stage; the
// grandmother comes in by the entry fade and the grandfather leaves by the exit fade.
TEST_F(BonTest, TheGrandfathersTalksTakeTurnsAndTheStageTakesNoItem) {
    auto s = stage("BON", BON_ROW);
    for (const char* talk : {"talk_1_1", "talk_1_2", "talk_1_1", "talk_1_2", "talk_1_1"}) {
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), talk);
        s->chengeStep("nazotoki");
    }
    swipe->itemSet("BON", 1, 1);
    for (const char* target : {"_char1HitAreaMC", "_kakudai1HitAreaMC", "_stageItem1MC"}) {
        const rt::Rect box = at(*s, target).boundsIn(nullptr);
        swipe->setPosition({box.x + box.width / 2, box.y + box.height / 2});
        EXPECT_FALSE(s->hitTestMC(*swipe)) << target;
    }
    s->chengeStep("scenario_2");
    s->charEnter();
    EXPECT_TRUE(at(*s, "_char2Scenario2MC").visible());
    EXPECT_DOUBLE_EQ(at(*s, "_char2Scenario2MC").alpha(), 0);
    s->kyakuExit();
    EXPECT_EQ(s->getKyakuExitFlg(), 1);
}

} // namespace

namespace {

// BROOCH (row 30) and its stream.
class BroochTest : public BonTest {
protected:
    static constexpr int BROOCH_ROW = 30;

    bool dropAt(KakudaiBaseMC& v, int no, rt::Point at) {
        swipe->itemSet("BROOCH", no, 1);
        swipe->setPosition(at);
        return v.hitTestSwipeItem(*swipe);
    }
    static rt::Point centre(const rt::Node& node) {
        const rt::Rect box = node.boundsIn(nullptr);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
};

// Yui answers every tap with her talk; Riku, up in the tree and unseen, answers on his invisible area
// with his; only the brooch given to Yui is taken, and it solves the stage.
TEST_F(BroochTest, RikusUnseenAreaTalksAndOnlyTheBroochGivenToYuiSolvesTheStage) {
    auto s = stage("BROOCH", BROOCH_ROW);
    rt::Node& riku = at(*s, "_char2HitAreaMC");
    EXPECT_TRUE(riku.visible());
    EXPECT_DOUBLE_EQ(riku.alpha(), 0);
    for (int n = 0; n < 2; ++n) {
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), "talk_1_1");
        s->chengeStep("nazotoki");
        tapOn(riku);
        s->play_loop();
        EXPECT_EQ(std::exchange(s->changeStep2Tag, ""), "talk_2_1");
        s->chengeStep("nazotoki");
    }
    for (int item : {2, 3, 4}) {
        swipe->itemSet("BROOCH", item, 1);
        swipe->setPosition(centre(at(*s, "_char1HitAreaMC")));
        EXPECT_FALSE(s->hitTestMC(*swipe)) << item;
    }
    swipe->itemSet("BROOCH", 1, 1);
    swipe->setPosition(centre(at(*s, "_kakudai1HitAreaMC")));
    EXPECT_FALSE(s->hitTestMC(*swipe));
    EXPECT_EQ(s->clearDentatuFlg, 0);
    swipe->setPosition(centre(at(*s, "_char1HitAreaMC")));
    EXPECT_TRUE(s->hitTestMC(*swipe));
    EXPECT_EQ(s->clearDentatuFlg, 1);
    EXPECT_EQ(takeTalk(*s), "");
}

// The six pose calls: the cover comes with the fourth, as the music fades out, and goes with the fifth,
// as the evening's music fades in; the after-story alone starts at the second call and does the same.
TEST_F(BroochTest, TheCoverAndTheEveningsMusicComeWithTheFourthAndFifthPoseCalls) {
    struct Step {
        const char* clip; // nullptr: no pose
        int frame;
        bool covered;
    };
    const std::vector<Step> all = {{"_char1Scenario2MC", 2, false}, {"_char1Scenario3MC", 2, false},
                                   {"_char2Scenario3MC", 2, false}, {nullptr, 0, true},
                                   {"_char1Scenario3MC", 1, false}, {"_char2Scenario3MC", 1, false}};
    for (bool after : {false, true}) {
        SCOPED_TRACE(after ? "after-story alone" : "the whole story");
        auto s = stage("BROOCH", BROOCH_ROW, after);
        h.game().soundMaster->stopBGM(); // the first pass's evening music ended
        const int evenings = countSound("BGM_SOTO_2");
        for (std::size_t n = after ? 1 : 0; n < all.size(); ++n) {
            s->changeChar();
            const int frame = all[n].clip ? dynamic_cast<rt::Clip&>(at(*s, all[n].clip)).currentFrame() : 0;
            EXPECT_EQ(frame, all[n].frame) << n;
            EXPECT_EQ(at(*s, "_fadeMC").visible(), all[n].covered) << n;
            EXPECT_EQ(countSound("BGM_SOTO_2"), evenings + (n >= 4 ? 1 : 0)) << n;
        }
        s->changeChar();
        EXPECT_EQ(countSound("BGM_SOTO_2"), evenings + 1);
        h.stage().removeChild(*s);
    }
}

// The stream: before the glasses the boy remarks at each opening, the brooch takes no tap and the net
// is refused without a sound; the glasses are taken anywhere on the water; then each tap on the brooch
// is remarked on, the net is taken only on the brooch, the brooch leaves the water at the net's frame
// and is given once, 14 frames after the net's last frame.
TEST_F(BroochTest, TheGlassesAreTakenAnywhereAndTheBroochComesFourteenFramesAfterTheNet) {
    auto v = view("BROOCH_KAKUDAI_1_MC");
    h.stage().addChild(swipe);
    rt::Node& brooch = at(*v, "_broochMC");
    for (int n = 0; n < 2; ++n) {
        v->open();
        EXPECT_EQ(takeRemark(*v), "boku_talk_1_1");
    }
    EXPECT_FALSE(brooch.touchEnabled());
    const int drips = countSound("SE_SUITEKI");
    EXPECT_FALSE(dropAt(*v, 2, centre(brooch)));
    EXPECT_EQ(countSound("SE_SUITEKI"), drips);
    const rt::Rect water = v->boundsIn(nullptr);
    EXPECT_TRUE(dropAt(*v, 4, {water.x + 20, water.y + 20})); // a corner, far from the brooch
    EXPECT_EQ(countSound("SE_SUITEKI"), drips + 1);
    EXPECT_EQ(v->currentFrame(), 2);
    EXPECT_EQ(takeRemark(*v), "boku_talk_1_2");
    v->open();
    EXPECT_EQ(takeRemark(*v), "");
    for (int n = 0; n < 2; ++n) {
        tapOn(brooch);
        EXPECT_EQ(takeRemark(*v), "boku_talk_1_3");
    }
    EXPECT_FALSE(dropAt(*v, 2, {water.x + 20, water.y + 20}));
    EXPECT_TRUE(dropAt(*v, 2, centre(brooch)));
    EXPECT_EQ(countSound("SE_SUITEKI"), drips + 2);
    EXPECT_EQ(v->getAnimFlg(), 1);
    auto& net = dynamic_cast<rt::Clip&>(at(*v, "_amiAnimMC"));
    int goneAt = 0, lastAt = 0, givenAt = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        step(*v);
        if (!goneAt && !brooch.visible()) goneAt = frame;
        if (!lastAt && net.currentFrame() == net.totalFrames()) lastAt = frame;
        if (v->getItemGetFlg() > 0) {
            EXPECT_EQ(givenAt, 0) << "given twice";
            givenAt = frame;
            EXPECT_EQ(v->getItemGetFlg(), 1);
            EXPECT_EQ(takeRemark(*v), "boku_talk_1_4");
            EXPECT_EQ(v->getAnimFlg(), 0);
            EXPECT_FALSE(net.visible());
            v->setItemGetFlg(0);
        } else if (frame < 26) {
            EXPECT_EQ(v->getAnimFlg(), 1) << frame;
        }
    }
    EXPECT_EQ(goneAt, 6);   // the net's frame BROOCH_VISIBLE, 8
    EXPECT_EQ(lastAt, 12);  // its last, 14
    EXPECT_EQ(givenAt, 26); // 14 frames later
}

} // namespace

namespace {

// YOYO (row 31): the stall, the pinball and the yo-yo pool, each placed where the item view shows it
// and played frame by frame as the item view plays it.
class YoyoTest : public BroochTest {
protected:
    static constexpr int YOYO_ROW = 31;
    static constexpr int FALL_DELAY = 28; // int(fps x 1.2)

    std::shared_ptr<ZoomDriver> pinball() {
        auto v = view("YOYO_KAKUDAI_2_MC");
        h.frames(3);
        return v;
    }
    static KakudaiPinball& pin(ZoomDriver& v) { return dynamic_cast<KakudaiPinball&>(v); }
    static rt::Clip& clipAt(rt::Node& v, const std::string& name) {
        return dynamic_cast<rt::Clip&>(at(v, name));
    }
    // The stick pressed and pulled by each move (points down, one move a frame); the finger's place.
    rt::Point press(KakudaiBaseMC& v, const std::vector<int>& moves) {
        rt::Point finger = centre(at(v, "_stickMC"));
        h.down(finger);
        h.frames(1);
        for (int d : moves) {
            finger.y += d;
            h.move(finger);
            h.frames(1);
        }
        return finger;
    }
    // The same, let go.
    void pull(KakudaiBaseMC& v, const std::vector<int>& moves) {
        h.up(press(v, moves));
        h.frames(1);
    }
    // The stick's place below its rest while held, after the moves.
    double held(KakudaiBaseMC& v, const std::vector<int>& moves) {
        rt::Node& stick = at(v, "_stickMC");
        const double rest = stick.y();
        const rt::Point finger = press(v, moves);
        const double below = stick.y() - rest;
        EXPECT_DOUBLE_EQ(at(v, "_ballAtackAnimMC").y(), stick.y());
        EXPECT_TRUE(at(v, "_dummyHaikeiMC").visible());
        h.up(finger);
        h.frames(1);
        EXPECT_DOUBLE_EQ(stick.y(), rest); // springs back
        EXPECT_FALSE(at(v, "_dummyHaikeiMC").visible());
        return below;
    }
    // Frames of the view until `done`, at most `limit`; the count, or 0.
    int until(KakudaiBaseMC& v, const std::function<bool()>& done, int limit = 80) {
        for (int n = 1; n <= limit; ++n) {
            step(v);
            if (done()) return n;
        }
        return 0;
    }
};

// The stick follows the finger down within its way of 118 points, never above its rest; a move of
// less than 5 points is lost, so a slow drag leaves it where it is; a press beside it holds nothing.
TEST_F(YoyoTest, TheStickFollowsThePullWithinItsWayAndASlowDragIsLost) {
    auto v = pinball();
    struct Case {
        const char* pull;
        std::vector<int> moves;
        double below;
    } const cases[] = {
        {"50 at once", {50}, 50},
        {"in steps of 5", {5, 5, 5}, 15},
        {"in steps of 4", {4, 4, 4, 4, 4, 4}, 0},
        {"slow, then fast", {4, 4, 30}, 30},
        {"beyond the way", {60, 70}, 118},
        {"up past the rest", {-40}, 0},
        {"down and back up", {80, -30}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pull);
        EXPECT_DOUBLE_EQ(held(*v, c.moves), c.below);
    }
    rt::Node& stick = at(*v, "_stickMC");
    const rt::Rect box = stick.boundsIn(nullptr);
    const double rest = stick.y();
    h.down({box.x - 30, box.y + 10}); // beside the stick, then over it
    h.frames(1);
    for (const double y : {box.y + 10, box.y + 60}) {
        h.move({box.x + box.width / 2, y});
        h.frames(1);
    }
    EXPECT_DOUBLE_EQ(stick.y(), rest);
    EXPECT_FALSE(at(*v, "_dummyHaikeiMC").visible());
    h.up({box.x + box.width / 2, box.y + 60});
    h.frames(1);
}

// Before the keeper is paid, each opening is remarked on and a pull shoots nothing; paid, a pull of 50
// points is weak and comes back to shoot again, 51 is strong; unpaid the ball is not even shown.
TEST_F(YoyoTest, UnpaidTheStickSpringsBackAndPaidFiftyIsWeakAndFiftyOneStrong) {
    auto v = pinball();
    auto& ball = clipAt(*v, "_ballAtackAnimMC");
    for (int n = 0; n < 2; ++n) {
        v->open();
        EXPECT_EQ(takeRemark(*v), "boku_talk_1_5");
    }
    EXPECT_FALSE(ball.visible());
    pull(*v, {80});
    EXPECT_EQ(until(
                  *v, [&] { return v->getAnimFlg() == 1 || ball.isPlaying(); }, 10),
              0);
    pin(*v).changeStepTaiki();
    EXPECT_TRUE(ball.visible());
    v->open();
    EXPECT_EQ(takeRemark(*v), "");
    for (int shot = 0; shot < 2; ++shot) {
        pull(*v, {50});
        EXPECT_EQ(ball.currentLabel(), "BALL_BAD_START"); // and on its way
        EXPECT_EQ(v->getAnimFlg(), 1);
        EXPECT_GT(until(*v, [&] { return v->getAnimFlg() == 0; }), 0);
        EXPECT_EQ(ball.currentFrame(), ball.frameOfLabel("BALL_BAD_END"));
        EXPECT_TRUE(ball.visible());
    }
    EXPECT_EQ(pin(*v).getYoyoJunbiFlg(), 0);
    pull(*v, {51});
    EXPECT_EQ(ball.currentLabel(), "BALL_GOOD_START");
}

// The strong shot: the ball leaves at "BALL_GOOD_END", the fall starts 28 frames later, rings
// "SE_KINZOKU" at its frame, and at its last frame the boy remarks and the win is reported once; the
// stick then springs back with no shot.
TEST_F(YoyoTest, TheStrongShotFallsIntoThePrizeHoleTwentyEightFramesAfterItsRun) {
    auto v = pinball();
    auto& ball = clipAt(*v, "_ballAtackAnimMC");
    auto& fall = clipAt(*v, "_ballFallAnimMC");
    pin(*v).changeStepTaiki();
    const int rings = countSound("SE_KINZOKU");
    pull(*v, {40, 40});
    EXPECT_GT(until(*v, [&] { return !ball.visible(); }), 0);
    EXPECT_EQ(ball.currentFrame(), ball.frameOfLabel("BALL_GOOD_END"));
    EXPECT_FALSE(fall.visible());
    EXPECT_EQ(until(*v, [&] { return fall.visible(); }), FALL_DELAY);
    EXPECT_EQ(fall.currentFrame(), fall.frameOfLabel("BALL_FALL_START"));
    EXPECT_EQ(v->getAnimFlg(), 1);
    const int ring = until(*v, [&] { return countSound("SE_KINZOKU") > rings; });
    EXPECT_EQ(ring, fall.frameOfLabel("SE_KINZOKU") - fall.frameOfLabel("BALL_FALL_START"));
    EXPECT_EQ(takeRemark(*v), "");
    EXPECT_GT(until(*v, [&] { return pin(*v).getYoyoJunbiFlg() == 1; }), 0);
    EXPECT_EQ(fall.currentFrame(), fall.totalFrames());
    EXPECT_EQ(takeRemark(*v), "boku_talk_1_3");
    EXPECT_EQ(v->getAnimFlg(), 0);
    EXPECT_EQ(countSound("SE_KINZOKU"), rings + 1);
    pin(*v).setYoyoJunbiFlg(0);
    pull(*v, {100});
    EXPECT_EQ(until(
                  *v, [&] { return v->getAnimFlg() == 1 || pin(*v).getYoyoJunbiFlg() != 0; }, 60),
              0);
    EXPECT_FALSE(ball.visible());
}

// The stall's keeper answers by the state; the pool is refused with a remark until the pinball is won;
// only the money on the keeper is taken, and it readies the pinball once.
TEST_F(YoyoTest, TheKeeperAnswersByTheStateAndThePoolOpensOnlyAfterTheWin) {
    auto v = view("YOYO_KAKUDAI_1_MC");
    h.stage().addChild(swipe);
    auto& gate = dynamic_cast<KakudaiPinballGate&>(*v);
    const auto taps = [&](const char* area) {
        tapOn(at(*v, area));
        const std::string said = takeRemark(*v);
        const int open = v->getKakudaiFlg();
        v->setKakudaiFlg(0);
        return said + " " + std::to_string(open);
    };
    struct Row {
        const char* state;
        const char* keeper;
        const char* pool;
    } const rows[] = {{"unpaid", "boku_talk_2_1 0", "boku_talk_1_1 0"},
                      {"paid", "boku_talk_2_3 0", "boku_talk_1_1 0"},
                      {"won", "boku_talk_2_4 0", " 3"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.state);
        if (std::string(r.state) == "paid") {
            EXPECT_FALSE(dropAt(*v, 2, centre(at(*v, "_charHitAreaMC"))));
            EXPECT_FALSE(dropAt(*v, 1, centre(at(*v, "_kakudaiHitArea2MC"))));
            EXPECT_EQ(gate.getPinBallJunbiFlg(), 0);
            EXPECT_TRUE(dropAt(*v, 1, centre(at(*v, "_charHitAreaMC"))));
            EXPECT_EQ(takeRemark(*v), "boku_talk_2_2");
            EXPECT_EQ(gate.getPinBallJunbiFlg(), 1);
            gate.setPinBallJunbiFlg(0); // passed on by the item view
        }
        if (std::string(r.state) == "won") gate.setYoyoJunbiFlg(1);
        EXPECT_EQ(taps("_charHitAreaMC"), r.keeper);
        EXPECT_EQ(taps("_kakudaiHitArea2MC"), r.pool);
        EXPECT_EQ(taps("_kakudaiHitArea1MC"), " 2");
        EXPECT_EQ(gate.getPinBallJunbiFlg(), 0);
    }
}

// Four taps make a try: a marked yo-yo takes no tap; 1, 2, 3, 5 lets the string down on yo-yo 5, and
// when it has run the marks go and the boy remarks; 1, 2, 3, 4 hooks yo-yo 4 and lifts it 61 points,
// then gives it and solves the stage in one frame. The pool bobs only while it waits.
TEST_F(YoyoTest, ThePoolTakesFourTapsAndOnlyOneTwoThreeFourLiftsTheYoyo) {
    auto v = view("YOYO_KAKUDAI_3_MC");
    rt::Node& pool = at(*v, "_yoyoAnimMC");
    auto& himo = dynamic_cast<rt::Clip&>(at(pool, "_himoAnimMC"));
    const auto yoyo = [&](int n) -> rt::Clip& {
        return dynamic_cast<rt::Clip&>(at(pool, "_yoyo" + std::to_string(n) + "MC"));
    };
    const auto tapYoyo = [&](int n) {
        tapOn(at(pool, "_hitArea" + std::to_string(n) + "MC"));
        step(*v);
    };
    v->open();
    EXPECT_EQ(takeRemark(*v), "boku_talk_1_2");
    EXPECT_FALSE(himo.visible());
    const int drips = countSound("SE_SUITEKI");
    for (int n : {1, 1, 2, 3, 3})
        tapYoyo(n);
    EXPECT_EQ(countSound("SE_SUITEKI"), drips + 3);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(yoyo(n).currentFrame(), n <= 3 ? 2 : 1) << n;
    tapYoyo(5);
    EXPECT_TRUE(himo.visible());
    EXPECT_EQ(v->getAnimFlg(), 1);
    const rt::Node& loop5 = at(pool, "_gomu5MC");
    EXPECT_DOUBLE_EQ(himo.x(), loop5.x());
    EXPECT_DOUBLE_EQ(himo.y(), loop5.y() - 56);
    EXPECT_EQ(pool.childIndex(yoyo(5)), pool.numChildren() - 1);
    EXPECT_EQ(pool.childIndex(himo), pool.numChildren() - 2);
    const double still = pool.y();
    EXPECT_GT(until(*v, [&] { return v->getAnimFlg() == 0; }), 0);
    EXPECT_DOUBLE_EQ(pool.y(), still);
    EXPECT_EQ(takeRemark(*v), "boku_talk_1_4");
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(yoyo(n).currentFrame(), 1) << n;
    EXPECT_EQ(v->getItemGetFlg(), 0);

    for (int n : {1, 2, 3, 4})
        tapYoyo(n);
    const double start = yoyo(4).y();
    int hooked = 0;
    for (int frame = 1; frame <= 100 && v->clearDentatuFlg == 0; ++frame) {
        step(*v);
        if (!hooked && dynamic_cast<rt::Clip&>(at(himo, "_himoMC")).currentFrame() == 2) hooked = frame;
        if (v->clearDentatuFlg == 0) {
            EXPECT_EQ(v->getItemGetFlg(), 0) << frame;
        }
    }
    EXPECT_GT(hooked, 0);
    EXPECT_EQ(v->getItemGetFlg(), 2);
    EXPECT_EQ(v->clearDentatuFlg, 1);
    EXPECT_EQ(v->getAnimFlg(), 0);
    EXPECT_DOUBLE_EQ(start - yoyo(4).y(), 61);
    const double lifted = yoyo(4).y();
    for (int n = 0; n < 5; ++n)
        step(*v);
    EXPECT_DOUBLE_EQ(yoyo(4).y(), lifted);
}

// The bobbing: up 0.2 a frame for 19 frames, then down for 21, then up for 21.
TEST_F(YoyoTest, ThePoolBobsUpNineteenFramesThenTwentyOneEachWay) {
    auto v = view("YOYO_KAKUDAI_3_MC");
    rt::Node& pool = at(*v, "_yoyoAnimMC");
    struct Stretch {
        int frames;
        double by;
    } const stretches[] = {{19, -0.2}, {21, 0.2}, {21, -0.2}};
    for (const Stretch& s : stretches) {
        for (int n = 0; n < s.frames; ++n) {
            const double before = pool.y();
            step(*v);
            EXPECT_NEAR(pool.y() - before, s.by, 1e-9) << n;
        }
    }
}

// Yo-yos marked in a try left unfinished stay marked when the view is opened again.
TEST_F(YoyoTest, AnUnfinishedTryKeepsItsMarksOverAnotherOpening) {
    auto v = view("YOYO_KAKUDAI_3_MC");
    rt::Node& pool = at(*v, "_yoyoAnimMC");
    for (int n : {2, 7}) {
        tapOn(at(pool, "_hitArea" + std::to_string(n) + "MC"));
        step(*v);
    }
    v->close();
    v->open();
    EXPECT_EQ(takeRemark(*v), "boku_talk_1_2");
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(dynamic_cast<rt::Clip&>(at(pool, "_yoyo" + std::to_string(n) + "MC")).currentFrame(),
                  n == 2 || n == 7 ? 2 : 1)
            << n;
}

// Tsubasa says his second talk at every tap; the dialogue's scene changes ring the telephone and
// answer it, a third is silent; the first pose change stops every sound, the telephone's too.
TEST_F(YoyoTest, TheScenesRingAndAnswerTheTelephoneAndTheFirstPoseStopsEverySound) {
    auto s = stage("YOYO", YOYO_ROW);
    for (int n = 0; n < 3; ++n) {
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), "talk_1_2");
        s->chengeStep("nazotoki");
    }
    swipe->itemSet("YOYO", 1, 1);
    swipe->setPosition(centre(at(*s, "_char1HitAreaMC")));
    EXPECT_FALSE(s->hitTestMC(*swipe));
    s->chengeStep("scenario_3");
    struct Change {
        const char* sound;
    } const changes[] = {{"SE_CALL"}, {"SE_PUSH_CALL"}, {nullptr}};
    const int calls = countSound("SE_CALL"), pushes = countSound("SE_PUSH_CALL");
    for (const Change& c : changes) {
        const std::size_t from = h.audio().size();
        s->stageChange();
        const auto lines = h.audio();
        std::vector<std::string> started;
        for (std::size_t n = from; n < lines.size(); ++n)
            if (lines[n].find(" start ") != std::string::npos) started.push_back(lines[n]);
        ASSERT_EQ(started.size(), c.sound ? 1u : 0u);
        if (c.sound) {
            EXPECT_NE(started[0].find(c.sound), std::string::npos);
        }
    }
    EXPECT_EQ(countSound("SE_CALL"), calls + 1);
    EXPECT_EQ(countSound("SE_PUSH_CALL"), pushes + 1);
    struct Pose {
        int frame;
        bool stops;
    } const poses[] = {{2, true}, {3, false}, {3, false}};
    for (const Pose& p : poses) {
        const std::size_t from = h.audio().size();
        s->changeChar();
        EXPECT_EQ(clipAt(*s, "_char1Scenario3MC").currentFrame(), p.frame);
        const auto lines = h.audio();
        bool stopped = false;
        for (std::size_t n = from; n < lines.size(); ++n)
            stopped = stopped || lines[n].find(" stop") != std::string::npos;
        EXPECT_EQ(stopped, p.stops) << p.frame;
    }
}

} // namespace
