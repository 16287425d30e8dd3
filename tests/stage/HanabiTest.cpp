#include "kakudaiItem/KakudaiDarkSearch.h"

#include "StageDefinitionFixture.h"
#include "kakudaiItem/HANABI_KAKUDAI_1_MC.h"

#include <cmath>
#include <string>

namespace {

// The stage HANABI (row 12), its phone and its two dark places, made by name from the game's library
// and touched on the stage root as the game scene and the item view would.
class HanabiTest : public StageDefinitionsTest {
protected:
    static constexpr int DELAY = 9; // frames from the tap or the find to the remark

    // The remark of a view, emptied as the item view empties it.
    static std::string takeRemark(KakudaiBaseMC& v) {
        std::string tag = v.getChangeStepBokuTag();
        v.setChangeStepBokuTag("");
        return tag;
    }
    // The light's place in the view's own space.
    static rt::Point light(rt::Node& v) { return {at(v, "_lightMC").x(), at(v, "_lightMC").y()}; }
    // The piece's box as the search takes it: centred on the piece's place, of its drawn size.
    static rt::Rect piece(rt::Node& v) {
        rt::Node& picture = at(v, "_haikeiMC");
        rt::Node& mc = at(picture, "_kamikazariMC");
        const rt::Rect drawn = mc.boundsIn(&picture);
        return {mc.x() - drawn.width / 2, mc.y() - drawn.height / 2, drawn.width, drawn.height};
    }
    // A dark view lit, opened once and made searchable by the dialogue.
    std::shared_ptr<KakudaiDarkSearch> litView(const std::string& name) {
        auto v = view<KakudaiDarkSearch>(name);
        v->setLightFlg(1);
        v->open();
        takeRemark(*v);
        v->kakudaiChange();
        return v;
    }
    // The finger put down at `from` and moved to `to` (view space), one frame for each report.
    void stroke(KakudaiDarkSearch& v, rt::Point from, rt::Point to) {
        h.down(v.localToGlobal(from));
        h.frames(1);
        v.play_loop();
        h.move(v.localToGlobal(to));
        h.frames(1);
        v.play_loop();
    }
};

// The search test on its own: the light point within the piece's box, its four edges included.
TEST(DarkSearch, TheLightFindsThePieceWithinItsBoxEdgesIncluded) {
    const rt::Point piece{120, 80};
    struct Case {
        const char* name;
        rt::Point light;
        bool finds;
    } const cases[] = {
        {"centre", {120, 80}, true},       {"left edge", {100, 80}, true},
        {"right edge", {140, 80}, true},   {"top edge", {120, 70}, true},
        {"bottom edge", {120, 90}, true},  {"corner", {140, 90}, true},
        {"left of it", {99.5, 80}, false}, {"right of it", {140.5, 80}, false},
        {"above it", {120, 69.5}, false},  {"below it", {120, 90.5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KakudaiDarkSearch::lightFinds(c.light, piece, 40, 20), c.finds);
    }
}

// The phone: every tap sounds, the first switches the light on, and 9 frames later the boy says so
// and the view asks to be closed; the value for the stage and the dark views is 1 from the tap on.
TEST_F(HanabiTest, ThePhonesFirstTapSwitchesTheLightOnAndTheRemarkFollowsNineFramesLater) {
    auto v = view<HANABI_KAKUDAI_1_MC>("HANABI_KAKUDAI_1_MC");
    auto& app = dynamic_cast<rt::Clip&>(at(*v, "_lightAppMC"));
    auto& screen = dynamic_cast<rt::Clip&>(at(*v, "_haikeiMC"));
    EXPECT_EQ(v->stageValue(), 0);
    tapOn(app);
    EXPECT_EQ(countSound("SE_TAP"), 1);
    EXPECT_EQ(v->stageValue(), 1);
    EXPECT_EQ(app.currentFrame(), 2);
    EXPECT_EQ(screen.currentFrame(), 2);
    EXPECT_EQ(v->getAnimFlg(), 1);
    for (int n = 1; n < DELAY; ++n)
        v->play_loop();
    EXPECT_EQ(takeRemark(*v), "");
    v->play_loop();
    EXPECT_EQ(takeRemark(*v), "boku_talk_2_1");
    EXPECT_EQ(v->getKakudaiCloseFlg(), 1);
    EXPECT_EQ(v->getAnimFlg(), 0);
    EXPECT_EQ(v->getAnimStat(), HANABI_KAKUDAI_1_MC::STEP_END);
    tapOn(app); // a second tap only sounds
    for (int n = 0; n < DELAY * 2; ++n)
        v->play_loop();
    EXPECT_EQ(countSound("SE_TAP"), 2);
    EXPECT_EQ(takeRemark(*v), "");
    EXPECT_EQ(app.currentFrame(), 2);
    EXPECT_EQ(v->stageValue(), 1);
}

// Openings of a dark place: unlit, the same remark every time and the light far away; lit, a remark
// the first time only; only the dialogue's call lets the light follow the finger.
TEST_F(HanabiTest, DarkPlacesAnswerTheirOpeningsByTheLight) {
    auto v = view<KakudaiDarkSearch>("HANABI_KAKUDAI_2_MC");
    struct Step {
        const char* name;
        int lightFlg;
        const char* remark;
    } const steps[] = {
        {"unlit", 0, "boku_talk_1_1"},
        {"unlit again", 0, "boku_talk_1_1"},
        {"lit: the first time", 1, "boku_talk_1_2"},
        {"lit again", 1, ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        v->setLightFlg(step.lightFlg);
        v->open();
        EXPECT_EQ(takeRemark(*v), step.remark);
        EXPECT_EQ(light(*v), KakudaiDarkSearch::OUT_OF_PICTURE);
        EXPECT_EQ(v->getAnimStat(), KakudaiDarkSearch::STEP_ANTEN);
    }
    const rt::Rect box = piece(*v);
    const rt::Point over{box.x + box.width / 2, box.y + box.height / 2 + KakudaiDarkSearch::LIGHT_ABOVE};
    stroke(*v, {0, 0}, over); // before the dialogue's call the finger carries nothing
    EXPECT_EQ(light(*v), KakudaiDarkSearch::OUT_OF_PICTURE);
    h.up(v->localToGlobal(over));
    v->kakudaiChange();
    EXPECT_EQ(light(*v), (rt::Point{0, 0}));
    EXPECT_EQ(v->getAnimStat(), KakudaiDarkSearch::STEP_TAIKI);
}

// The light 50 points above the finger, carried by the down and the moves: only a move finds, only
// with the light point on the piece's box (edges included), each view with its own remark after 9
// frames; found again while open, gone after the first close.
TEST_F(HanabiTest, AMoveOfTheLightOntoThePieceFindsItWithTheViewsOwnRemark) {
    for (const auto& [name, remark] : {std::pair{"HANABI_KAKUDAI_2_MC", "boku_talk_1_4"},
                                       std::pair{"HANABI_KAKUDAI_3_MC", "boku_talk_1_3"}}) {
        SCOPED_TRACE(name);
        auto v = litView(name);
        const rt::Rect box = piece(*v);
        const double above = KakudaiDarkSearch::LIGHT_ABOVE;
        const rt::Point centre{box.x + box.width / 2, box.y + box.height / 2};
        // A held finger that has not left its press point (whole points) reports no move.
        const rt::Point still{std::round(centre.x), std::round(centre.y) + above};
        struct Case {
            const char* name;
            rt::Point from, to; // the finger, in view space
            bool finds;
        } const cases[] = {
            {"down right under the piece: no move", still, still, false},
            {"the finger itself over the piece", {0, 0}, centre, false},
            {"just left of the box", {0, 0}, {box.x - 1, centre.y + above}, false},
            {"just below the box", {0, 0}, {centre.x, box.y + box.height + 1 + above}, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            stroke(*v, c.from, c.to);
            EXPECT_NEAR(light(*v).x, c.to.x, 1e-9);
            EXPECT_NEAR(light(*v).y, c.to.y - above, 1e-9);
            EXPECT_EQ(v->getAnimStat(), KakudaiDarkSearch::STEP_TAIKI);
            h.up(v->localToGlobal(c.to));
            h.frames(1);
            v->play_loop();
        }
        const rt::Point corner{box.x + 0.25, box.y + 0.25 + above}; // inside the top left corner
        stroke(*v, {0, 0}, corner);
        EXPECT_EQ(v->getAnimStat(), KakudaiDarkSearch::STEP_DELAY);
        EXPECT_EQ(v->getAnimFlg(), 1);
        h.up(v->localToGlobal(corner));
        for (int n = 1; n < DELAY; ++n)
            v->play_loop();
        EXPECT_EQ(takeRemark(*v), "");
        v->play_loop();
        EXPECT_EQ(takeRemark(*v), remark);
        EXPECT_EQ(v->getKakudaiCloseFlg(), 1);
        EXPECT_EQ(v->getKamikazariGetFlg(), 1);
        EXPECT_EQ(v->getAnimFlg(), 0);
        v->setKakudaiCloseFlg(0);
        h.frames(1);
        stroke(*v, {0, 0}, {centre.x, centre.y + above}); // found again while the view stays open
        EXPECT_EQ(v->getAnimStat(), KakudaiDarkSearch::STEP_DELAY);
        h.up(v->localToGlobal({centre.x, centre.y + above}));
        for (int n = 0; n < DELAY; ++n)
            v->play_loop();
        EXPECT_EQ(takeRemark(*v), remark);
        v->close();
        EXPECT_EQ(at(at(*v, "_haikeiMC"), "_kamikazariMC").x(), 1000);
        h.frames(1);
        stroke(*v, {0, 0}, {centre.x, centre.y + above});
        EXPECT_EQ(v->getAnimStat(), KakudaiDarkSearch::STEP_TAIKI);
        h.up(v->localToGlobal({centre.x, centre.y + above}));
        h.stage().removeChild(*v);
    }
}

// Haruka's talk turns with the light, Sakura's stays; the ornament or the shell alone gives her
// event talk and goes back; the mended ornament solves the stage; the phone alone does nothing.
TEST_F(HanabiTest, TalksTurnWithTheLightAndOnlyTheMendedOrnamentSolves) {
    auto s = stage("HANABI", 12);
    struct Step {
        int value; // passed to changeBehavior before the tap; -1 none
        const char* area;
        std::string STAGE_BASE::*tag;
        const char* talk;
    } const steps[] = {
        {-1, "_char1HitAreaMC", &STAGE_BASE::changeStep1Tag, "talk_1_2"},
        {2, "_char1HitAreaMC", &STAGE_BASE::changeStep1Tag, "talk_1_2"}, // only 1 is the light
        {1, "_char1HitAreaMC", &STAGE_BASE::changeStep1Tag, "talk_1_1"},
        {0, "_char1HitAreaMC", &STAGE_BASE::changeStep1Tag, "talk_1_1"}, // once on, it stays on
        {-1, "_char2HitAreaMC", &STAGE_BASE::changeStep2Tag, "talk_2_1"},
        {1, "_char2HitAreaMC", &STAGE_BASE::changeStep2Tag, "talk_2_1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.talk);
        if (step.value >= 0) s->changeBehavior(step.value);
        s->chengeStep("nazotoki");
        tapOn(at(*s, step.area));
        s->play_loop();
        EXPECT_EQ(std::exchange((*s).*step.tag, ""), step.talk);
    }

    struct Case {
        int item;
        bool used;
        const char* talk;
        int clear;
    } const cases[] = {
        {1, false, "", 0}, {2, false, "talk_1_3", 0}, {3, false, "talk_1_3", 0}, {4, true, "", 1}};
    const rt::Rect haruka = at(*s, "_char1TalkMC").boundsIn(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        swipe->itemSet("HANABI", c.item, 1);
        swipe->setPosition({haruka.x + haruka.width / 2, haruka.y + haruka.height / 2});
        EXPECT_EQ(s->hitTestMC(*swipe), c.used);
        EXPECT_EQ(takeTalk(*s), c.talk);
        EXPECT_EQ(s->clearDentatuFlg, c.clear);
    }
}

// Before the after-story the dialogue's call asks for the phone; in the after-story it starts the
// fireworks: clip 1 loops and starts the other three at its labels, and the two sounds play four
// times at most in the stage's life, a restart of the show included.
TEST_F(HanabiTest, TheFireworksLoopOnClipOneWithFourSoundsAtMostAcrossARestart) {
    auto s = stage("HANABI", 12);
    s->stageChange();
    EXPECT_EQ(s->getKakudaiFlg(), 1);
    auto a = stage("HANABI", 12, true);
    const char* const clips[] = {"_hanabiRedAnim", "_hanabiBlueAnim", "_hanabiBlueFadeAnim",
                                 "_hanabiRedFadeAnim"};
    for (const char* name : clips)
        EXPECT_FALSE(at(*a, name).visible()) << name;
    a->stageChange();
    EXPECT_EQ(a->getKakudaiFlg(), 0);
    auto& red = dynamic_cast<rt::Clip&>(at(*a, clips[0]));
    EXPECT_TRUE(red.visible());
    EXPECT_EQ(red.currentFrame(), red.frameOfLabel("HANABI_START"));
    const auto sounds = [&] { return countSound("SE_HANABI_HYU") + countSound("SE_HANABI_DOKAN"); };
    const auto run = [&](int frames) {
        for (int n = 0; n < frames; ++n) {
            h.frames(1);
            a->play_loop();
        }
    };
    run(red.frameOfLabel("HANABI_START_2"));
    EXPECT_EQ(countSound("SE_HANABI_HYU"), 1);
    EXPECT_EQ(countSound("SE_HANABI_DOKAN"), 1);
    EXPECT_TRUE(at(*a, clips[1]).visible());
    EXPECT_FALSE(at(*a, clips[2]).visible());
    run(red.frameOfLabel("HANABI_END") - red.frameOfLabel("HANABI_START_2") - 1);
    for (const char* name : clips)
        EXPECT_TRUE(at(*a, name).visible()) << name;
    EXPECT_EQ(red.currentFrame(), red.frameOfLabel("HANABI_START")); // looped at its end
    run(30);
    EXPECT_EQ(sounds(), 4);
    a->stageChange(); // the show again from its start: no more sounds
    EXPECT_EQ(red.currentFrame(), red.frameOfLabel("HANABI_START"));
    run(red.totalFrames() * 2);
    EXPECT_EQ(sounds(), 4);
    EXPECT_TRUE(red.isPlaying());
}

} // namespace
