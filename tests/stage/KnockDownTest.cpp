#include "kakudaiItem/KakudaiKnockDown.h"

#include "StageDefinitionFixture.h"

#include <string>

namespace {

// The views where a dropped item knocks down something stuck out of reach, made by name from the
// game's library and touched on the stage root as the item view would.
class KnockDownTest : public StageDefinitionsTest {
protected:
    struct View {
        const char* tag;
        const char* name;
        const char* stuck;  // the thing out of reach, the target of the drop
        const char* fall;   // the falling clip
        int item;           // what knocks it down
        const char* sound;  // the hit's sound
        const char* field;  // what the view tells the stage
        const char* remark; // a tap on the stuck thing before the hit
        int gives;
    };
    static constexpr View VIEWS[] = {
        {"TARO", "TARO_KAKUDAI_1_MC", "_ballHitAreaMC", "_ballAnimMC", 7, "SE_PACHINKO", "pachinkoHitFlg",
         "boku_talk_1_1", 8},
    };

    bool drop(KakudaiKnockDown& v, const View& c, int no, bool onTarget = true) {
        swipe->itemSet(c.tag, no, 1);
        const rt::Rect box = at(v, c.stuck).boundsIn(nullptr);
        swipe->setPosition(onTarget ? rt::Point{box.x + box.width / 2, box.y + box.height / 2}
                                    : rt::Point{900, 900});
        return v.hitTestSwipeItem(*swipe);
    }
};

// Before the hit a tap on the stuck thing gives the remark; any other item, or the right one dropped
// beside it, is refused and changes nothing.
TEST_F(KnockDownTest, OnlyTheRightItemOnTheStuckThingHits) {
    for (const View& c : VIEWS) {
        SCOPED_TRACE(c.name);
        auto v = view<KakudaiKnockDown>(c.name);
        h.stage().addChild(swipe);
        tapOn(at(*v, c.stuck));
        EXPECT_EQ(v->getChangeStepBokuTag(), c.remark);
        for (int no = 1; no <= 8; ++no) {
            if (no == c.item) continue;
            EXPECT_FALSE(drop(*v, c, no)) << no;
        }
        EXPECT_FALSE(drop(*v, c, c.item, false)) << "beside it";
        EXPECT_EQ(v->field(c.field), 0);
        EXPECT_EQ(v->getAnimStat(), KakudaiKnockDown::STEP_TAIKI);
        EXPECT_TRUE(at(*v, c.stuck).visible());
        EXPECT_FALSE(at(*v, c.fall).visible());
        h.stage().removeChild(*v);
    }
}

// The hit: its sound, the stuck thing gone, the stage told, the input locked; the fall starts on the
// ninth frame, and at its last frame the fallen thing is given and the input unlocked. Nothing more
// can be hit.
TEST_F(KnockDownTest, TheHitWaitsNineFramesThenTheFallGivesTheItem) {
    for (const View& c : VIEWS) {
        SCOPED_TRACE(c.name);
        auto v = view<KakudaiKnockDown>(c.name);
        h.stage().addChild(swipe);
        const int sounds = countSound(c.sound);
        EXPECT_TRUE(drop(*v, c, c.item));
        EXPECT_EQ(countSound(c.sound), sounds + 1);
        EXPECT_EQ(v->field(c.field), 1);
        EXPECT_EQ(v->stageValue(), 1);
        EXPECT_FALSE(at(*v, c.stuck).visible());
        EXPECT_EQ(v->getAnimFlg(), 1);
        EXPECT_EQ(v->getAnimStat(), KakudaiKnockDown::STEP_DELAY);
        auto& fall = dynamic_cast<rt::Clip&>(at(*v, c.fall));
        for (int n = 1; n < KakudaiKnockDown::WAIT_FRAMES; ++n)
            v->play_loop();
        EXPECT_FALSE(fall.visible());
        v->play_loop();
        EXPECT_TRUE(fall.visible());
        EXPECT_EQ(v->getAnimStat(), KakudaiKnockDown::STEP_FALL);
        EXPECT_EQ(v->getItemGetFlg(), 0);
        EXPECT_TRUE(h.until(
            [&] {
                v->play_loop();
                return v->getItemGetFlg() != 0;
            },
            60));
        EXPECT_EQ(v->getItemGetFlg(), c.gives);
        EXPECT_EQ(fall.currentFrame(), fall.totalFrames());
        EXPECT_FALSE(fall.visible());
        EXPECT_EQ(v->getAnimFlg(), 0);
        EXPECT_EQ(v->getAnimStat(), KakudaiKnockDown::STEP_END);
        EXPECT_FALSE(drop(*v, c, c.item)) << "nothing is left to hit";
        h.stage().removeChild(*v);
    }
}

} // namespace
