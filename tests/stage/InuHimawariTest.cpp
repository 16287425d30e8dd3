#include "StageDefinitionFixture.h"
#include "kakudaiItem/HIMAWARI_KAKUDAI_1_MC.h"
#include "kakudaiItem/HIMAWARI_KAKUDAI_2_MC.h"
#include "mc/ItemTaneMC.h"
#include "runtime/TextField.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace {

// The stages INU (row 10) and HIMAWARI (row 11) and the two seed views, made by name from the game's
// library and touched on the stage root as the game scene and the item view would.
class InuHimawariTest : public StageDefinitionsTest {
protected:
    // The talk of either character, emptied as the game scene empties both.
    static std::string takeAnyTalk(STAGE_BASE& s) {
        std::string tag = !s.changeStep1Tag.empty() ? s.changeStep1Tag : s.changeStep2Tag;
        s.changeStep1Tag.clear();
        s.changeStep2Tag.clear();
        return tag;
    }
    static rt::Point centre(const rt::Node& node) {
        const rt::Rect box = node.boundsIn(nullptr);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    // The effects started since the sound log's line `from`, by the sound they play ("12125 start #19
    // SE_WASH from 0 vol 0.80"); the seed notes play the gain's sound softer, "SE_ITEM_GET/0.60".
    std::vector<std::string> soundsSince(std::size_t from) const {
        std::vector<std::string> names;
        const auto lines = h.audio();
        for (std::size_t i = from; i < lines.size(); ++i) {
            std::istringstream in(lines[i]);
            std::string time, op, channel, name, word, volume;
            int offset = 0;
            in >> time >> op >> channel >> name >> word >> offset >> word >> volume;
            if (op != "start" || !name.starts_with("SE_") || name.starts_with("SE_STAGE_")) continue;
            names.push_back(volume == "0.60" ? name + "/" + volume : name);
        }
        return names;
    }
};

// Every seed of the flower head where its ring puts it: the rings of the layout rule, with their
// seed numbers, the whole-degree step and the first angle; each ring 18 points inside the one before,
// starting over at the head's edge once the radius is spent.
TEST_F(InuHimawariTest, EverySeedLiesOnItsRingAtItsAngle) {
    auto v = view<HIMAWARI_KAKUDAI_1_MC>("HIMAWARI_KAKUDAI_1_MC");
    const double r0 = at(*v, "_taneAddAreaMC").boundsIn(v.get()).width / 2;
    ASSERT_GT(r0, 0);
    struct Ring {
        int first, last, step, firstAngle;
    } const rings[] = {
        {1, 59, 6, 6},     {60, 119, 6, 0},   {120, 171, 7, 0},  {172, 216, 8, 0},
        {217, 252, 10, 0}, {253, 282, 12, 0}, {283, 306, 15, 0}, {307, 324, 20, 0},
        {325, 336, 30, 0}, {337, 342, 60, 0}, {343, 397, 6, 0},
    };
    double radius = r0;
    int seeds = 0;
    for (const Ring& ring : rings) {
        SCOPED_TRACE("ring from seed " + std::to_string(ring.first));
        for (int n = ring.first; n <= ring.last; ++n, ++seeds) {
            const double rad = (ring.firstAngle + (n - ring.first) * ring.step) * std::numbers::pi / 180;
            const rt::Node& tane = at(*v, "tane" + std::to_string(n));
            EXPECT_NEAR(tane.x(), radius * std::cos(rad), 1e-9) << "seed " << n;
            EXPECT_NEAR(tane.y(), radius * std::sin(rad), 1e-9) << "seed " << n;
        }
        radius -= 18;
        if (radius <= 0) radius = r0;
    }
    EXPECT_EQ(seeds, HIMAWARI_KAKUDAI_1_MC::TANE_MAX);
    EXPECT_EQ(v->childByName("tane398"), nullptr);
}

// The finger down, held, and moved: every seed under it at each report is taken once, each with a
// note of its own (the five notes are the gain's sound, played softer).
TEST_F(InuHimawariTest, RubbingTakesTheSeedsUnderTheFingerOnceEachWithTheNotesInTurn) {
    auto v = view<HIMAWARI_KAKUDAI_1_MC>("HIMAWARI_KAKUDAI_1_MC");
    h.frames(1);
    const auto seedAt = [&](int n) { return centre(at(*v, "tane" + std::to_string(n))); };
    const std::string kNote = "SE_ITEM_GET/0.60";
    struct Step {
        const char* name;
        int seed;  // the finger goes to this seed's place; 0 = a place with no seed
        bool down; // a new touch there, else a move of the held one
        int taken; // seeds taken in all after the step
        std::vector<std::string> notes;
    } const steps[] = {
        {"down on two seeds lying on one place (5 and 326)", 5, true, 2, {kNote, kNote}},
        {"held still", 5, false, 2, {}},
        {"moved onto seed 1", 1, false, 3, {kNote}},
        {"moved onto a place with no seed", 0, false, 3, {}},
        {"moved onto seeds 2 and 3 in turn", 2, false, 4, {kNote}},
        {"", 3, false, 5, {kNote}},
        {"a new touch on seed 4", 4, true, 6, {kNote}},
        {"back over taken seeds", 1, false, 6, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const std::size_t from = h.audio().size();
        const rt::Point p = step.seed ? seedAt(step.seed) : rt::Point{320 + 185, 550}; // beyond the head
        if (step.down) {
            h.up(p);
            h.frames(1);
            h.down(p);
        } else {
            h.move(p);
        }
        h.frames(3);
        EXPECT_EQ(v->taneGetNum, step.taken);
        EXPECT_EQ(v->stageValue(), step.taken);
        EXPECT_EQ(soundsSince(from), step.notes);
    }
    h.up(seedAt(1));
    EXPECT_FALSE(at(*v, "tane326").visible());
    EXPECT_EQ(dynamic_cast<ItemTaneMC&>(at(*v, "tane5")).getStat(), 1);
}

// The seed under the leaves takes no tap before the leaves are swept away, nor in the four frames
// after; each seed counts once.
TEST_F(InuHimawariTest, GroundSeedsCountOnceAndTheHiddenOneOnlyAfterTheLeavesAndTheWait) {
    auto v = view<HIMAWARI_KAKUDAI_2_MC>("HIMAWARI_KAKUDAI_2_MC");
    struct Step {
        const char* tap; // nullptr: play_loop only
        int loops;       // play_loop calls after the tap
        int taken;
        int animFlg;
        std::vector<std::string> sounds;
    } const steps[] = {
        {"_taneCentralMC", 0, 0, 1, {"SE_SUNA"}}, // it lies under the leaves: the tap sweeps them
        {"_taneCentralMC", 3, 0, 1, {}},
        {nullptr, 1, 0, 0, {}},
        {"_taneCentralMC", 0, 1, 0, {"SE_ITEM_GET"}},
        {"_taneRightMC", 0, 2, 0, {"SE_ITEM_GET"}},
        {"_taneRightMC", 0, 2, 0, {}},
        {"_taneLeftMC", 0, 3, 0, {"SE_ITEM_GET"}},
        {"_taneCentralMC", 0, 3, 0, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tap ? step.tap : "the wait");
        const std::size_t from = h.audio().size();
        if (step.tap) h.tap(at(*v, step.tap));
        h.frames(1);
        for (int i = 0; i < step.loops; ++i)
            v->play_loop();
        EXPECT_EQ(v->taneGetNum, step.taken);
        EXPECT_EQ(v->getAnimFlg(), step.animFlg);
        EXPECT_EQ(soundsSince(from), step.sounds);
    }
    EXPECT_FALSE(at(*v, "_rakuyouMC").visible());
    EXPECT_EQ(v->getAnimStat(), HIMAWARI_KAKUDAI_2_MC::STEP_TAIKI);
}

// Kenta's talks in turn from his second, the last one again; the dog's talk changes once it has moved.
TEST_F(InuHimawariTest, InuTalksGoInTurnAndTheDogAnswersThroughEitherArea) {
    auto s = stage("INU", 10);
    const char* const kenta[] = {"talk_1_2", "talk_1_3", "talk_1_4", "talk_1_5",
                                 "talk_1_6", "talk_1_6", "talk_1_6"};
    for (const char* talk : kenta) {
        s->chengeStep("nazotoki");
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeAnyTalk(*s), talk);
    }
    EXPECT_FALSE(at(*s, "_kakudai1HitAreaMC").visible());
    EXPECT_FALSE(at(*s, "_dogHitAreaMC").visible());
    struct Tap {
        const char* area;
        const char* talk;
    };
    const auto tapDog = [&](const Tap& t) {
        SCOPED_TRACE(t.area);
        s->chengeStep("nazotoki");
        const std::size_t from = h.audio().size();
        tapOn(at(*s, t.area));
        EXPECT_EQ(soundsSince(from), std::vector<std::string>{"SE_DOG"}); // at once; the talk a frame later
        s->play_loop();
        EXPECT_EQ(soundsSince(from), (std::vector<std::string>{"SE_DOG", "SE_TAP"}));
        EXPECT_EQ(takeAnyTalk(*s), t.talk);
    };
    tapDog({"_char2HitAreaMC", "talk_2_1"});
    tapDog({"_char2HitAreaMC", "talk_2_1"});
    swipe->itemSet("INU", 1, 1);
    swipe->setPosition(centre(at(*s, "_char2TalkMC")));
    ASSERT_TRUE(s->hitTestMC(*swipe));
    for (int i = 0; i < 2; ++i)
        tapDog({"_dogHitAreaMC", "talk_2_2"});
}

// Only the bone whose point lies on the dog's drawing is taken; a point in the dog's box beside
// its drawing, and any other item, change nothing.
TEST_F(InuHimawariTest, TheBoneIsTakenOnlyOnTheDogsDrawnShape) {
    auto s = stage("INU", 10);
    rt::Node& dog = at(*s, "_char2TalkMC");
    const rt::Rect box = dog.boundsIn(nullptr);
    struct Case {
        const char* name;
        int item;
        rt::Point at;
        bool taken;
    } const cases[] = {
        {"the bone in the dog's box, beside its ear", 1, {box.x + box.width - 2, box.y + 2}, false},
        {"the sock on the dog", 2, centre(dog), false},
        {"the bone on the dog", 1, centre(dog), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t from = h.audio().size();
        swipe->itemSet("INU", c.item, 1);
        swipe->setPosition(c.at);
        EXPECT_EQ(s->hitTestMC(*swipe), c.taken);
        EXPECT_EQ(s->getUseItemFlg(), c.taken ? 1 : 0);
        EXPECT_EQ(dynamic_cast<rt::Clip&>(dog).currentFrame(), c.taken ? 2 : 1);
        EXPECT_EQ(at(*s, "_kakudai1HitAreaMC").visible(), c.taken);
        EXPECT_EQ(at(*s, "_dogHitAreaMC").visible(), c.taken);
        EXPECT_EQ(at(*s, "_char2HitAreaMC").visible(), !c.taken);
        EXPECT_EQ(soundsSince(from),
                  c.taken ? std::vector<std::string>{"SE_DOG"} : std::vector<std::string>{});
        EXPECT_EQ(s->flag("moveDog"), c.taken ? 1 : 0);
    }
    tapOn(at(*s, "_kakudai1HitAreaMC"));
    EXPECT_EQ(s->getKakudaiFlg(), 1);
}

// The counter shows the seeds still to gather, rewritten only when the sum changes.
TEST_F(InuHimawariTest, HimawariCounterShowsTheSeedsLeft) {
    auto s = stage("HIMAWARI", 11);
    auto& text = dynamic_cast<rt::TextField&>(at(at(*s, "_counterMC"), "_taneNumTxt"));
    EXPECT_TRUE(at(*s, "_counterMC").visible());
    struct Step {
        int value;
        const char* shown;
    } const steps[] = {{0, "400"}, {1, "399"}, {1, "399"}, {397, "3"}, {399, "1"}, {400, "0"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.value);
        s->changeBehavior(step.value);
        EXPECT_EQ(text.text(), step.shown);
    }
    s->chengeStep("scenario_2");
    EXPECT_FALSE(at(*s, "_counterMC").visible());
}

// The counter keeps under the top of the visible area, as the header does: down by the offset of a
// short display, up by at most 75 points on a tall one.
TEST(HimawariCounterPlace, FollowsTheTopOfTheVisibleArea) {
    struct Case {
        int displayHeight;
        double y;
    } const cases[] = {{1120, 24}, {1270, 24 - 75}, {1400, 24 - 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.displayHeight);
        HarnessDef def;
        def.screenHeight = c.displayHeight;
        Harness h(def);
        h.frames(2);
        h.game().pro->setSelectStageNo(11);
        auto s = std::dynamic_pointer_cast<StageDriver>(h.game().registry().createBuilt(
            "STAGE_HIMAWARI", h.game().library(), h.game().registryContext()));
        ASSERT_TRUE(s);
        s->_start();
        rt::Node& counter = *s->childByName("_counterMC");
        EXPECT_EQ(counter.y(), c.y);
        EXPECT_EQ(dynamic_cast<rt::TextField&>(*counter.childByName("_taneNumTxt")).text(), "400");
        s->_remove();
    }
}

} // namespace
