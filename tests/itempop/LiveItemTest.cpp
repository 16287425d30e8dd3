#include "GlueDoubles.h"
#include "ItemPopFixture.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "pop/ItemPopRules.h"
#include "runtime/Clip.h"
#include "runtime/TextField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// The item view of one stage showing one of its items, which is a live clip.
struct Live {
    Live(const char* tag, int item, const char* mode = "open") : stage(tag), no(item) {
        f.h().game().pro->setSelectStageNo(f.h().game()._tables->getStageNoByTag(tag));
        f.pop().popOpen(stage, item, mode);
        f.settle();
    }
    rt::Clip& clip() {
        const std::string name = ItemPopRules::liveItem(stage, no)->className;
        return dynamic_cast<rt::Clip&>(f.h().at("_itemPop/_dialogMC/_itemAnimMC/_itemMC/" + name));
    }
    rt::Node& child(const char* name) { return *clip().childByName(name); }
    void tapItem() { f.press("_itemHitAreaMC"); }
    int started(const std::string& sound) {
        const auto lines = f.h().audio();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find("start") != std::string::npos && l.find(sound) != std::string::npos;
        }));
    }
    bool drop(int item, rt::Point at) { return f.pop().hitTestMC(f.dragged(stage, item, at)); }

    ItemPopFixture f;
    const char* stage;
    int no;
};

} // namespace

// Four things in any order: the first three leave the bar and raise the count the stage gets, the
// fourth fills the bottle, names it and solves the stage.
TEST(LiveItem, TheBottleTakesItsFourThingsInAnyOrder) {
    const std::vector<std::vector<int>> orders = {{2, 3, 4, 5}, {5, 4, 3, 2}, {3, 5, 2, 4}};
    const char* inside[] = {"", "", "_sunaMC", "_kaigara1MC", "_kaigara2MC", "_kaigara3MC"};
    for (const auto& order : orders) {
        SCOPED_TRACE(order[0] * 1000 + order[1] * 100 + order[2] * 10 + order[3]);
        Live l("HOSHI", 7);
        const rt::Point opening = l.f.centreOf(l.child("_hitAreaMC"));
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(l.drop(order[i], opening));
            EXPECT_EQ(std::exchange(l.f.pop().itemRemoveFlg, 0), order[i]); // out of the bar
            EXPECT_TRUE(l.child(inside[order[i]]).visible());
            EXPECT_EQ(l.f.pop().checkFlg(), i + 1);
            EXPECT_EQ(l.f.pop().clearDentatuFlg, 0);
        }
        EXPECT_TRUE(l.drop(order[3], opening));
        EXPECT_EQ(l.clip().currentFrame(), 2);
        EXPECT_EQ(l.f.pop().clearDentatuFlg, 1);
        EXPECT_EQ(l.f.pop().checkFlg(), 4);
        EXPECT_EQ(
            dynamic_cast<rt::TextField&>(l.f.h().at("_itemPop/_dialogMC/_itemNameMC/_itemNameTxt")).text(),
            "星の砂");
    }
}

TEST(LiveItem, AWrongThingOrADropBesideTheOpeningGoesBack) {
    Live l("HOSHI", 7);
    const rt::Point opening = l.f.centreOf(l.child("_hitAreaMC"));
    EXPECT_FALSE(l.drop(6, opening));
    EXPECT_FALSE(l.drop(2, {opening.x, opening.y + 200}));
    EXPECT_EQ(l.f.pop().itemRemoveFlg, 0);
    EXPECT_FALSE(l.child("_sunaMC").visible());
    EXPECT_EQ(l.f.pop().checkFlg(), 0);
}

// Each insect a zoom view catches shows in the cage, moving from then on, in the order caught.
TEST(LiveItem, TheCageShowsTheInsectsCaught) {
    Live l("MUSHI", 1);
    GlueDoubles doubles(l.f);
    GlueView& net = doubles.add("MUSHI", 3);
    const std::string insects[] = {"_mushi1MC", "_mushi2MC", "_mushi3MC"};
    for (const auto& name : insects)
        EXPECT_FALSE(l.child(name.c_str()).visible());
    for (int no : {2, 1, 3}) {
        l.f.pop().popOpen("MUSHI", 3, "focus");
        l.f.settle();
        net.raiseItemOpen(no);
        l.f.step(); // the cage comes back with it
        auto& mushi = dynamic_cast<rt::Clip&>(l.child(insects[no - 1].c_str()));
        EXPECT_TRUE(mushi.visible());
        const int frame = mushi.currentFrame();
        l.f.step(2);
        EXPECT_NE(mushi.currentFrame(), frame);
    }
}

TEST(LiveItem, TheRamuneOpensAndIsEmptyAfterThreeGulps) {
    Live l("TARO", 3);
    auto frame = [&] { return l.clip().currentFrame(); };
    // Steps until the ramune's frame or its replacement changes; the steps taken.
    auto stepsUntil = [&](auto done) {
        int n = 0;
        for (; n < 60 && !done(); ++n)
            l.f.step();
        return n;
    };
    l.tapItem();
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(l.started("SE_TANSAN"), 1);
    EXPECT_TRUE(l.child("_bdamaAnimMC").visible());
    l.tapItem(); // during the marble's drop: lost
    EXPECT_EQ(l.f.pop().changeStepBokuTag, "");
    EXPECT_EQ(stepsUntil([&] { return frame() == 3; }) + 2, 28); // with the lost tap's two steps
    EXPECT_FALSE(l.child("_bdamaAnimMC").visible());
    EXPECT_EQ(l.f.pop().changeStepBokuTag, "boku_talk_1_2");
    for (int gulp = 4; gulp <= 5; ++gulp) {
        l.tapItem();
        EXPECT_EQ(frame(), gulp);
        l.tapItem(); // within the pause: lost
        EXPECT_EQ(frame(), gulp);
        l.f.step(2);
    }
    l.tapItem();
    EXPECT_EQ(l.started("SE_GOKU"), 3);
    EXPECT_EQ(l.f.pop().itemUwagakiFlg, 0);
    EXPECT_EQ(stepsUntil([&] { return l.f.pop().itemUwagakiFlg != 0; }), 4);
    EXPECT_EQ(l.f.pop().itemUwagakiFlg, 3);
    EXPECT_EQ(l.f.pop().itemUwagakiNo, 4);
}

// The wrapper tears, every later tap bites; the tap that reaches the bare stick solves the stage.
TEST(LiveItem, TheIceIsEatenInItsFramesLessOneTaps) {
    Live l("DAGASHI", 8);
    const int frames = l.clip().totalFrames();
    for (int tap = 1; tap < frames; ++tap) {
        EXPECT_EQ(l.f.pop().clearDentatuFlg, 0);
        l.tapItem();
        EXPECT_EQ(l.clip().currentFrame(), tap + 1);
    }
    EXPECT_EQ(l.f.pop().clearDentatuFlg, 1);
    EXPECT_EQ(l.started("SE_YABURU"), 1);
    EXPECT_EQ(l.started("SE_KAJIRU"), frames - 2);
    l.tapItem(); // eaten: nothing more
    EXPECT_EQ(l.clip().currentFrame(), frames);
    EXPECT_EQ(l.started("SE_KAJIRU"), frames - 2);
}

TEST(LiveItem, TheNewspaperUnfoldsAndFoldsAtEveryTap) {
    Live l("SUMO", 1, "get");
    ASSERT_TRUE(l.f.shown("_itemGetMC"));
    for (int tap = 1; tap <= 4; ++tap) {
        l.tapItem();
        const bool open = tap % 2 == 1;
        EXPECT_EQ(l.clip().currentFrame(), open ? 2 : 1);
        EXPECT_DOUBLE_EQ(l.clip().scaleX(), open ? 1.43 : 1);
        EXPECT_DOUBLE_EQ(l.clip().scaleY(), open ? 1.43 : 1);
        EXPECT_FALSE(l.f.shown("_itemGetMC"));
    }
    EXPECT_EQ(l.started("SE_MEKURU"), 4);
}
