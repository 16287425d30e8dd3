#include "StageDefinitionFixture.h"

#include "lib/SoundMaster.h"
#include "mc/ItemAwaMC.h"
#include "runtime/Clip.h"
#include "runtime/TextField.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Stage 33, FISH, made by name from the game's library and played as the game scene plays it: the
// creatures touched through the harness, one call of the stage's frame step a frame, the end of the
// puzzle's opening talk told to the stage as the scene tells it.
class FishTest : public StageDefinitionsTest {
protected:
    static constexpr int STAGE_NO = 33;

    void SetUp() override {
        s = stage("FISH", STAGE_NO);
        h.frames(3); // past the start button's first 100 ms
    }

public: // the cases' set-ups reach the scene
    // A child of the diving scene by its path of names ("_startMC/_startBtn").
    rt::Node& node(const std::string& path) const {
        rt::Node* n = s->childByName("_sumoguriMC");
        std::istringstream names(path);
        for (std::string name; n && std::getline(names, name, '/');)
            n = n->childByName(name);
        EXPECT_TRUE(n) << path;
        return *n;
    }
    rt::Clip& clip(const std::string& path) const { return dynamic_cast<rt::Clip&>(node(path)); }
    ItemAwaMC& bubbles(int n) const {
        return dynamic_cast<ItemAwaMC&>(node("_awaAnim" + std::to_string(n) + "MC"));
    }
    std::string left() const { return dynamic_cast<rt::TextField&>(node("_counterMC/_fishNumTxt")).text(); }
    // A tap on a child and the frame that takes it.
    void touch(const std::string& path) {
        tapOn(node(path));
        s->play_loop();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            s->play_loop();
    }
    void clock(int n) { h.frames(n); } // the clips' own frames, without the stage's frame step

protected:
    // The opening talk ended and the start button pressed: the dive's first frame is next.
    void dive() {
        s->kaiwaEnd();
        touch("_startMC/_startBtn");
    }

    std::shared_ptr<StageDriver> s;
};

// Before the start button every tap is dropped; the button works only once the opening talk has
// ended, and then sets everything swimming and the first bubbles rising.
TEST_F(FishTest, TapsBeforeTheStartButtonAreDroppedAndTheButtonStartsTheDive) {
    const char* early[] = {"_fish1MC",      "_blueFishMC",      "_taiMC",        "_kakureFishMC",
                           "_iwaHitAreaMC", "_anagoHitArea1MC", "_kaisoRightMC", "_startMC/_startBtn"};
    for (const char* path : early) { // the talk still under way: even the button does nothing
        SCOPED_TRACE(path);
        touch(path);
        EXPECT_EQ(left(), "10");
        EXPECT_TRUE(node("_startMC").visible());
    }
    s->kaiwaEnd();
    for (const char* path : early) {
        if (std::string(path) == "_startMC/_startBtn") continue;
        SCOPED_TRACE(path);
        touch(path);
        EXPECT_EQ(left(), "10");
        EXPECT_TRUE(node(path).visible());
    }
    EXPECT_EQ(clip("_kaisoRightMC").currentFrame(), 1);
    EXPECT_FALSE(node("_anago1MC").visible());
    EXPECT_FALSE(clip("_yellowFishMC").isPlaying());
    EXPECT_FALSE(clip("_fish1MC").isPlaying());
    EXPECT_EQ(countSound("SE_ITEM_GET"), 0);

    touch("_startMC/_startBtn");
    EXPECT_FALSE(node("_startMC").visible());
    for (const char* path : {"_fish1MC", "_fish2MC", "_fish3MC", "_blueFishMC", "_taiMC", "_kakureFishMC",
                             "_yellowFishMC/_fishMC"})
        EXPECT_TRUE(clip(path).isPlaying()) << path;
    EXPECT_FALSE(clip("_yellowFishMC").isPlaying()); // it waits behind the rock
    EXPECT_NE(bubbles(1).getStat(), 0);
    EXPECT_EQ(bubbles(2).getStat(), 0);
}

// Two taps between two frames: only the later is handled.
TEST_F(FishTest, OnlyTheLastTapSinceTheFrameBeforeIsHandled) {
    dive();
    tapOn(node("_fish1MC"));
    tapOn(node("_blueFishMC"));
    s->play_loop();
    EXPECT_EQ(left(), "9");
    EXPECT_FALSE(node("_blueFishMC").visible());
    EXPECT_TRUE(node("_fish1MC").visible());
    EXPECT_EQ(countSound("SE_ITEM_GET"), 1);
}

// All ten caught one after another, each reached the way a player reaches it: the counter counts
// down, each catch sounds and plays the mark, a creature caught again counts nothing, and the tenth
// solves the stage and stops the dive.
TEST_F(FishTest, EachCreatureCountsOnceAndTheTenthSolves) {
    struct Case {
        const char* name;
        std::function<void(FishTest&)> reach; // what brings the creature out
        const char* creature;
    } const cases[] = {
        {"school fish 1", {}, "_fish1MC"},
        {"school fish 2", {}, "_fish2MC"},
        {"school fish 3", {}, "_fish3MC"},
        {"blue fish", {}, "_blueFishMC"},
        {"sea bream", [](FishTest& t) { t.frames(20); }, "_taiMC"},
        {"hidden fish", [](FishTest& t) { t.touch("_kaisoRightMC"); }, "_kakureFishMC"},
        {"yellow fish",
         [](FishTest& t) {
             t.touch("_iwaHitAreaMC");
             t.clock(14);
         },
         "_yellowFishMC"},
        {"eel 1", [](FishTest& t) { t.touch("_anagoHitArea1MC"); }, "_anago1MC"},
        {"eel 2", [](FishTest& t) { t.touch("_anagoHitArea2MC"); }, "_anago2MC"},
        {"eel 3", [](FishTest& t) { t.touch("_anagoHitArea3MC"); }, "_anago3MC"},
    };
    dive();
    int caught = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reach) c.reach(*this);
        ASSERT_TRUE(node(c.creature).visible());
        touch(c.creature);
        ++caught;
        EXPECT_FALSE(node(c.creature).visible());
        EXPECT_EQ(left(), std::to_string(10 - caught));
        EXPECT_EQ(countSound("SE_ITEM_GET"), caught);
        EXPECT_EQ(clip("_getMarkMC").currentFrame(), clip("_getMarkMC").frameOfLabel("GET_START"));
        EXPECT_EQ(s->clearDentatuFlg, caught == 10 ? 1 : 0);
        if (caught == 10) break;
        h.frames(2);                       // the mark plays on
        node(c.creature).setVisible(true); // shown again, it is still caught
        touch(c.creature);
        EXPECT_EQ(left(), std::to_string(10 - caught));
        EXPECT_EQ(countSound("SE_ITEM_GET"), caught);
        EXPECT_NE(clip("_getMarkMC").currentFrame(), clip("_getMarkMC").frameOfLabel("GET_START"));
        node(c.creature).setVisible(false);
    }
    const double x = node("_fish1MC").x();
    touch("_kaisoRightMC");
    EXPECT_EQ(node("_fish1MC").x(), x); // the dive has stopped
    EXPECT_EQ(clip("_kaisoRightMC").currentFrame(), 2);
}

// The school steps 3 a frame and turns when its first fish passes -210 or 850, mirrored, whether or
// not that fish (or the others) has been caught.
TEST_F(FishTest, TheSchoolTurnsByItsFirstFishAlone) {
    struct Case {
        const char* name;
        std::vector<const char*> caught;
    } const cases[] = {{"none caught", {}},
                       {"the first caught", {"_fish1MC"}},
                       {"the others caught", {"_fish2MC", "_fish3MC"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.stage().removeChild(*s);
        SetUp();
        dive();
        for (const char* fish : c.caught)
            touch(fish);
        const double start = node("_fish1MC").x();
        const double gap = node("_fish2MC").x() - start;
        int frame = static_cast<int>(c.caught.size());
        while (node("_fish1MC").scaleX() > 0 && frame < 400) {
            s->play_loop();
            ++frame;
        }
        EXPECT_EQ(frame, 181);
        EXPECT_EQ(node("_fish1MC").x(), -210);
        EXPECT_EQ(node("_fish2MC").x() - node("_fish1MC").x(), gap);
        EXPECT_LT(node("_fish3MC").scaleX(), 0);
        s->play_loop();
        EXPECT_EQ(node("_fish1MC").x(), -207);
        frames(352);
        EXPECT_LT(node("_fish1MC").scaleX(), 0);
        s->play_loop(); // past 850 on the 354th frame after the turn
        EXPECT_GT(node("_fish1MC").scaleX(), 0);
        EXPECT_EQ(node("_fish1MC").x(), 849);
    }
}

// The sea bream glides from where it was placed to 260 (27 frames), to 520 and to 780 (25 frames
// each), jumps back and starts over; once caught it stops where it is.
TEST_F(FishTest, TheSeaBreamGlidesAlongItsWayPointsAndACaughtOneStops) {
    rt::Node& tai = node("_taiMC");
    const double placed = tai.x();
    dive();
    std::vector<std::pair<int, double>> arrivals; // frame and way point
    for (int frame = 1; frame <= 110; ++frame) {
        const double before = tai.x();
        s->play_loop();
        for (double at : {260.0, 520.0, 780.0, placed})
            if (tai.x() == at && before != at) arrivals.push_back({frame, at});
    }
    const std::vector<std::pair<int, double>> expected = {{28, 260}, {53, 520}, {78, placed}, {105, 260}};
    EXPECT_EQ(arrivals, expected);
    EXPECT_EQ(tai.y(), 530);
    frames(5);
    touch("_taiMC");
    const double stopped = tai.x();
    frames(30);
    EXPECT_EQ(tai.x(), stopped);
}

// The rock sends the yellow fish out only while it rests behind it, and never once it is caught.
TEST_F(FishTest, TheRockSendsTheYellowFishOutOnlyWhileItRests) {
    rt::Clip& yellow = clip("_yellowFishMC");
    rt::Clip& rock = clip("_iwaAnimMC");
    dive();
    touch("_iwaHitAreaMC");
    EXPECT_TRUE(yellow.isPlaying());
    EXPECT_TRUE(rock.isPlaying());
    h.frames(20);
    const int out = yellow.currentFrame();
    touch("_iwaHitAreaMC"); // it is out: the tap is dropped
    EXPECT_GT(yellow.currentFrame(), out);
    h.frames(80);
    EXPECT_FALSE(yellow.isPlaying()); // back behind the rock
    touch("_iwaHitAreaMC");
    EXPECT_EQ(yellow.currentFrame(), yellow.frameOfLabel("START_YELLOW_FISH"));
    h.frames(14);
    touch("_yellowFishMC");
    EXPECT_FALSE(yellow.visible());
    const int at = yellow.currentFrame();
    touch("_iwaHitAreaMC");
    EXPECT_FALSE(yellow.isPlaying());
    EXPECT_EQ(yellow.currentFrame(), at);
    EXPECT_FALSE(yellow.visible());
}

// The bubble clips start on the first, the tenth and the twentieth frame of the dive. A tapped
// bubble area shows its eel and stops and hides its bubbles, also before they have started.
TEST_F(FishTest, TheBubblesStartTenFramesApartAndATappedAreaShowsItsEel) {
    dive();
    for (int frame = 1; frame <= 20; ++frame) {
        s->play_loop();
        EXPECT_EQ(bubbles(2).getStat() != 0, frame >= 10) << frame;
        EXPECT_EQ(bubbles(3).getStat() != 0, frame >= 20) << frame;
    }
    h.stage().removeChild(*s);
    SetUp();
    dive();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const std::string no = std::to_string(n);
        touch("_anagoHitArea" + no + "MC");
        EXPECT_FALSE(node("_anagoHitArea" + no + "MC").visible());
        EXPECT_TRUE(node("_anago" + no + "MC").visible());
        EXPECT_TRUE(clip("_anago" + no + "MC").isPlaying());
        EXPECT_EQ(bubbles(n).getStat(), 0);
        EXPECT_FALSE(bubbles(n).visible());
    }
    frames(20); // clips 2 and 3 have their turns, unseen
    for (int n = 2; n <= 3; ++n)
        EXPECT_FALSE(bubbles(n).visible()) << n;
}

// The right seaweed goes to its other frame and back at each tap, uncovering the hidden fish.
TEST_F(FishTest, TheRightSeaweedTurnsAsideAndBack) {
    dive();
    for (int frame : {2, 1, 2}) {
        touch("_kaisoRightMC");
        EXPECT_EQ(clip("_kaisoRightMC").currentFrame(), frame);
        EXPECT_FALSE(clip("_kaisoRightMC").isPlaying());
    }
}

// The mark stands 60 points above the point where the finger left the screen.
TEST_F(FishTest, TheMarkStandsSixtyPointsAboveTheRelease) {
    dive();
    const rt::Rect box = node("_blueFishMC").boundsIn(node("_getMarkMC").parent());
    touch("_blueFishMC");
    EXPECT_DOUBLE_EQ(node("_getMarkMC").x(), box.x + box.width / 2);
    EXPECT_DOUBLE_EQ(node("_getMarkMC").y(), box.y + box.height / 2 - 60);
}

// A dialogue ending during the dive leaves it running; the story's steps stop it, and the
// game's music comes and goes with the puzzle step.
TEST_F(FishTest, TheDiveKeepsOnThroughADialogueAndTheGameHasItsOwnMusic) {
    SoundMaster& sound = *h.game().soundMaster;
    EXPECT_EQ(sound.sm.currentBGM(), "BGM_MINI_GAME");
    dive();
    const double x = node("_fish1MC").x();
    s->chengeStep("nazotoki"); // a re-entry changes nothing
    s->kaiwaEnd();
    s->play_loop();
    EXPECT_EQ(node("_fish1MC").x(), x - 3);
    EXPECT_TRUE(s->childByName("_sumoguriMC")->visible());
    s->chengeStep("scenario_2");
    EXPECT_EQ(sound.sm.currentBGM(), "BGM_SCENARIO");
    EXPECT_FALSE(s->childByName("_sumoguriMC")->visible());
    s->play_loop();
    EXPECT_EQ(node("_fish1MC").x(), x - 3);
}

// The pose calls of the after-story in turn, with Sakura fading in; a replay alone starts the same.
TEST_F(FishTest, PoseCallsGoInTurnAndSakuraComesByTheEntryFade) {
    for (bool alone : {false, true}) {
        SCOPED_TRACE(alone);
        h.stage().removeChild(*s);
        s = stage("FISH", STAGE_NO, alone);
        if (!alone) s->chengeStep("scenario_3");
        EXPECT_FALSE(s->childByName("_sumoguriMC")->visible());
        EXPECT_TRUE(s->childByName("_haikeiAfterMC")->visible());
        s->charEnter();
        EXPECT_TRUE(s->childByName("_char2Scenario3MC")->visible());
        EXPECT_EQ(s->childByName("_char2Scenario3MC")->alpha(), 0);
        expectPoses(*s, {{"_char1Scenario3MC", 2},
                         {"_char1Scenario3MC", 1},
                         {"_char2Scenario3MC", 2},
                         {"_char1Scenario3MC", 3},
                         {"_char2Scenario3MC", 3}});
    }
}

} // namespace
