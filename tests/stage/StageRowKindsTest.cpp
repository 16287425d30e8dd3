/*
 * Checks the kinds of rows a stage definition can hold, each with a tiny stage made for it. A case
 * first writes its rows into a fresh StageDef, built() turns that into a running StageDriver on
 * the STAGE_TOMATO drawing, and the case then plays it through Play and checks the outcome. The
 * cases run in one test and share its harness, so sound counts carry over from one to the next,
 * while flags and rows start anew.
 */
#include "StageDefinitionFixture.h"
#include "lib/SoundMaster.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace stagedef;

// A stage written only as rows, on the first stage's drawing, played by taps and drops.
class StageRowKindsTest : public StageDefinitionsTest {
protected:
    // The rows come from the test but the clips from STAGE_TOMATO, so a row can only name clips
    // which that drawing has. The clip is built and on the stage before it starts, and it is
    // handed over already in the puzzle step, ready for taps.
    std::shared_ptr<StageDriver> built(const StageDef& def) {
        h.frames(2);
        h.game().pro->setSelectStageNo(1);
        auto clip = std::make_shared<StageDriver>(def, h.game().registryContext());
        h.game().library().build(*clip, "STAGE_TOMATO", h.game().registryContext());
        h.stage().addChild(clip);
        clip->_start(false);
        clip->chengeStep("nazotoki");
        h.stage().addChild(swipe);
        swipe->setVisible(true);
        return clip;
    }

public:
    // The cases' lambdas capture nothing, so this is their only way to the stage and the fixture.
    // Being nested in the fixture, it may use the protected helpers. The names given to it must
    // exist in the drawing, as the looked-up clip is used directly.
    struct Play {
        StageRowKindsTest& t;
        StageDriver& s;
        void tap(const char* name) {
            // An earlier tap may have led into a remark or talk; the frame step after the tap lets
            // a talk be asked for before talk() reads it.
            s.chengeStep("nazotoki");
            t.tapOn(*s.childByName(name));
            s.play_loop();
        }
        // Drops at the middle of the named clip and returns whether the item was used up, not
        // whether a row applied. The item's tag must match the definition's tag, TOMATO.
        bool drop(int item, const char* on) {
            t.swipe->itemSet("TOMATO", item, 1);
            const rt::Rect box = s.childByName(on)->boundsIn(nullptr);
            t.swipe->setPosition({box.x + box.width / 2, box.y + box.height / 2});
            return s.hitTestMC(*t.swipe);
        }
        bool shown(const char* name) const { return s.childByName(name)->visible(); }
        // Counts from the start of the test, over the cases before this one too.
        int sounds(const char* name) const { return t.countSound(name); }
        std::string talk() { return takeTalk(s); }
        std::string remark() { return takeRemark(s); }
        Harness& h() { return t.h; }
    };
    struct Case {
        const char* name;
        // Runs before the stage is built; play runs after it.
        std::function<void(StageDef&)> rows;
        std::function<void(Play&)> play;
    };
};

TEST_F(StageRowKindsTest, EachKindOfRowDoesWhatItSays) {
    const Case cases[] = {
        {"a tap that solves the stage instead of opening the zoom view",
         [](StageDef& d) { d.taps = {{.area = "_kakudai1HitAreaMC", .clear = true}}; },
         [](Play& p) {
             EXPECT_EQ(p.s.clearDentatuFlg, 0);
             p.tap("_kakudai1HitAreaMC");
             EXPECT_EQ(p.s.clearDentatuFlg, 1);
             // The area is one that normally opens a zoom view, so the flag staying 0 shows that
             // the row took its place.
             EXPECT_EQ(p.s.getKakudaiFlg(), 0);
         }},
        {"a drop that solves the stage",
         [](StageDef& d) { d.drops = {{.item = 1, .target = "_char1TalkMC", .useUp = true, .clear = true}}; },
         [](Play& p) {
             EXPECT_FALSE(p.drop(2, "_char1TalkMC"));
             EXPECT_EQ(p.s.clearDentatuFlg, 0);
             EXPECT_TRUE(p.drop(1, "_char1TalkMC"));
             EXPECT_EQ(p.s.clearDentatuFlg, 1);
         }},
        {"a drop that shows and hides clips and plays a sound",
         [](StageDef& d) {
             // Without useUp the row still does all its work, but the drop returns false.
             d.drops = {{.item = 1,
                         .target = "_char1TalkMC",
                         .sound = "SE_WASH",
                         .show = {"_subItem1MC"},
                         .hide = {"_kakudai1HitAreaMC"}}};
         },
         [](Play& p) {
             EXPECT_FALSE(p.shown("_subItem1MC"));
             EXPECT_TRUE(p.shown("_kakudai1HitAreaMC"));
             EXPECT_FALSE(p.drop(1, "_char1TalkMC")); // not used up: back to its slot
             EXPECT_TRUE(p.shown("_subItem1MC"));
             EXPECT_FALSE(p.shown("_kakudai1HitAreaMC"));
             EXPECT_EQ(p.sounds("SE_WASH"), 1); // the first case to play it
         }},
        {"a counter whose row applies at a count",
         [](StageDef& d) {
             d.flags = {"knocks"};
             // The condition sees the count as it was before the tap. Taps one and two find 0 and
             // 1 and only count, to 1 and 2; the third finds 2 and gives the remark.
             d.taps = {{.area = "_kakudai1HitAreaMC", .when = {"knocks", 2}, .remark = "boku_talk_1_1"},
                       {.area = "_kakudai1HitAreaMC", .counts = "knocks"}};
         },
         [](Play& p) {
             for (int knock = 1; knock <= 2; ++knock) {
                 p.tap("_kakudai1HitAreaMC");
                 EXPECT_EQ(p.remark(), "");
                 EXPECT_EQ(p.s.flag("knocks"), knock);
             }
             p.tap("_kakudai1HitAreaMC");
             EXPECT_EQ(p.remark(), "boku_talk_1_1");
         }},
        {"pose steps with a sound and a music fade",
         [](StageDef& d) {
             d.poses = {{{"_char1Scenario2MC", 2}}, {{"_char1Scenario2MC", 1}}};
             // Calls are numbered from 1: the first changeChar plays the sound, the second fades
             // the music.
             d.poseCues = {{.call = 1, .sound = "SE_WASH"}, {.call = 2, .fadeMusic = 500}};
         },
         [](Play& p) {
             p.h().game().soundMaster->playBGM("BGM_SCENARIO");
             // The drop case above has already played this sound, so the check is on the
             // difference.
             const int before = p.sounds("SE_WASH");
             p.s.changeChar();
             EXPECT_EQ(p.sounds("SE_WASH"), before + 1);
             EXPECT_EQ(p.h().game().soundMaster->sm.currentBGM(), "BGM_SCENARIO");
             p.s.changeChar();
             // Time for the fade to run out; the music counts as current until then.
             p.h().frames(24);
             EXPECT_EQ(p.sounds("SE_WASH"), before + 1);
             EXPECT_EQ(p.h().game().soundMaster->sm.currentBGM(), "");
         }},
        {"a talk list whose last talk repeats",
         [](StageDef& d) {
             d.talkLists = {{1, {"talk_1_2", "talk_1_3"}}};
         },
         [](Play& p) {
             // Two talks for three taps: the list moves on once, then stays on its last entry.
             for (const char* expected : {"talk_1_2", "talk_1_3", "talk_1_3"}) {
                 p.tap("_char1HitAreaMC");
                 EXPECT_EQ(p.talk(), expected);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new definition for each case, with the puzzle step and its four clips as common
        // ground, so no case sees another's rows.
        StageDef def{
            .tag = "TOMATO",
            .file = __FILE__,
            .steps = {{"nazotoki",
                       {{"_char1TalkMC"}, {"_char1HitAreaMC"}, {"_kakudai1HitAreaMC"}, {"_stageItem1MC"}}}}};
        c.rows(def);
        auto s = built(def);
        Play play{*this, *s};
        c.play(play);
        s->_remove();
        // The next case puts its stage in the same place, so this one has to be gone by then.
        s->removeFromParent();
    }
}

} // namespace
