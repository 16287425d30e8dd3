/*
 * Drives the scene controller tick by tick and checks when scenes are created, started, set
 * waiting and deleted. Probe scenes write the controller's calls into one shared log, so the tests
 * can compare their exact order. A change runs under the curtain: the swap comes on tick 8, then
 * the curtain holds on one frame until the display is smooth enough, a maximum time has passed or
 * an interstitial is over, and only then does the new scene start. The fixtures first bring the
 * game to a settled scene, since a request during a running change behaves differently.
 */
#include "system/SceneController.h"

#include "ProbeScene.h"
#include "harness/Harness.h"
#include "jp/tarnwillow/VideoRewardMax.h"
#include "lib/Pro.h"
#include "system/AdManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

// Gives each test a game resting on the started title, with the curtain gone and the probes A to D
// registered. The log is still empty then, because the title is not a probe.
class SceneControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* id : {"A", "B", "C", "D"})
            registerProbe(id);
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a
        // game that never reached its title.
        ASSERT_TRUE(h.until([&] { return startedClass() == "TitleScene"; }, 48));
        h.frames(10); // the curtain has removed itself
    }

    void registerProbe(const std::string& id, int children = 0) {
        // The creator is called long after this function has returned, so it captures id and
        // children by value and takes its own share of the log.
        controller().registScence(id, [id, children, log = log](GameContext&) {
            return std::make_shared<ProbeScene>(id, log, children);
        });
    }

    SceneController& controller() { return *h.game().sceneController; }
    Loading& curtain() { return *controller().loading; }
    std::string startedClass() { return controller().getStartSceneClass(); }
    bool startWithin(const std::string& cls, int maxFrames) {
        return h.until([&] { return startedClass() == cls; }, maxFrames);
    }
    // Ticks from now until `cls` is the started scene.
    int ticksUntilStarted(const std::string& cls, int maxFrames = 200) {
        // The check comes before the tick, so a scene that is already started gives 0; -1 means it
        // did not start in time.
        for (int tick = 0; tick <= maxFrames; ++tick) {
            if (startedClass() == cls) return tick;
            h.frames(1);
        }
        return -1;
    }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    Harness h;
};

// Pins the first change tick by tick. From frame 2, eight ticks reach frame 10, where the title is
// created, and the curtain reads 11 by the end of that tick. The title starts on tick 11, only
// three ticks after its creation, where a later change needs thirteen.
TEST(SceneControllerFirstChange, TitleIsCreatedOnFrame10AndStartedByTheLenientCheck) {
    Harness h;
    SceneController& sc = *h.game().sceneController;
    struct Tick {
        int tick;       // ticks since start-up
        int curtain;    // curtain frame after the tick
        bool created;   // the title scene exists
        bool started;   // it has been started
        bool curtainOn; // the curtain is on the display
    };
    const Tick cases[] = {
        {1, 3, false, false, true}, {7, 9, false, false, true},  {8, 11, true, false, true},
        {9, 11, true, false, true}, {10, 11, true, false, true}, {11, 11, true, true, true},
        {12, 12, true, true, true}, {17, 17, true, true, true},  {18, 18, true, true, false},
    };
    ASSERT_EQ(sc.loading->currentFrame(), 2);
    int now = 0;
    for (const Tick& c : cases) {
        SCOPED_TRACE("tick " + std::to_string(c.tick));
        // The rows count ticks since start-up, so only the difference is run: from row 1 to row 7
        // that is 6 frames.
        h.frames(c.tick - now);
        now = c.tick;
        EXPECT_EQ(sc.loading->currentFrame(), c.curtain);
        EXPECT_EQ(h.find("TitleScene") != nullptr, c.created);
        EXPECT_EQ(sc.getStartSceneClass() == "TitleScene", c.started);
        EXPECT_EQ(sc.loading->parent() != nullptr, c.curtainOn);
    }
}

TEST_F(SceneControllerTest, LaterChangeNeedsTwentyTicksWithinOneSecond) {
    controller().toScene("A");
    EXPECT_EQ(ticksUntilStarted("A"), 21); // swap on tick 8, the 20th tick passes, the next starts
    EXPECT_EQ(*log, (Log{"A._start"}));
}

TEST_F(SceneControllerTest, SlowTicksHoldFrame11UntilTheMaximumHold) {
    h.frameCost(100'000); // 10 ticks a second: 20 never fit in one second
    controller().toScene("A");
    // The eighth tick does the swap: A exists from here on but is not started.
    h.frames(8);
    ASSERT_TRUE(h.find("A"));
    const rt::Micros swap = h.loop().now();
    // Ticks 9 to 58 are 50 ticks of 0.1 s, which makes exactly the 5 s checked below; the tick
    // after them starts the scene.
    for (int tick = 9; tick <= 58; ++tick) {
        h.frames(1);
        ASSERT_EQ(curtain().currentFrame(), Loading::HOLD_FRAME) << "tick " << tick;
        ASSERT_EQ(startedClass(), "") << "tick " << tick;
    }
    EXPECT_EQ(h.loop().now() - swap, 5'000'000);
    h.frames(1);
    EXPECT_EQ(startedClass(), "A");
}

TEST_F(SceneControllerTest, SlowTicksHoldOnlyUntilTheDisplayRecovers) {
    h.frameCost(100'000);
    controller().toScene("A");
    // With the swap on tick 8, 22 slow ticks or 2.2 s of holding have passed. That is well below
    // the 5 s maximum, so the start that follows comes from the recovered tick rate.
    h.frames(30);
    EXPECT_EQ(startedClass(), "");
    h.frameCost(0);
    const rt::Micros recovered = h.loop().now();
    ASSERT_TRUE(startWithin("A", 60));
    EXPECT_LE(h.loop().now() - recovered, 2'000'000); // at most two one-second windows
}

TEST_F(SceneControllerTest, AddThenReturnGivesTheSameInstanceWithFukki) {
    controller().toScene("A");
    ASSERT_TRUE(startWithin("A", 40));
    // A handle does not keep its scene alive, so the check that it has not expired shows that the
    // controller itself holds the waiting scene.
    const rt::Handle a = h.find("A")->handle();
    controller().addScene("B");
    ASSERT_TRUE(startWithin("B", 40));
    EXPECT_EQ(h.find("A"), nullptr); // waiting off the display
    EXPECT_FALSE(a.expired());
    controller().toTaikiFukki();
    ASSERT_TRUE(startWithin("A", 40));
    EXPECT_EQ(h.find("A")->handle(), a);
    EXPECT_EQ(h.find("B"), nullptr);
    // A comes back with _fukki and gets no second _start, while B is removed and deleted for good.
    EXPECT_EQ(*log, (Log{"A._start", "A._taiki", "B._start", "B._remove", "B._delete", "A._fukki"}));
}

TEST_F(SceneControllerTest, AThirdWaitingSceneIsRefusedAndReturnsUnwindInOrder) {
    controller().toScene("A");
    ASSERT_TRUE(startWithin("A", 40));
    controller().addScene("B");
    ASSERT_TRUE(startWithin("B", 40));
    controller().addScene("C");
    ASSERT_TRUE(startWithin("C", 40));
    log->clear();
    try {
        // The refusal has to come before anything changes: the log stays empty and C stays the
        // started scene. The two returns afterwards show that both waiting scenes are intact, the
        // last one put aside coming back first.
        controller().addScene("D");
        FAIL() << "a third addScene must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "★ERROR:addSceneは二回まで！！！");
    }
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(startedClass(), "C");
    controller().toTaikiFukki();
    ASSERT_TRUE(startWithin("B", 40));
    controller().toTaikiFukki();
    ASSERT_TRUE(startWithin("A", 40));
    EXPECT_EQ(*log, (Log{"C._remove", "C._delete", "B._fukki", "B._remove", "B._delete", "A._fukki"}));
}

TEST_F(SceneControllerTest, ToSceneDiscardsTheWaitingScenes) {
    controller().toScene("A");
    ASSERT_TRUE(startWithin("A", 40));
    controller().addScene("B");
    ASSERT_TRUE(startWithin("B", 40));
    log->clear();
    controller().toScene("C");
    // _remove reaches the started scene and the waiting one at once, before any tick; _delete
    // follows only during the change, ahead of the new scene's _start.
    EXPECT_EQ(*log, (Log{"B._remove", "A._remove"}));
    ASSERT_TRUE(startWithin("C", 40));
    EXPECT_EQ(*log, (Log{"B._remove", "A._remove", "B._delete", "A._delete", "C._start"}));
    EXPECT_EQ(controller().getTaikiScene(), nullptr);
}

TEST_F(SceneControllerTest, AnUnregisteredClassFailsAtTheSwapWithItsName) {
    // The request itself accepts an unknown name. Seven ticks pass without an error, and the
    // eighth, which does the swap, throws out of the frame loop.
    controller().toScene("NoSuchScene");
    h.frames(7);
    try {
        h.frames(1);
        FAIL() << "the swap must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "★ERROR:NoSuchSceneはシーンコントローラーに登録されていません！！");
    }
}

TEST_F(SceneControllerTest, ARequestDuringAChangeLeavesNoUndeletedScene) {
    controller().toScene("A");
    // Three ticks in, the swap to A is still to come, so the second request meets a change that is
    // under way.
    h.frames(3);
    controller().addScene("B");
    ASSERT_TRUE(startWithin("B", 40));
    EXPECT_EQ(h.find("TitleScene"), nullptr);
    EXPECT_EQ(h.find("A"), nullptr);
    EXPECT_EQ(h.main().numChildren(), 3); // the own interstitial clip, the curtain, B
}

// One tear-down pass takes at most 500 children from a container, so 600 - 500 = 100 are left.
TEST_F(SceneControllerTest, TearDownStopsAfter500ChildrenPerContainer) {
    registerProbe("Big", 600);
    controller().toScene("Big");
    ASSERT_TRUE(startWithin("Big", 40));
    // This shared pointer keeps the scene alive past its deletion; without it there would be
    // nothing left to count.
    const std::shared_ptr<rt::Node> big = h.find("Big")->shared_from_this();
    controller().toScene("A");
    ASSERT_TRUE(startWithin("A", 40));
    EXPECT_EQ(big->parent(), nullptr);
    EXPECT_EQ(big->numChildren(), 100);
}

TEST_F(SceneControllerTest, ADeferredHandlerOfADeletedSceneNeverRuns) {
    controller().toScene("A");
    ASSERT_TRUE(startWithin("A", 40));
    const rt::Handle a = h.find("A")->handle();
    bool ran = false;
    // Due after 2 s, while the change to B is over within 40 ticks, less than 1.7 s at 24 a
    // second. A is therefore gone before the handler's time comes, and waiting 3 s goes past that
    // time.
    h.loop().after(
        2'000'000, [&ran, a] { ran = a.lock() != nullptr; }, a.owner());
    controller().toScene("B");
    ASSERT_TRUE(startWithin("B", 40));
    h.ms(3000);
    EXPECT_TRUE(a.expired());
    EXPECT_FALSE(ran);
}

// Game scene to selection with three stages solved, a fresh clear and no interstitial for 200 s.
class InterstitialTest : public SceneControllerTest {
protected:
    void SetUp() override {
        SceneControllerTest::SetUp();
        h.game().pro->setSelectStageNo(1); // the game scene plays the chosen stage
        controller().toScene("GameScene");
        ASSERT_TRUE(startWithin("GameScene", 40));
        h.frames(10);
        Pro& pro = *h.game().pro;
        for (int stageNo = 1; stageNo <= 3; ++stageNo)
            for (int state = pro.getStageStatFlg(stageNo); state < 3; ++state)
                pro.changeStageStat(stageNo, state + 1);
        pro.stageClearFlg = 1;
        // 200 s lies beyond the 120 s an interstitial needs since the last one.
        ads().lastCMTime = h.game().unixSeconds() - 200;
    }
    AdManager& ads() { return *h.game().adManager; }
    VideoRewardMax& video() { return static_cast<VideoRewardMax&>(*h.game().videoRewards); }
    VideoScript& videos() { return h.videos(); }
};

TEST_F(InterstitialTest, TheCurtainHoldsWhileTheVideoPlays) {
    videos().interReady = true;
    videos().length = 3'000'000;
    controller().toScene("SelectScene");
    // Frame 2 of the inner clip shows at once that this change will bring an interstitial.
    EXPECT_EQ(curtain().in()->currentFrame(), 2);
    ASSERT_TRUE(h.until([&] { return video().isPlayingVideo(); }, 60));
    int held = 0;
    // The limit of 200 ends the loop if the video never stops; the count check below then fails
    // instead of the test hanging.
    while (video().isPlayingVideo() && held < 200) {
        EXPECT_EQ(curtain().currentFrame(), Loading::HOLD_FRAME);
        EXPECT_EQ(startedClass(), "");
        h.frames(1);
        ++held;
    }
    EXPECT_EQ(held, 72);                      // 3 s at 24 ticks a second
    EXPECT_EQ(startedClass(), "SelectScene"); // the tick the video ends on finishes the change
    EXPECT_NE(std::find(ads().log.begin(), ads().log.end(), "wrapCallInterFunctionEnd"), ads().log.end());
}

TEST_F(InterstitialTest, AFailedVideoBringsTheOwnStillInterstitial) {
    videos().interReady = true;
    videos().interResult = VideoRewardBase::VIDEO_FAILED;
    // With this flag set, the game's own still picture steps in for the failed video; the test
    // after the next fixture use leaves it alone and gets no still.
    ads().checkOKFlg = 1;
    controller().toScene("SelectScene");
    ASSERT_TRUE(h.until([&] { return ads()._is_disp_interAdMC(); }, 60));
    // Two seconds at 24 ticks a second: the still keeps the curtain held until it is closed.
    h.frames(48);
    EXPECT_EQ(curtain().currentFrame(), Loading::HOLD_FRAME);
    EXPECT_EQ(startedClass(), "");
    EXPECT_EQ(h.main().childIndex(*ads().interAdMC), h.main().numChildren() - 1); // above the curtain
    ads().interAdMC->onClose();
    h.frames(1);
    EXPECT_EQ(startedClass(), "SelectScene");
    const Log expected = {"warapCallInterFunctionStart true 3",
                          "_videoStart", // the video's own hooks, around its failure
                          "_stop_jishaWall",
                          "_stop_jishaZengamen",
                          "_videoEnd",
                          "_start_interAdMC",
                          "_stop_jishaWall",
                          "_stop_jishaZengamen",
                          "_adChudanAll",
                          "_stop_jishaWall",
                          "_stop_jishaZengamen",
                          "warapCallInterFunctionStart false 3"};
    // Looks for the expected entries as one unbroken run, so their order and closeness count while
    // entries before and after them are free.
    EXPECT_NE(std::search(ads().log.begin(), ads().log.end(), expected.begin(), expected.end()),
              ads().log.end())
        << ::testing::PrintToString(ads().log);
}

TEST_F(InterstitialTest, WithNeitherVideoNorStillTheChangeFinishesOnTheNextTick) {
    videos().interReady = true;
    videos().interResult = VideoRewardBase::VIDEO_FAILED;
    controller().toScene("SelectScene");
    // Stops on the tick that reports the failure. The scene is not started yet at that point, and
    // a single further tick has to be enough.
    ASSERT_TRUE(h.until([&] { return !video().log.empty() && video().log.back() == "end failed"; }, 60));
    EXPECT_EQ(startedClass(), "");
    h.frames(1);
    EXPECT_EQ(startedClass(), "SelectScene");
    EXPECT_FALSE(ads()._is_disp_interAdMC());
}

TEST_F(SceneControllerTest, PauseAndResumeReachTheStartedSceneOnce) {
    controller().toScene("A");
    ASSERT_TRUE(startWithin("A", 40));
    h.deactivate();
    // The repeated call must have no effect; the log at the end shows one _chudan and one _active
    // for two calls each.
    h.deactivate();
    EXPECT_EQ(h.game().chudanFlg, 1);
    EXPECT_EQ(h.loop().frameRate(), 0);
    h.activate();
    h.activate();
    EXPECT_EQ(h.game().chudanFlg, 0);
    EXPECT_EQ(h.loop().frameRate(), 24);
    EXPECT_EQ(*log, (Log{"A._start", "A._chudan", "A._active"}));
}

TEST_F(SceneControllerTest, APauseDuringAChangeReachesNoSceneAndTheChangeGoesOnAfter) {
    controller().toScene("A");
    h.frames(4);
    h.deactivate();
    h.ms(10'000);
    // Four ticks from frame 2 give frame 6, and ten paused seconds add nothing because the frame
    // rate is 0.
    EXPECT_EQ(curtain().currentFrame(), 6);
    h.activate();
    ASSERT_TRUE(startWithin("A", 40));
    // The pause fell before the swap on tick 8, when A did not exist yet, so A sees neither
    // _chudan nor _active.
    EXPECT_EQ(*log, (Log{"A._start"}));
}

} // namespace
