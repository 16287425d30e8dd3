#include "kakudaiItem/KakudaiSwipe.h"

#include "StageDefinitionFixture.h"

#include <string>

namespace {

// The stage TOKAI (row 24) and its truck bed of sliding loads, made by name from the game's library
// and touched on the stage root as the game scene and the item view would.
class TokaiTest : public StageDefinitionsTest {
protected:
    static constexpr int ROW = 24;
    static constexpr int SLIDE_FRAMES = 4;

    static std::string block(int no) { return "_moveItem" + std::to_string(no) + "MC"; }
    static rt::Point centre(const rt::Node& node) {
        const rt::Rect box = node.boundsIn(nullptr);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    // A press on `from`, released `ms` later `by` further, then the frames of a slide.
    void swipeAt(KakudaiBaseMC& v, rt::Point from, rt::Point by, int ms = 100) {
        h.down(from);
        h.ms(ms);
        h.up({from.x + by.x, from.y + by.y});
        h.ms(1); // the release's handler runs a millisecond after it
        for (int n = 0; n <= SLIDE_FRAMES; ++n)
            v.play_loop();
    }
    void swipeBlock(KakudaiBaseMC& v, int no, rt::Point by, int ms = 100) {
        swipeAt(v, centre(at(v, block(no))), by, ms);
    }
    bool dropAt(KakudaiBaseMC& v, int no, rt::Point point) {
        swipe->itemSet("TOKAI", no, 1);
        swipe->setPosition(point);
        return v.hitTestSwipeItem(*swipe);
    }

    static constexpr rt::Point UP = {0, -80}, DOWN = {0, 80}, LEFT = {-80, 0}, RIGHT = {80, 0};
};

// The way of a swipe: the vertical tests first; down and left need more than the length, up and
// right the length or more.
TEST_F(TokaiTest, TheWayOfASwipeTestsTheVerticalFirst) {
    struct Case {
        double dx, dy;
        KakudaiSwipe::Way way;
    } const cases[] = {
        {0, 60, KakudaiSwipe::NONE},   {0, 61, KakudaiSwipe::DOWN},  {0, -60, KakudaiSwipe::UP},
        {0, -59, KakudaiSwipe::NONE},  {-60, 0, KakudaiSwipe::NONE}, {-61, 0, KakudaiSwipe::LEFT},
        {60, 0, KakudaiSwipe::RIGHT},  {59, 0, KakudaiSwipe::NONE},  {100, 70, KakudaiSwipe::DOWN},
        {-100, -60, KakudaiSwipe::UP}, {59, 59, KakudaiSwipe::NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KakudaiSwipe::way({100, 100}, {100 + c.dx, 100 + c.dy}, 60), c.way) << c.dx << ", " << c.dy;
}

// On the start board each load slides the whole way at once, or not at all without a sound.
TEST_F(TokaiTest, ALoadSlidesAsFarAsItCanGo) {
    struct Case {
        int block;
        rt::Point way;
        double dx, dy; // where it ends, in points
    } const cases[] = {
        {1, UP, 0, 0}, {2, UP, 0, 0}, {3, DOWN, 0, 160}, {2, LEFT, -128, 0}, {5, RIGHT, 64, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        auto v = view<KakudaiBaseMC>("TOKAI_KAKUDAI_1_MC");
        rt::Node& load = at(*v, block(c.block));
        const rt::Point start = {load.x(), load.y()};
        const int sounds = countSound("SE_SURAIDO");
        swipeBlock(*v, c.block, c.way);
        EXPECT_DOUBLE_EQ(load.x(), start.x + c.dx);
        EXPECT_DOUBLE_EQ(load.y(), start.y + c.dy);
        EXPECT_EQ(countSound("SE_SURAIDO"), sounds + (c.dx != 0 || c.dy != 0 ? 1 : 0));
        h.stage().removeChild(*v);
    }
}

// The press ends at the release or when it leaves the view: within 1500 ms of the touch down it
// swipes, a millisecond later nothing; a press begun off every load, or a short drag, does nothing.
TEST_F(TokaiTest, ASwipeCountsWithinItsTimeAndFromALoad) {
    struct Case {
        const char* name;
        int ms;
        bool fromLoad;
        rt::Point way;
        bool slides;
    } const cases[] = {
        {"at 1500 ms", 1500, true, DOWN, true},          {"at 1501 ms", 1501, true, DOWN, false},
        {"off every load", 100, false, DOWN, false},     {"a drag of 60 down", 100, true, {0, 60}, false},
        {"a drag of 61 down", 100, true, {0, 61}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = view<KakudaiBaseMC>("TOKAI_KAKUDAI_1_MC");
        rt::Node& load = at(*v, block(3));
        const double y = load.y();
        const rt::Point from = c.fromLoad ? centre(load) : rt::Point{centre(load).x, centre(load).y + 160};
        swipeAt(*v, from, c.way, c.ms);
        EXPECT_EQ(load.y() != y, c.slides);
        h.stage().removeChild(*v);
    }
    auto v = view<KakudaiBaseMC>("TOKAI_KAKUDAI_1_MC");
    rt::Node& load = at(*v, block(3));
    const double y = load.y();
    const rt::Point from = centre(load);
    h.down(from);
    h.ms(10);
    h.move({from.x, from.y + 400}); // out of the view while held
    h.ms(1);
    h.up({from.x, from.y + 400});
    h.ms(1);
    for (int n = 0; n <= SLIDE_FRAMES; ++n)
        v->play_loop();
    EXPECT_DOUBLE_EQ(load.y(), y + 160) << "the press left the view: it ended there, once";
}

// A swipe made while a load slides is lost; the same swipe after the slide moves its load.
TEST_F(TokaiTest, ASwipeDuringASlideIsLost) {
    auto v = view<KakudaiBaseMC>("TOKAI_KAKUDAI_1_MC");
    rt::Node& two = at(*v, block(2));
    const double y = two.y();
    h.down(centre(at(*v, block(5))));
    h.ms(50);
    h.up({centre(at(*v, block(5))).x + 80, centre(at(*v, block(5))).y});
    h.ms(1);
    v->play_loop(); // block 5 starts to slide
    h.down(centre(two));
    h.ms(50);
    h.up({centre(two).x, centre(two).y - 80});
    h.ms(1);
    for (int n = 0; n < SLIDE_FRAMES; ++n)
        v->play_loop();
    EXPECT_DOUBLE_EQ(two.y(), y);
    swipeBlock(*v, 2, UP);
    EXPECT_DOUBLE_EQ(two.y(), y - 160);
}

// No place is free at the start, so the luggage is refused wherever it goes; five swipes free rows
// 3-4, columns 3-6, where the drop area now lies; only the luggage, and only in it, solves the
// stage, and then nothing moves any more.
TEST_F(TokaiTest, FiveSwipesMakeRoomForTheLuggage) {
    auto v = view<KakudaiBaseMC>("TOKAI_KAKUDAI_1_MC");
    rt::Node& area = at(*v, "_swipeHitAreaMC");
    const rt::Node& marker = at(*v, "_clrearItemSetPlaceMC");
    for (const rt::Point& p : {centre(marker), centre(at(*v, block(1))), rt::Point{320, 550}})
        EXPECT_FALSE(dropAt(*v, 1, p));
    swipeBlock(*v, 5, RIGHT);
    swipeBlock(*v, 2, UP);
    swipeBlock(*v, 4, LEFT);
    swipeBlock(*v, 6, LEFT);
    swipeBlock(*v, 6, UP);
    EXPECT_DOUBLE_EQ(area.x(), marker.x() + 128);
    EXPECT_DOUBLE_EQ(area.y(), marker.y() + 160);
    const rt::Rect box = area.boundsIn(nullptr);
    EXPECT_FALSE(dropAt(*v, 2, centre(area))) << "not the luggage";
    EXPECT_FALSE(dropAt(*v, 1, {box.x - 4, box.y + 10})) << "beside the place";
    EXPECT_EQ(v->clearDentatuFlg, 0);
    const int sounds = countSound("SE_MEKURU");
    EXPECT_TRUE(dropAt(*v, 1, {box.x + 4, box.y + 4}));
    EXPECT_EQ(countSound("SE_MEKURU"), sounds + 1);
    EXPECT_EQ(v->clearDentatuFlg, 1);
    EXPECT_TRUE(at(*v, "_clearItemMC").visible());
    rt::Node& six = at(*v, block(6));
    const double x6 = six.x(), y6 = six.y();
    swipeBlock(*v, 6, DOWN);
    EXPECT_DOUBLE_EQ(six.x(), x6);
    EXPECT_DOUBLE_EQ(six.y(), y6);
}

// Ayame's first talk hands over her luggage; every later tap gives her plain talk. Her poses: glad
// and then thoughtful in the closing, glad and surprised in the after-story, where one played alone
// starts.
TEST_F(TokaiTest, TheLuggageTalkComesFirstAndThePosesGoInTurn) {
    auto s = stage("TOKAI", ROW);
    for (const char* talk : {"talk_1_2", "talk_1_1", "talk_1_1"}) {
        s->chengeStep("nazotoki");
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), talk);
    }
    EXPECT_EQ(s->flag("nimotsuGetFlg"), 1);
    s->chengeStep("scenario_2");
    expectPoses(*s, {{"_char1Scenario2MC", 2}, {"_char1Scenario2MC", 1}});
    s->chengeStep("scenario_3");
    expectPoses(*s, {{"_char1Scenario3MC", 2}, {"_char1Scenario3MC", 3}});
    auto after = stage("TOKAI", ROW, true);
    expectPoses(*after, {{"_char1Scenario3MC", 2}, {"_char1Scenario3MC", 3}, {"_char1Scenario3MC", 3}});
}

} // namespace
