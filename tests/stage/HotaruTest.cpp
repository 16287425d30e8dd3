#include "kakudaiItem/HOTARU_KAKUDAI_3_MC.h"

#include "StageDefinitionFixture.h"
#include "lib/MyUtil.h"
#include "mc/ItemHotaruMC.h"

#include <string>
#include <vector>

namespace {

// Natsumi's room (stage 17): the notebook whose page beneath keeps the lock's number, the pencil
// under the desk, and the twenty fireflies of the after-story, placed from the seeded random source.
class HotaruTest : public StageDefinitionsTest {
protected:
    static constexpr int ROW = 17;
    using Notebook = HOTARU_KAKUDAI_3_MC;

    void TearDown() override { MyUtil::setRandomSource(nullptr); }

    std::shared_ptr<Notebook> notebook() {
        auto v = view<Notebook>("HOTARU_KAKUDAI_3_MC");
        h.stage().addChild(swipe);
        v->open();
        return v;
    }
    // Frames as the item view runs them: the clips advance, then the view's loop.
    void run(Notebook& v, int frames) {
        for (int n = 0; n < frames; ++n) {
            h.frames(1);
            v.play_loop();
        }
    }
    // The frames a turning takes, until its lock goes.
    int runUnlocked(Notebook& v) {
        int frames = 0;
        while (v.getAnimFlg() == 1 && frames < 100) {
            run(v, 1);
            ++frames;
        }
        return frames;
    }
    void turnCoverAndPage(Notebook& v) {
        tapOn(at(v, "_hyoshiHitAreaMC"));
        runUnlocked(v);
        tapOn(at(v, "_pageHitAreaMC"));
        runUnlocked(v);
    }
    // Item `no` let go over the page beneath.
    bool rub(Notebook& v, int no) {
        const rt::Rect page = at(v, "_passHitAreaMC").boundsIn(nullptr);
        swipe->itemSet("HOTARU", no, 1);
        swipe->setPosition({page.x + page.width / 2, page.y + page.height / 2});
        return v.hitTestSwipeItem(*swipe);
    }
    int stops() const {
        int n = 0;
        for (const std::string& line : h.audio())
            n += line.find(" stop ") != std::string::npos;
        return n;
    }
    static rt::Clip& clipOf(rt::Node& v, const std::string& name) {
        return dynamic_cast<rt::Clip&>(at(v, name));
    }

    // The stage made and started as the game scene starts it, the fireflies in its tree.
    std::shared_ptr<StageDriver> started(bool after) {
        h.frames(2);
        h.game().pro->setSelectStageNo(ROW);
        auto s = std::dynamic_pointer_cast<StageDriver>(
            h.game().registry().createBuilt("STAGE_HOTARU", h.game().library(), h.game().registryContext()));
        h.stage().addChild(s);
        s->_start(after);
        s->chengeStep(after ? "scenario_3" : "nazotoki");
        return s;
    }
    static std::vector<ItemHotaruMC*> fireflies(StageDriver& s) {
        std::vector<ItemHotaruMC*> found;
        for (const auto& child : s.rt::Node::children())
            if (auto* hotaru = dynamic_cast<ItemHotaruMC*>(child.get())) found.push_back(hotaru);
        return found;
    }
};

// The page's area shows once the cover has turned, the rubbing page's once the page has; each turn
// holds the input lock to its last frame.
TEST_F(HotaruTest, EachTurnOpensTheNextAreaOnlyWhenItEnds) {
    auto v = notebook();
    EXPECT_TRUE(at(*v, "_hyoshiHitAreaMC").visible());
    EXPECT_FALSE(at(*v, "_pageHitAreaMC").visible());
    EXPECT_FALSE(at(*v, "_passHitAreaMC").visible());
    struct Case {
        const char* area;
        const char* anim;
        int step;
        const char* opens;
        int rests;
    } const cases[] = {
        {"_hyoshiHitAreaMC", "_hyoshiAnimMC", Notebook::STEP_HYOSHI_ANIM, "_pageHitAreaMC",
         Notebook::STEP_TAIKI},
        {"_pageHitAreaMC", "_pageAnimMC", Notebook::STEP_PAGE_ANIM, "_passHitAreaMC",
         Notebook::STEP_PASS_TAIKI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        const int sounds = countSound("SE_KAMI_MEKURU");
        tapOn(at(*v, c.area));
        EXPECT_EQ(countSound("SE_KAMI_MEKURU"), sounds + 1);
        EXPECT_FALSE(at(*v, c.area).visible());
        EXPECT_EQ(v->getStep(), c.step);
        EXPECT_EQ(v->getAnimFlg(), 1);
        auto& anim = clipOf(*v, c.anim);
        while (anim.currentFrame() < anim.totalFrames()) {
            EXPECT_FALSE(at(*v, c.opens).visible()) << "frame " << anim.currentFrame();
            run(*v, 1);
        }
        EXPECT_TRUE(at(*v, c.opens).visible());
        EXPECT_EQ(v->getAnimFlg(), 0);
        EXPECT_EQ(v->getStep(), c.rests);
    }
}

// What a drop on the page beneath does in each state of the notebook.
TEST_F(HotaruTest, OnlyThePencilInItsHolderRubsAndOnlyOnTheOpenPage) {
    struct Case {
        const char* name;
        bool open; // cover and page turned
        int item;
        bool used;
        const char* remark;
    } const cases[] = {
        {"the short pencil on the closed book", false, 2, false, "boku_talk_2_1"},
        {"the pencil in its holder on the closed book", false, 3, false, ""},
        {"the holder alone on the open page", true, 1, false, ""},
        {"the short pencil on the open page", true, 2, false, "boku_talk_2_1"},
        {"the pencil in its holder on the open page", true, 3, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = notebook();
        if (c.open) turnCoverAndPage(*v);
        EXPECT_EQ(rub(*v, c.item), c.used);
        EXPECT_EQ(v->getChangeStepBokuTag(), c.remark);
        EXPECT_EQ(v->getStep(), c.used   ? Notebook::STEP_PASS_ANIM
                                : c.open ? Notebook::STEP_PASS_TAIKI
                                         : Notebook::STEP_TAIKI);
        h.stage().removeChild(*v);
    }
}

// The rubbing sounds until its last frame; the writing stays through a new entry, which closes the
// notebook again; the holder once taken stays gone.
TEST_F(HotaruTest, TheRubbedWritingStaysAndTheNotebookClosesAtEachEntry) {
    auto v = notebook();
    tapOn(at(*v, "_holderMC"));
    EXPECT_EQ(v->getItemGetFlg(), 1);
    EXPECT_FALSE(at(*v, "_holderMC").visible());
    turnCoverAndPage(*v);
    ASSERT_TRUE(rub(*v, 3));
    EXPECT_EQ(countSound("SE_NURI"), 1);
    const int stopsBefore = stops();
    auto& pass = clipOf(*v, "_passAnimMC");
    while (pass.currentFrame() < pass.totalFrames() - 1)
        run(*v, 1);
    EXPECT_EQ(stops(), stopsBefore);
    EXPECT_EQ(v->getPassGetFlg(), 0);
    run(*v, 1);
    EXPECT_EQ(stops(), stopsBefore + 1);
    EXPECT_EQ(v->getPassGetFlg(), 1);
    EXPECT_EQ(v->getStep(), Notebook::STEP_END);
    EXPECT_EQ(v->getAnimFlg(), 0);
    v->open();
    EXPECT_EQ(clipOf(*v, "_hyoshiAnimMC").currentFrame(), 1);
    EXPECT_EQ(clipOf(*v, "_pageAnimMC").currentFrame(), 1);
    EXPECT_EQ(pass.currentFrame(), pass.totalFrames());
    EXPECT_TRUE(at(*v, "_hyoshiHitAreaMC").visible());
    EXPECT_FALSE(at(*v, "_passHitAreaMC").visible());
    EXPECT_FALSE(at(*v, "_holderMC").visible());
    turnCoverAndPage(*v);
    EXPECT_EQ(v->getStep(), Notebook::STEP_PASS_TAIKI);
    EXPECT_EQ(pass.currentFrame(), pass.totalFrames());
}

// Each firefly is made (its own draw of size and brightness) and then placed at x and y drawn from
// 1..640 and 1..1120 in that order, so a source seeded alike gives the same places again.
TEST_F(HotaruTest, TheFirefliesArePlacedFromTheSeededSource) {
    MyUtil::seedRandom(2026);
    auto s = started(false);
    MyUtil::seedRandom(2026);
    std::vector<rt::Point> expected;
    for (int n = 0; n < 20; ++n) {
        MyUtil::xGetRandom(1, ItemHotaruMC::ALPHA_MAX);
        const int x = MyUtil::xGetRandom(1, 640);
        expected.push_back({static_cast<double>(x), static_cast<double>(MyUtil::xGetRandom(1, 1120))});
    }
    const auto flies = fireflies(*s);
    ASSERT_EQ(flies.size(), 20u);
    for (std::size_t n = 0; n < flies.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_DOUBLE_EQ(flies[n]->x(), expected[n].x);
        EXPECT_DOUBLE_EQ(flies[n]->y(), expected[n].y);
    }
}

TEST_F(HotaruTest, TheFirefliesStartPointsReachBothEndsOfTheirRange) {
    struct Case {
        double r;
        rt::Point at;
    } const cases[] = {{0.0, {1, 1}}, {0.999999, {640, 1120}}, {0.5, {321, 561}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        MyUtil::setRandomSource([r = c.r] { return r; });
        auto s = started(false);
        for (const ItemHotaruMC* hotaru : fireflies(*s)) {
            EXPECT_DOUBLE_EQ(hotaru->x(), c.at.x);
            EXPECT_DOUBLE_EQ(hotaru->y(), c.at.y);
        }
        s->_remove();
        h.stage().removeChild(*s);
    }
}

// Invisible until the light goes out; then all glow up together by 0.02 a frame, pulsing and
// drifting from the first frame, and stand at exactly 1 once the first one does.
TEST_F(HotaruTest, TheFirefliesWaitInvisibleThenGlowUpTogether) {
    auto s = started(true);
    for (int frame = 0; frame < 30; ++frame)
        s->play_loop();
    for (const ItemHotaruMC* hotaru : fireflies(*s))
        EXPECT_EQ(hotaru->alpha(), 0);
    EXPECT_FALSE(at(*s, "_fadeMC").visible());
    s->stageChange();
    EXPECT_EQ(countSound("SE_SWITCH"), 1);
    EXPECT_TRUE(at(*s, "_fadeMC").visible());
    EXPECT_EQ(dynamic_cast<rt::Clip&>(at(*s, "_char1Scenario3MC")).currentFrame(), 2);
    for (int frame = 1; frame <= 50; ++frame) {
        s->play_loop();
        for (const ItemHotaruMC* hotaru : fireflies(*s))
            ASSERT_DOUBLE_EQ(hotaru->alpha(), frame / 50.0) << "frame " << frame;
    }
    for (ItemHotaruMC* hotaru : fireflies(*s))
        EXPECT_NE(hotaru->getStep(), ItemHotaruMC::STEP_END);
    s->_remove();
    EXPECT_TRUE(fireflies(*s).empty());
}

// The pencil under the desk, taken in view 4, leaves the stage's floor; its value comes every frame.
TEST_F(HotaruTest, ThePencilTakenUnderTheDeskLeavesTheStage) {
    auto s = stage("HOTARU", ROW);
    auto v = view("HOTARU_KAKUDAI_4_MC");
    EXPECT_EQ(v->stageValue(), 0);
    tapOn(at(*v, "_itemHitAreaMC"));
    EXPECT_EQ(v->getItemGetFlg(), 2);
    EXPECT_EQ(v->stageValue(), 1);
    EXPECT_FALSE(at(*v, "_pencilMC").visible());
    EXPECT_TRUE(at(*s, "_subItem1MC").visible());
    s->changeBehavior(v->stageValue());
    EXPECT_FALSE(at(*s, "_subItem1MC").visible());
}

} // namespace
