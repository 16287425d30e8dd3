#include "StageDefinitionFixture.h"
#include "kakudaiItem/KakudaiKingyoJunbi.h"
#include "kakudaiItem/KakudaiStageValue.h"

namespace {

// HOSHI (row 6) and KINGYO (row 8): their stage clips, zoom views and HOSHI's live bottle.
class StarSandAndGoldfishTest : public StageDefinitionsTest {
protected:
    // The dragged item `no` of `tag` with its position (its centre) at `p`.
    void holding(const char* tag, int no, rt::Point p) {
        if (!swipe->parent()) h.stage().addChild(swipe);
        swipe->setVisible(true);
        swipe->itemSet(tag, no, 1);
        swipe->setPosition(p);
    }
    void holdingOver(const char* tag, int no, const rt::Node& target) {
        const rt::Rect box = target.boundsIn(nullptr);
        holding(tag, no, {box.x + box.width / 2, box.y + box.height / 2});
    }
    static int frameOf(rt::Node& clip, const char* name) {
        return dynamic_cast<rt::Clip&>(at(clip, name)).currentFrame();
    }
};

// The shovel is tested by its point in the sand area, not by its box: the box overlapping the area
// with the point just beside it digs nothing.
TEST_F(StarSandAndGoldfishTest, HoshiShovelInTheSandGivesTheSandAndIsUsedUp) {
    auto s = stage("HOSHI", 6);
    const rt::Rect sand = at(*s, "_kakudai1HitAreaMC").boundsIn(nullptr);
    struct Case {
        const char* name;
        rt::Point at;
        bool dug;
    } const cases[] = {
        {"just beside the sand, its box over it", {sand.x - 4, sand.y + sand.height / 2}, false},
        {"in the sand", {sand.x + 10, sand.y + sand.height / 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holding("HOSHI", 1, c.at);
        EXPECT_EQ(s->hitTestMC(*swipe), c.dug);
        EXPECT_EQ(s->getUseItemFlg(), c.dug ? 1 : 0);
        EXPECT_EQ(s->getItemFlg(), c.dug ? 2 : 0);
    }
}

TEST_F(StarSandAndGoldfishTest, HoshiClosedBottleGivenToMinamiStartsHerEventTalk) {
    auto s = stage("HOSHI", 6);
    holdingOver("HOSHI", 6, at(*s, "_char1HitAreaMC"));
    EXPECT_TRUE(s->hitTestMC(*swipe));
    EXPECT_EQ(s->getUseItemFlg(), 1);
    EXPECT_EQ(takeTalk(*s), "talk_1_2");
    s->chengeStep("nazotoki");        // the talk over
    tapOn(at(*s, "_char1HitAreaMC")); // her regular talk stays the first
    s->play_loop();
    EXPECT_EQ(takeTalk(*s), "talk_1_1");
}

// The remark comes only while the bottle holds one to three of its four things.
TEST_F(StarSandAndGoldfishTest, HoshiOpenBottleShownToMinamiHalfFullGetsTheRemark) {
    auto s = stage("HOSHI", 6);
    for (int count = 0; count <= 4; ++count) {
        SCOPED_TRACE(count);
        s->changeBehavior(count);
        holdingOver("HOSHI", 7, at(*s, "_char1HitAreaMC"));
        EXPECT_FALSE(s->hitTestMC(*swipe));
        EXPECT_EQ(takeRemark(*s), count >= 1 && count <= 3 ? "boku_talk_8_1" : "");
        EXPECT_EQ(s->getUseItemFlg(), 0);
    }
}

TEST_F(StarSandAndGoldfishTest, HoshiBeachGivesEachThingAfterItsDigsAndTheSandForTheShovel) {
    auto v = view("HOSHI_KAKUDAI_1_MC");
    struct Thing {
        const char* clip;
        int digs;
        int item;
    } const things[] = {{"_kaigara1MC", 4, 3}, {"_kaigara2MC", 5, 4}, {"_kaigara3MC", 5, 5}};
    for (const Thing& t : things) {
        SCOPED_TRACE(t.clip);
        const int sandBefore = countSound("SE_SUNA");
        for (int dig = 1; dig <= t.digs + 2; ++dig) { // two more than it takes: ignored
            tapOn(at(*v, t.clip));
            EXPECT_EQ(frameOf(*v, t.clip), std::min(dig, t.digs) + 1);
            EXPECT_EQ(v->getItemGetFlg(), dig == t.digs ? t.item : 0);
            v->setItemGetFlg(0);
        }
        EXPECT_EQ(countSound("SE_SUNA") - sandBefore, t.digs);
    }
    holding("HOSHI", 2, {320, 550}); // not the shovel
    EXPECT_FALSE(v->hitTestSwipeItem(*swipe));
    holding("HOSHI", 1, {v->boundsIn(nullptr).x + 20, 550}); // anywhere on the view
    EXPECT_TRUE(v->hitTestSwipeItem(*swipe));
    EXPECT_EQ(v->getItemGetFlg(), 2);
    EXPECT_EQ(v->field("getSunaFlg"), 1);
}

TEST_F(StarSandAndGoldfishTest, HoshiHutGivesTheShovelOnce) {
    auto v = view("HOSHI_KAKUDAI_2_MC");
    for (int tap = 0; tap < 2; ++tap) {
        tapOn(at(*v, "_itemHitAreaMC"));
        EXPECT_EQ(v->currentFrame(), 2);
        EXPECT_EQ(v->getItemGetFlg(), tap == 0 ? 1 : 0);
        v->setItemGetFlg(0);
    }
}

// The bottle takes its four things in any order: the first three through the removal request, the
// fourth fills it. A drop beside the opening, or a wrong item, changes nothing.
TEST_F(StarSandAndGoldfishTest, HoshiBottleFillsWithItsFourThingsInAnyOrder) {
    auto bottle = view<KakudaiBaseMC>("HOSHI_BIN_KAKUDAI_MC");
    auto& count = dynamic_cast<KakudaiStageValue&>(*bottle);
    rt::Node& opening = at(*bottle, "_hitAreaMC");
    holding("HOSHI", 3, {opening.boundsIn(nullptr).x - 200, 550});
    EXPECT_FALSE(bottle->hitTestSwipeItem(*swipe));
    holdingOver("HOSHI", 1, opening);
    EXPECT_FALSE(bottle->hitTestSwipeItem(*swipe));
    EXPECT_EQ(count.stageValue(), 0);
    EXPECT_EQ(bottle->getItemRemoveFlg(), 0);
    struct Put {
        int item;
        const char* inside;
    } const order[] = {{4, "_kaigara2MC"}, {2, "_sunaMC"}, {5, "_kaigara3MC"}, {3, "_kaigara1MC"}};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        SCOPED_TRACE(order[i].item);
        const bool last = i + 1 == std::size(order);
        holdingOver("HOSHI", order[i].item, opening);
        EXPECT_EQ(bottle->hitTestSwipeItem(*swipe), last);
        EXPECT_EQ(count.stageValue(), static_cast<int>(i) + 1);
        EXPECT_EQ(bottle->getItemRemoveFlg(), order[i].item);
        EXPECT_TRUE(at(*bottle, order[i].inside).visible());
        EXPECT_EQ(bottle->currentFrame(), last ? 2 : 1);
        bottle->setItemRemoveFlg(0);
    }
}

TEST_F(StarSandAndGoldfishTest, KingyoTubIsLockedUntilTheMotherHasLeft) {
    auto s = stage("KINGYO", 8);
    const int taps = countSound("SE_TAP");
    tapOn(at(*s, "_kakudai1HitAreaMC"));
    EXPECT_EQ(s->getKakudaiFlg(), 0);
    EXPECT_EQ(takeRemark(*s), "boku_talk_1_1");
    EXPECT_EQ(countSound("SE_TAP") - taps, 1);
    s->chengeStep("nazotoki");
    s->kyakuExit(); // ordered by her talk
    for (int frame = 0; frame < 30 && s->getKyakuExitFlg() == 1; ++frame)
        s->play_loop();
    EXPECT_EQ(s->getKyakuExitFlg(), 2);
    EXPECT_FALSE(at(*s, "_char2TalkMC").visible());
    EXPECT_FALSE(at(*s, "_char2HitAreaMC").visible());
    s->reetKyakuExitFlg();
    tapOn(at(*s, "_kakudai1HitAreaMC"));
    EXPECT_EQ(s->getKakudaiFlg(), 1);
    EXPECT_EQ(takeRemark(*s), "");
}

TEST_F(StarSandAndGoldfishTest, KingyoSakuraNeverRepeatsHerOpeningTalkAndTheFanCoolsHerMother) {
    auto s = stage("KINGYO", 8);
    for (const char* talk : {"talk_1_2", "talk_1_3", "talk_1_3"}) {
        s->chengeStep("nazotoki");
        tapOn(at(*s, "_char1HitAreaMC"));
        s->play_loop();
        EXPECT_EQ(takeTalk(*s), talk);
    }
    EXPECT_EQ(s->flag("kingyoGet"), 1);
    holdingOver("KINGYO", 1, at(*s, "_char2HitAreaMC")); // not the fan
    EXPECT_FALSE(s->hitTestMC(*swipe));
    holdingOver("KINGYO", 3, at(*s, "_char2HitAreaMC"));
    EXPECT_TRUE(s->hitTestMC(*swipe));
    EXPECT_EQ(s->getUseItemFlg(), 1);
    EXPECT_EQ(std::exchange(s->changeStep2Tag, ""), "talk_2_2");
    EXPECT_EQ(frameOf(*s, "_char2TalkMC"), 2);
    EXPECT_FALSE(at(*s, "_subItem1MC").visible());
    s->changeBehavior(1);
    EXPECT_TRUE(at(*s, "_subItem1MC").visible());
}

// The tub follows the tap's readiness as the item view hands it over before each showing.
TEST_F(StarSandAndGoldfishTest, KingyoTubTakesTheGoldfishOnlyOnceWaterHasRunThroughTheHose) {
    auto tap = view("KINGYO_KAKUDAI_2_MC");
    auto tub = view("KINGYO_KAKUDAI_1_MC");
    auto& tapReady = dynamic_cast<KakudaiKingyoJunbi&>(*tap);
    auto& tubReady = dynamic_cast<KakudaiKingyoJunbi&>(*tub);
    const auto showTap = [&] { // one view shows at a time, as in the item view
        tub->setVisible(false);
        tap->setVisible(true);
        tap->open();
    };
    const auto showTub = [&] {
        tap->setVisible(false);
        tub->setVisible(true);
        if (tubReady.getKingyoJunbiFlg() != 2) tubReady.setKingyoJunbiFlg(tapReady.getKingyoJunbiFlg());
        tub->open();
    };
    const auto goldfishTaken = [&] {
        holdingOver("KINGYO", 1, at(*tub, "_itemHitAreaMC"));
        return tub->hitTestSwipeItem(*swipe);
    };
    showTub(); // before the hose: empty, and asking for water
    EXPECT_EQ(tub->currentFrame(), 1);
    EXPECT_EQ(tub->getChangeStepBokuTag(), "boku_talk_1_2");
    EXPECT_FALSE(goldfishTaken());

    showTap();
    holdingOver("KINGYO", 2, at(*tap, "_itemHitAreaMC"));
    EXPECT_TRUE(tap->hitTestSwipeItem(*swipe));
    EXPECT_EQ(tap->currentFrame(), 3);
    EXPECT_EQ(tap->stageValue(), 1);
    showTub(); // the hose laid in, no water yet
    EXPECT_EQ(tub->currentFrame(), 2);
    EXPECT_FALSE(goldfishTaken());

    showTap();
    tapOn(*tap); // water through the hose
    EXPECT_EQ(tap->currentFrame(), 4);
    tapOn(*tap); // and off again: the tub stays ready
    EXPECT_EQ(tap->currentFrame(), 3);
    EXPECT_EQ(tapReady.getKingyoJunbiFlg(), 2);
    showTub();
    EXPECT_EQ(tub->currentFrame(), 3);
    EXPECT_TRUE(goldfishTaken());
    EXPECT_EQ(tub->currentFrame(), 4);
    EXPECT_EQ(tub->clearDentatuFlg, 1);
}

TEST_F(StarSandAndGoldfishTest, KingyoHoseFittedWhileTheWaterRunsReadiesTheTubAtOnce) {
    auto tap = view("KINGYO_KAKUDAI_2_MC");
    tapOn(*tap);
    EXPECT_EQ(tap->currentFrame(), 2);
    holdingOver("KINGYO", 2, at(*tap, "_itemHitAreaMC"));
    EXPECT_TRUE(tap->hitTestSwipeItem(*swipe));
    EXPECT_EQ(tap->currentFrame(), 4);
    EXPECT_EQ(dynamic_cast<KakudaiKingyoJunbi&>(*tap).getKingyoJunbiFlg(), 2);
    const std::size_t before = h.audio().size();
    tap->close(); // the running water stops sounding; the next entry shows the tap off
    bool stopped = false;
    for (std::size_t i = before; i < h.audio().size(); ++i)
        stopped = stopped || h.audio()[i].find("stop") != std::string::npos;
    EXPECT_TRUE(stopped);
    tap->open();
    EXPECT_EQ(tap->currentFrame(), 3);
}

} // namespace
