#include "pop/ItemPopGlue.h"

#include "GlueDoubles.h"
#include "ItemPopFixture.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "pop/ItemPopRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

TEST(ItemPopGlue, NoStageNoNumber) {
    ItemPopFixture f;
    EXPECT_EQ(f.pop().checkFlg(), 0); // nothing shown yet
    f.pop().popOpen("TOMATO", 1, "open");
    EXPECT_EQ(f.pop().checkFlg(), 0);
}

namespace {

// A double of the glue table: the item view shows it (in this order) after its fields are set.
struct Seed {
    int no;
    int value = 0;     // stage value
    int lock = 0;      // gimicClearFlg
    int dentatu = 0;   // stageDentatuFlg
    int book = 0;      // getBookFlg
    int pinBall = 0;   // pinBallJunbiFlg
    int yoyo = 0;      // yoyoJunbiFlg
    bool shown = true; // false: registered, left for the glue to build
};

struct Glue {
    ItemPopFixture& f;
    GlueDoubles& doubles;
    const char* stage;
    int number; // what checkFlg gave
    GlueView& view(int no) { return doubles.made(stage, no); }
    bool current(int no) { return doubles.built(stage, no) && view(no).visible(); }
};

struct Row {
    const char* stage;
    std::vector<Seed> views;
    int number;                                // given to the stage clip
    std::function<void(Glue&)> also = nullptr; // the row's other effects
    int liveItem = 0;                          // shown as the stage's live clip, its value `liveValue`
    int liveValue = 0;
};

void solvedHub(Glue& g, int hub, int lock) {
    EXPECT_EQ(g.view(hub).gimicClears, 1);
    EXPECT_EQ(g.view(lock).gimicClearFlg, 0);
    EXPECT_TRUE(g.current(hub)); // refocused
    EXPECT_FALSE(g.current(lock));
    EXPECT_EQ(g.f.pop().checkFlg(), g.number); // once per report
    EXPECT_EQ(g.view(hub).gimicClears, 1);
}

const Row ROWS[] = {
    {"YUKATA", {{.no = 3, .value = 1}}, 1},
    {"YUKATA", {{.no = 3, .value = 1}, {.no = 2, .value = 2}}, 2},
    {"YUKATA", {{.no = 2, .value = 0}, {.no = 3, .value = 1}}, 0}, // view 2 there: its value
    {"KINGYO", {{.no = 1, .value = 5}, {.no = 2, .value = 2}}, 2},
    {"HOSHI", {}, 3, nullptr, 7, 3},
    {"SUIKA", {{.no = 4, .value = 1}}, 1},
    {"HIMAWARI",
     {{.no = 1, .value = 150}, {.no = 2, .value = 249}},
     399,
     [](Glue& g) { EXPECT_EQ(g.f.pop().clearDentatuFlg, 0); }},
    {"HIMAWARI",
     {{.no = 1, .value = 150}, {.no = 2, .value = 250}},
     400,
     [](Glue& g) { EXPECT_EQ(g.f.pop().clearDentatuFlg, 1); }},
    {"OMAMAGOTO", {{.no = 2, .value = 4}, {.no = 3, .value = 9}}, 4}, // the view left last
    {"OMAMAGOTO", {{.no = 1, .value = 4}, {.no = 3, .value = 9}, {.no = 2, .value = 5}}, 0},
    {"KAIMONO", {{.no = 1, .value = 1}}, 1},
    {"KAIMONO", {{.no = 2, .value = 3}, {.no = 1, .value = 1}}, 3},
    {"HIMITSU", {{.no = 1}, {.no = 2, .lock = 1}}, 0, [](Glue& g) { solvedHub(g, 1, 2); }},
    {"BIRD",
     {{.no = 1, .lock = 1}, {.no = 2, .shown = false}},
     1,
     [](Glue& g) {
         EXPECT_TRUE(g.doubles.built("BIRD", 2)); // built hidden for it
         EXPECT_FALSE(g.current(2));
         EXPECT_EQ(g.view(2).gimicClears, 1);
         EXPECT_EQ(g.view(1).gimicClearFlg, 0);
         const int opens = g.view(2).opens;
         g.f.pop().popOpen("BIRD", 2, "focus");
         g.f.settle();
         EXPECT_EQ(g.view(2).opens, opens); // no view is told `open` any more
     }},
    {"HOTARU",
     {{.no = 1}, {.no = 4, .value = 1}, {.no = 2, .lock = 1}},
     1,
     [](Glue& g) { solvedHub(g, 1, 2); }},
    {"HANABI",
     {{.no = 1, .value = 1}, {.no = 2, .shown = false}, {.no = 3, .shown = false}},
     1,
     [](Glue& g) {
         EXPECT_TRUE(g.doubles.built("HANABI", 3)); // both dark views built hidden and told
         EXPECT_EQ(g.view(2).lightFlg, 1);
         EXPECT_EQ(g.view(3).lightFlg, 1);
         EXPECT_TRUE(g.current(1));
     }},
    {"MUSHI", {{.no = 2, .dentatu = 1}, {.no = 4, .dentatu = 1}, {.no = 3}}, 2},
    {"FRIEND", {{.no = 1, .dentatu = 1}, {.no = 2, .lock = 1}}, 1, [](Glue& g) { solvedHub(g, 1, 2); }},
    {"TIME",
     {{.no = 1}, {.no = 5, .book = 1}},
     0,
     [](Glue& g) {
         EXPECT_EQ(g.view(1).bookHides, 1);
         EXPECT_EQ(g.view(5).bookFlg, 0);
         g.f.pop().checkFlg();
         EXPECT_EQ(g.view(1).bookHides, 1);
     }},
    {"TARO", {{.no = 1, .value = 2}}, 2},
    {"YOYO",
     {{.no = 1, .pinBall = 1}, {.no = 2, .yoyo = 1, .shown = false}},
     0,
     [](Glue& g) {
         EXPECT_TRUE(g.doubles.built("YOYO", 2));
         EXPECT_EQ(g.view(2).taikis, 1); // the money given: the pinball is made playable
         EXPECT_EQ(g.view(1).pinBallJunbiFlg, 0);
         EXPECT_EQ(g.view(1).yoyoJunbiFlg, 1); // the win handed to the stall
         EXPECT_EQ(g.view(2).yoyoJunbiFlg, 0);
         g.f.pop().checkFlg();
         EXPECT_EQ(g.view(2).taikis, 1);
     }},
    {"SOAP", {{.no = 2, .value = 1}}, 1},
    {"BBQ", {{.no = 1, .lock = 1}}, 1, [](Glue& g) { EXPECT_EQ(g.view(1).gimicClearFlg, 1); }},
    {"KAKIGORI",
     {{.no = 1}, {.no = 4, .value = 1}, {.no = 2, .lock = 1}},
     1,
     [](Glue& g) { solvedHub(g, 1, 2); }},
    {"KAIDAN",
     {{.no = 2}, {.no = 3}, {.no = 4, .lock = 1}},
     0,
     [](Glue& g) {
         EXPECT_EQ(g.view(2).gimicClears, 1);
         solvedHub(g, 3, 4);
     }},
    {"TAKARA",
     {{.no = 1, .dentatu = 1}, {.no = 3}, {.no = 4, .lock = 1}},
     1,
     [](Glue& g) { solvedHub(g, 3, 4); }},
    {"TOMATO", {{.no = 1, .value = 1, .lock = 1, .dentatu = 1}}, 0}, // no rule: 0
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.stage;
}

class StageGlue : public ::testing::TestWithParam<Row> {};

} // namespace

// Every stage's glue, on doubles that stand in for its views: the number the stage clip gets and what
// the glue does to the views. The views are set first, so the first check sees them all.
TEST_P(StageGlue, GivesTheStageItsNumberAndTellsTheViews) {
    const Row& row = GetParam();
    ItemPopFixture f;
    f.h().game().pro->setSelectStageNo(f.h().game()._tables->getStageNoByTag(row.stage));
    GlueDoubles doubles(f);
    for (const Seed& seed : row.views) {
        GlueView& v = doubles.add(row.stage, seed.no);
        v.value = seed.value;
        v.gimicClearFlg = seed.lock;
        v.stageDentatuFlg = seed.dentatu;
        v.bookFlg = seed.book;
        v.pinBallJunbiFlg = seed.pinBall;
        v.yoyoJunbiFlg = seed.yoyo;
    }
    if (row.liveItem > 0) {
        const auto* live = ItemPopRules::liveItem(row.stage, row.liveItem);
        ASSERT_TRUE(live);
        doubles.addLive(live->className).value = row.liveValue;
        f.pop().popOpen(row.stage, row.liveItem, "open");
        f.settle();
    }
    for (const Seed& seed : row.views)
        if (seed.shown) {
            f.pop().popOpen(row.stage, seed.no, "focus");
            f.settle();
        }
    Glue glue{f, doubles, row.stage, f.pop().checkFlg()};
    EXPECT_EQ(glue.number, row.number);
    if (row.also) row.also(glue);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, StageGlue, ::testing::ValuesIn(ROWS),
                         [](const ::testing::TestParamInfo<Row>& param) {
                             return std::string(param.param.stage) + "_" + std::to_string(param.index);
                         });

namespace {

// The item view of one stage with doubles for its views.
struct StageHooks {
    explicit StageHooks(const char* tag) : stage(tag) {
        f.h().game().pro->setSelectStageNo(f.h().game()._tables->getStageNoByTag(tag));
    }
    void focus(int no) {
        f.pop().popOpen(stage, no, "focus");
        f.settle();
    }
    ItemPopFixture f;
    GlueDoubles doubles{f};
    const char* stage;
};

} // namespace

// View 1 learns view 2's preparation when shown, unless the water already runs in it.
TEST(ItemPopGlue, KingyoViewOneTakesViewTwosPreparationWhenShown) {
    struct Case {
        int one, two, after;
    } const cases[] = {{0, 1, 1}, {1, 2, 2}, {2, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.one * 10 + c.two);
        StageHooks s("KINGYO");
        s.doubles.add("KINGYO", 1).kingyoJunbiFlg = c.one;
        s.doubles.add("KINGYO", 2).kingyoJunbiFlg = c.two;
        s.focus(2);
        s.focus(1);
        EXPECT_EQ(s.doubles.made("KINGYO", 1).kingyoJunbiFlg, c.after);
    }
}

// HANABI's request disarms the back button: the item its view gives next leads back nowhere.
TEST(ItemPopGlue, AViewsCloseRequestDisarmsHanabisBack) {
    for (const char* stage : {"HANABI", "KAIDAN"}) {
        SCOPED_TRACE(stage);
        StageHooks s(stage);
        GlueView& view = s.doubles.add(stage, 4);
        s.focus(4);
        view.raiseClose();
        s.f.step();
        s.f.pop().popOpen(stage, 2, "get");
        s.f.settle();
        EXPECT_EQ(s.f.shown("_kakudaiBackBtn"), std::string(stage) != "HANABI");
        EXPECT_EQ(s.f.pop().popCloseFlg, 0);
    }
}

TEST(ItemPopGlue, AViewsCloseRequestClosesTakarasItemView) {
    StageHooks s("TAKARA");
    s.doubles.add("TAKARA", 2);
    s.focus(2);
    s.doubles.made("TAKARA", 2).raiseClose();
    s.f.step();
    EXPECT_EQ(s.f.pop().popCloseFlg, 1);
    EXPECT_EQ(s.doubles.made("TAKARA", 2).closes, 1);
}

// The insect caught goes into the cage, built for it, which is shown as just gained.
TEST(ItemPopGlue, MushiPutsTheCaughtInsectIntoTheCage) {
    StageHooks s("MUSHI");
    GlueView& cage = s.doubles.addLive("MUSHI_KAGO_KAKUDAI_MC");
    GlueView& net = s.doubles.add("MUSHI", 3);
    s.focus(3);
    net.raiseItemOpen(2);
    const auto before = s.f.h().audio().size();
    s.f.step();
    EXPECT_EQ(cage.mushi, 2);
    EXPECT_EQ(net.getItemOpenFlg(), 0);
    EXPECT_EQ(s.f.pop().getItemNo(), 1);
    EXPECT_TRUE(cage.visible());
    const auto lines = s.f.h().audio();
    EXPECT_TRUE(std::any_of(lines.begin() + static_cast<long>(before), lines.end(),
                            [](const std::string& l) { return l.find("SE_ITEM_GET") != std::string::npos; }));
}

// Once per item taken out; before the shop view is built there is nothing to restart.
TEST(ItemPopGlue, KaimonosShopRestartsOncePerItemTakenOut) {
    StageHooks s("KAIMONO");
    GlueView& shop = s.doubles.add("KAIMONO", 2);
    s.f.pop().iniKakudai(2);
    EXPECT_EQ(shop.restarts, 0);
    s.focus(2);
    s.f.pop().iniKakudai(2);
    s.f.pop().iniKakudai(3);
    EXPECT_EQ(shop.restarts, 2);
}

// After a talk the close button comes back on a view without parent, except TAKARA's view 1.
TEST(ItemPopGlue, TheCloseButtonReturnsAfterATalkButNotOnTakarasBox) {
    struct Case {
        const char* stage;
        int no;
        bool closeBack;
    } const cases[] = {{"TAKARA", 1, false}, {"TAKARA", 2, true}, {"KAIDAN", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + std::to_string(c.no));
        StageHooks s(c.stage);
        GlueView& view = s.doubles.add(c.stage, c.no);
        s.focus(c.no);
        view.raiseTalk(1, 1);
        s.f.step();
        s.f.pop().setKaiwaFlg(1); // the game scene plays the talk
        EXPECT_FALSE(s.f.shown("_closeBtn"));
        s.f.step();
        s.f.pop().setKaiwaFlg(0);
        s.f.pop().canTouch();
        EXPECT_EQ(s.f.shown("_closeBtn"), c.closeBack);
    }
}
