#include "StageDefinitionFixture.h"

#include "lib/SoundMaster.h"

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
