#include "kakudaiItem/KAIDAN_KAKUDAI_2_MC.h"
#include "kakudaiItem/KakudaiComboLock.h"
#include "kakudaiItem/KakudaiHubView.h"
#include "kakudaiItem/KakudaiLock.h"

#include "ItemPopFixture.h"
#include "LockCases.h"
#include "Tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

// A stage's zoom views in the item view, the game scene's part played by the test: it opens the
// view a tap asks for and runs the per-stage check every frame.
class StageViews {
public:
    StageViews(const char* stage, int stageNo) : tag(stage), f(stageNo) {}
    void focus(int no) {
        f.pop().popOpen(tag, no, "focus");
        f.settle();
    }
    rt::Node& view(int no) {
        return f.h().at("_itemPop/_dialogMC/" + tag + "_KAKUDAI_" + std::to_string(no) + "_MC");
    }
    rt::Node& child(int no, const std::string& name) { return *view(no).childByName(name); }
    void tap(rt::Node& node) { f.tapAt(f.centreOf(node)); }
    // A tap on an area of the shown view and the view it asks for shown, as the game scene does.
    void follow(int from, const std::string& area, int to) {
        tap(child(from, area));
        ASSERT_EQ(f.pop().kakudaideOpenFlg, to);
        f.pop().kakudaideOpenFlg = 0;
        focus(to);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            f.step();
            f.pop().checkFlg();
        }
    }
    // The lock's touches; frame 0 is the frame of the last one.
    void solve(int no, const LockCase& c) {
        for (const LockPress& p : c.right)
            for (int n = 0; n < p.times; ++n) {
                while (dynamic_cast<KakudaiComboLock&>(view(no)).step() == KakudaiComboLock::STEP_TURN)
                    frames(1);
                tap(child(no, p.child));
            }
    }
    int started(const std::string& sound) {
        const auto lines = f.h().audio();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find("start") != std::string::npos && l.find(sound) != std::string::npos;
        }));
    }

    std::string tag;
    ItemPopFixture f;
};

const LockCase* lockOf(const char* stage) {
    for (const LockCase& c : lockCases())
        if (std::string(c.stage) == stage) return &c;
    return nullptr;
}

struct HubCase {
    const char* stage;
    int stageNo;
    int hub;
    int parent;       // the view the hub is reached from; 0 = the stage
    const char* area; // leads to the lock
    int lock;
    const char* prize;
    int item;
    bool clear;
    int wait; // frames from the hand-over to the opening
    const char* sound;
};

const HubCase HUBS[] = {
    {"FRIEND", 39, 1, 0, "_kagiHitAreaMC", 2, "_presentMC", 7, true, 9, "SE_KAMIBAKO_OPEN"},
    {"HOTARU", 17, 1, 0, "_kagiHitAreaMC", 2, "_lightMC", 4, true, 9, "SE_TOBIRA_OPEN"},
    {"TAKARA", 40, 3, 0, "_kagiHitAreaMC", 4, "_presentMC", 4, true, 19, "SE_KINZOKU"},
    {"HIMITSU", 5, 1, 0, "_dialHitAreaMC", 2, "_memoMC", 1, true, 9, "SE_KAMIBAKO_OPEN"},
    {"KAKIGORI", 35, 1, 0, "_dialHitAreaMC", 2, "_iceMC", 1, false, 9, "SE_TOBIRA_OPEN"},
    {"KAIDAN", 37, 3, 2, "_kagiHitAreaMC", 4, "_hanaoMC", 1, false, 9, "SE_KI_OPEN"},
};

class Hub : public ::testing::TestWithParam<HubCase> {
protected:
    const HubCase& c = GetParam();
    StageViews s{c.stage, c.stageNo};
    void SetUp() override {
        const std::string lock = std::string(c.stage) + "_KAKUDAI_" + std::to_string(c.lock) + "_MC";
        if (!s.f.h().game().registry().has(lock)) s.f.addView(c.stage, c.lock, c.hub); // a lock not built yet
        if (c.parent) s.focus(c.parent);
        s.focus(c.hub);
        s.follow(c.hub, c.area, c.lock);
    }
    // The lock solved; the frame of the hand-over is the frame just stepped.
    void solveLock() {
        if (const LockCase* lock = lockOf(c.stage)) {
            s.solve(c.lock, *lock);
            s.frames(lock->resultAt);
        } else { // a stand-in, or a lock played by swipes: its solved flag raised as it raises it
            dynamic_cast<KakudaiLock&>(s.view(c.lock)).setGimicClearFlg(1);
            s.frames(1);
        }
    }
    KakudaiHubView& hub() { return dynamic_cast<KakudaiHubView&>(s.view(c.hub)); }
};

} // namespace

TEST_P(Hub, TheSolvedLockHandsOverAndTheHubOpensAfterItsWaitWithTheInputLocked) {
    solveLock();
    EXPECT_TRUE(hub().visible()); // the hand-over: the hub shown, its areas gone
    EXPECT_FALSE(s.view(c.lock).visible());
    EXPECT_FALSE(s.child(c.hub, c.area).visible());
    EXPECT_EQ(hub().gimicClearFlg, 1);
    for (int k = 1; k < c.wait; ++k) {
        s.frames(1);
        SCOPED_TRACE("frame " + std::to_string(k));
        EXPECT_EQ(s.f.pop().getAnimFlg(), 1);
        EXPECT_EQ(s.started(c.sound), 0);
        EXPECT_FALSE(s.child(c.hub, c.prize).visible());
    }
    s.frames(1);
    EXPECT_EQ(s.started(c.sound), 1);
    EXPECT_EQ(s.f.pop().getAnimFlg(), 0);
    ASSERT_TRUE(s.child(c.hub, c.prize).visible());
    s.tap(s.child(c.hub, c.prize));
    EXPECT_EQ(s.f.pop().itemGetFlg, c.item);
    EXPECT_EQ(s.f.pop().clearDentatuFlg, c.clear ? 1 : 0); // the item and the clear in the same frame
    EXPECT_FALSE(s.child(c.hub, c.prize).visible());
}

// During the wait the hub's areas are gone and its prize is not out yet, so a tap on either does
// nothing; that the game scene takes no touch at all meanwhile is its part, on the lock shown above.
TEST_P(Hub, NoTapInTheWaitOpensAnything) {
    solveLock();
    s.tap(s.child(c.hub, c.area));
    s.tap(s.child(c.hub, c.prize));
    EXPECT_EQ(s.f.pop().kakudaideOpenFlg, 0);
    EXPECT_EQ(s.f.pop().itemGetFlg, 0);
}

INSTANTIATE_TEST_SUITE_P(Hubs, Hub, ::testing::ValuesIn(HUBS),
                         [](const auto& p) { return std::string(p.param.stage); });

TEST(FriendHub, OnlyForwardEntriesBeforeTheSolveTalk) {
    StageViews s("FRIEND", 39);
    s.focus(1);
    EXPECT_EQ(s.f.pop().changeStepBokuTag, "boku_talk_1_1");
    EXPECT_EQ(s.view(1).childByName("_presentMC")->visible(), false);
    auto& hub = dynamic_cast<KakudaiHubView&>(s.view(1));
    EXPECT_EQ(hub.stageDentatuFlg, 1);
    s.f.pop().changeStepBokuTag = "";
    s.follow(1, "_kagiHitAreaMC", 2);
    s.f.press("_kakudaiBackBtn"); // back from the lock: no talk
    s.f.settle();
    EXPECT_TRUE(s.view(1).visible());
    EXPECT_EQ(s.f.pop().changeStepBokuTag, "");
    s.focus(1);
    EXPECT_EQ(s.f.pop().changeStepBokuTag, "boku_talk_1_1");
    EXPECT_EQ(hub.stageDentatuFlg, 1);
    s.f.pop().changeStepBokuTag = "";
    s.follow(1, "_kagiHitAreaMC", 2);
    s.solve(2, *lockOf("FRIEND"));
    s.frames(lockOf("FRIEND")->resultAt + 9);
    s.f.pop().changeStepBokuTag = "";
    s.focus(1); // after the solve a forward entry says nothing
    EXPECT_EQ(s.f.pop().changeStepBokuTag, "");
}

TEST(CameraHub, StaysAsItIsAndLeadsToItsViewsAsOftenAsTapped) {
    StageViews s("CAMERA", 32);
    s.focus(1);
    auto& hub = dynamic_cast<KakudaiHubView&>(s.view(1));
    EXPECT_EQ(s.f.pop().changeStepBokuTag, "");
    for (int round = 0; round < 2; ++round) {
        s.follow(1, "_dialHitAreaMC", 2);
        s.focus(1);
        s.follow(1, "_garaHitAreaMC", 3);
        s.focus(1);
    }
    s.follow(1, "_dialHitAreaMC", 2);
    s.solve(2, *lockOf("CAMERA"));
    s.frames(lockOf("CAMERA")->resultAt);
    EXPECT_EQ(s.f.pop().clearDentatuFlg, 1); // the lock clears the stage itself
    s.focus(1);
    s.frames(30);
    EXPECT_EQ(hub.currentFrame(), 1);
    EXPECT_TRUE(s.child(1, "_dialHitAreaMC").visible());
    EXPECT_TRUE(s.child(1, "_garaHitAreaMC").visible());
    EXPECT_EQ(s.f.pop().changeStepBokuTag, "");
}

namespace {

// Stage KAIDAN's teacup view (2), the box's hub (3) and its lock (4).
struct Kaidan : ::testing::Test {
    StageViews s{"KAIDAN", 37};
    Kaidan() { s.focus(2); }
    KAIDAN_KAKUDAI_2_MC& teacup() { return dynamic_cast<KAIDAN_KAKUDAI_2_MC&>(s.view(2)); }
    rt::Point cup() { return s.f.centreOf(s.child(2, "_yunomiMC")); }
    bool drop(int item, rt::Point at) { return s.f.pop().hitTestMC(s.f.dragged("KAIDAN", item, at)); }
    int frameOf(int view, const char* child) {
        return dynamic_cast<rt::Clip&>(s.child(view, child)).currentFrame();
    }
};

} // namespace

TEST_F(Kaidan, OnlyTheWaterOnTheTeacupIsTaken) {
    EXPECT_FALSE(drop(4, cup())); // the bottle before its turn in the item view
    EXPECT_FALSE(drop(KAIDAN_KAKUDAI_2_MC::WATER, {cup().x + 150, cup().y - 150}));
    EXPECT_EQ(frameOf(2, "_yunomiMC"), 1);
    EXPECT_EQ(teacup().step(), KAIDAN_KAKUDAI_2_MC::STEP_TAIKI);
    EXPECT_TRUE(drop(KAIDAN_KAKUDAI_2_MC::WATER, cup()));
    EXPECT_EQ(frameOf(2, "_yunomiMC"), 2); // filled at once
    EXPECT_EQ(teacup().getItemRemoveFlg(), KAIDAN_KAKUDAI_2_MC::WATER);
    EXPECT_FALSE(drop(KAIDAN_KAKUDAI_2_MC::WATER, cup())); // poured once
}

// Frame k counts from the drop: the cover starts at 10, is full at 20, the box stands in its place at
// 35 and the remark comes as the cover has gone at 45; the input is locked all the while.
TEST_F(Kaidan, ThePouringCrossFadesToTheBoxUnderTheInputLock) {
    ASSERT_TRUE(drop(KAIDAN_KAKUDAI_2_MC::WATER, cup()));
    rt::Node& cover = s.child(2, "_fadeMC");
    for (int k = 1; k <= 46; ++k) {
        s.frames(1);
        SCOPED_TRACE("frame " + std::to_string(k));
        EXPECT_EQ(cover.visible(), k >= 10 && k < 45);
        if (k >= 10 && k <= 20) {
            EXPECT_EQ(cover.alphaMilli(), (k - 10) * 100);
        }
        if (k >= 35 && k < 45) {
            EXPECT_EQ(cover.alphaMilli(), (45 - k) * 100);
        }
        EXPECT_EQ(s.child(2, "_yunomiMC").visible(), k < 35);
        EXPECT_EQ(s.child(2, "_hakoMC").visible(), k >= 35);
        EXPECT_EQ(s.f.pop().changeStepBokuTag, k >= 45 ? "boku_talk_2_1" : "");
        EXPECT_EQ(s.f.pop().getAnimFlg(), k < 45 ? 1 : 0);
    }
    s.follow(2, "_hakoMC", 3);
}

// The lock solved: both boxes open, the item view shows the hub, and its back button leads to the teacup.
TEST_F(Kaidan, TheSolvedLockOpensTheBoxInBothViews) {
    ASSERT_TRUE(drop(KAIDAN_KAKUDAI_2_MC::WATER, cup()));
    s.frames(45);
    s.follow(2, "_hakoMC", 3);
    s.follow(3, "_kagiHitAreaMC", 4);
    s.solve(4, *lockOf("KAIDAN"));
    s.frames(lockOf("KAIDAN")->resultAt);
    auto& lock = dynamic_cast<KakudaiComboLock&>(s.view(4));
    EXPECT_EQ(lock.getGimicClearFlg(), 0); // the glue took the report
    EXPECT_FALSE(lock.visible());
    EXPECT_TRUE(s.view(3).visible());
    EXPECT_EQ(frameOf(2, "_hakoMC"), 2);
    s.frames(ComboLockRow::WAIT_SHORT);
    EXPECT_EQ(dynamic_cast<rt::Clip&>(s.view(3)).currentFrame(), 2);
    s.f.press("_kakudaiBackBtn");
    s.f.settle();
    EXPECT_TRUE(s.view(2).visible());
    EXPECT_EQ(frameOf(2, "_hakoMC"), 2);
    s.follow(2, "_hakoMC", 3); // the open box still leads to its hub
}

// The stage table's items are the ones the views take and give: the teacup refuses the bottle (4)
// and takes it opened (5), and the box's prize is the sandal thong (1), gained under its name.
TEST_F(Kaidan, TheStageTableNamesTheItemsOfTheTeacupAndTheBox) {
    Tables& tables = *s.f.h().game()._tables;
    const int row = tables.getStageNoByTag("KAIDAN");
    EXPECT_EQ(tables.getStageItemName(row, 4), "水筒");
    EXPECT_EQ(tables.getStageItemName(row, KAIDAN_KAKUDAI_2_MC::WATER), "ふたを開けた水筒");
    EXPECT_FALSE(drop(4, cup()));
    ASSERT_TRUE(drop(KAIDAN_KAKUDAI_2_MC::WATER, cup()));
    s.frames(45);
    s.follow(2, "_hakoMC", 3);
    s.follow(3, "_kagiHitAreaMC", 4);
    s.solve(4, *lockOf("KAIDAN"));
    s.frames(lockOf("KAIDAN")->resultAt + ComboLockRow::WAIT_SHORT);
    s.tap(s.child(3, "_hanaoMC"));
    ASSERT_EQ(s.f.pop().itemGetFlg, 1);
    s.f.pop().popOpen("KAIDAN", std::exchange(s.f.pop().itemGetFlg, 0), "get"); // as the game scene does
    s.f.settle();
    EXPECT_EQ(s.f.h().text("_itemPop/_dialogMC/_itemNameMC/_itemNameTxt"), "鼻緒");
}
