#include "kakudaiItem/MUSHI_KAKUDAI_2_MC.h"

#include "StageDefinitionFixture.h"

#include <string>
#include <vector>

namespace {

// MUSHI's butterfly view, made by name from the game's library and touched on the stage root as the
// item view would run it.
class ButterflyTest : public StageDefinitionsTest {
protected:
    static constexpr int FADE_FRAMES = 21; // 0.05 a frame from 1 to below 0

    std::shared_ptr<MUSHI_KAKUDAI_2_MC> meadow() {
        auto v = view<MUSHI_KAKUDAI_2_MC>("MUSHI_KAKUDAI_2_MC");
        h.frames(3);
        return v;
    }
    static std::string takeRemark(KakudaiBaseMC& v) {
        std::string tag = v.getChangeStepBokuTag();
        v.setChangeStepBokuTag("");
        return tag;
    }
    static std::string name(const char* kind, int no) {
        return std::string(kind) + std::to_string(no) + "MC";
    }
    // Butterfly `no` tapped, then the frame that takes the tap.
    void tap(MUSHI_KAKUDAI_2_MC& v, int no) {
        tapOn(at(v, name("_butterfly", no)));
        v.play_loop();
    }
    void run(MUSHI_KAKUDAI_2_MC& v, int n) {
        for (int i = 0; i < n; ++i) {
            h.frames(1);
            v.play_loop();
        }
    }
    int shownButterflies(MUSHI_KAKUDAI_2_MC& v) {
        int shown = 0;
        for (int no = 1; no <= MUSHI_KAKUDAI_2_MC::BUTTERFLY_MAX; ++no)
            shown += at(v, name("_butterfly", no)).visible();
        return shown;
    }
    void catchAll(MUSHI_KAKUDAI_2_MC& v) {
        for (int no = 1; no <= 6; ++no)
            tap(v, no);
        for (int i = 0; i < 20 && v.step() == MUSHI_KAKUDAI_2_MC::STEP_ANIM; ++i)
            run(v, 1);
    }
};

// In order, 1 to 6, the butterflies are caught; a tap on one already passed is ignored without a
// sound. The sixth makes all six flap under the input lock; when the last has flapped the butterfly
// goes into the cage with the remark and the six leave the view.
TEST_F(ButterflyTest, OneToSixCatchesTheButterflyAndARepeatedTapIsIgnored) {
    auto v = meadow();
    const int taps = countSound("SE_TAP");
    for (int no : {1, 2, 2, 3, 4, 5})
        tap(*v, no);
    EXPECT_EQ(countSound("SE_TAP"), taps + 5);
    EXPECT_EQ(v->step(), MUSHI_KAKUDAI_2_MC::STEP_TAIKI);
    tap(*v, 6);
    EXPECT_EQ(v->step(), MUSHI_KAKUDAI_2_MC::STEP_ANIM);
    EXPECT_EQ(v->getAnimFlg(), 1);
    auto& last = dynamic_cast<rt::Clip&>(at(*v, "_butterfly6MC"));
    EXPECT_TRUE(last.isPlaying());
    for (int i = 0; i < 20 && v->step() == MUSHI_KAKUDAI_2_MC::STEP_ANIM; ++i) {
        EXPECT_EQ(v->getItemOpenFlg(), 0);
        run(*v, 1);
    }
    EXPECT_EQ(v->step(), MUSHI_KAKUDAI_2_MC::STEP_END);
    EXPECT_EQ(takeRemark(*v), "boku_talk_3_2");
    EXPECT_EQ(v->getItemOpenFlg(), MUSHI_KAKUDAI_2_MC::INSECT);
    EXPECT_EQ(v->stageDentatuFlg, 1);
    EXPECT_EQ(v->getAnimFlg(), 0);
    EXPECT_EQ(shownButterflies(*v), 0);
    EXPECT_EQ(last.currentFrame(), 1);
    v->open(); // a caught set never comes back
    EXPECT_EQ(shownButterflies(*v), 0);
}

// A skipped number, the first tap included, plays the tap and sends all six away; each flier starts
// where its butterfly rested and moves by its own step, and the input stays on.
TEST_F(ButterflyTest, ASkippedNumberSendsAllSixAway) {
    struct Case {
        const char* name;
        std::vector<int> taps;
    } const cases[] = {{"1 then 3", {1, 3}}, {"2 first", {2}}, {"6 first", {6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = meadow();
        const int taps = countSound("SE_TAP");
        for (int no : c.taps)
            tap(*v, no);
        EXPECT_EQ(countSound("SE_TAP"), taps + static_cast<int>(c.taps.size()));
        EXPECT_EQ(v->step(), MUSHI_KAKUDAI_2_MC::STEP_FAIL);
        EXPECT_EQ(v->getAnimFlg(), 0);
        EXPECT_EQ(shownButterflies(*v), 0);
        v->play_loop(); // the first frame of the fly-away
        for (int no = 1; no <= 6; ++no) {
            rt::Node& fly = at(*v, name("_fly", no));
            const rt::Node& rest = at(*v, name("_butterfly", no));
            const auto step = MUSHI_KAKUDAI_2_MC::MOVE_ARR[no - 1];
            EXPECT_TRUE(fly.visible()) << no;
            EXPECT_DOUBLE_EQ(fly.x(), rest.x() + step.x) << no;
            EXPECT_DOUBLE_EQ(fly.y(), rest.y() + step.y) << no;
            EXPECT_DOUBLE_EQ(fly.alpha(), 0.95) << no;
        }
        h.stage().removeChild(*v);
    }
}

// The fly-away fades over 21 frames and ends with the remark; the view stays empty, also through an
// opening during the fly-away, until it is opened once it has ended; then the sequence starts from 1.
TEST_F(ButterflyTest, AfterAFlyAwayTheViewStaysEmptyUntilItIsOpenedAgain) {
    auto v = meadow();
    tap(*v, 1);
    tap(*v, 3);
    v->play_loop();
    v->open(); // closed and opened in the middle: the fly-away goes on
    EXPECT_EQ(v->step(), MUSHI_KAKUDAI_2_MC::STEP_FAIL);
    EXPECT_TRUE(at(*v, "_fly1MC").visible());
    EXPECT_EQ(shownButterflies(*v), 0);
    for (int frame = 2; frame < FADE_FRAMES; ++frame)
        v->play_loop();
    EXPECT_EQ(v->step(), MUSHI_KAKUDAI_2_MC::STEP_FAIL);
    EXPECT_EQ(takeRemark(*v), "");
    v->play_loop();
    EXPECT_EQ(v->step(), MUSHI_KAKUDAI_2_MC::STEP_TAIKI);
    EXPECT_EQ(takeRemark(*v), "boku_talk_3_1");
    EXPECT_FALSE(at(*v, "_fly1MC").visible());
    EXPECT_EQ(shownButterflies(*v), 0);
    const int taps = countSound("SE_TAP");
    tap(*v, 1); // nothing to tap
    EXPECT_EQ(countSound("SE_TAP"), taps);
    v->open();
    EXPECT_EQ(shownButterflies(*v), 6);
    catchAll(*v);
    EXPECT_EQ(v->getItemOpenFlg(), MUSHI_KAKUDAI_2_MC::INSECT);
}

} // namespace
