// The own static interstitial in the running game: the idle display after 1,440 frames without a
// touch, what holds the count back, the resume and failed-video display, its close paths and its
// drawn clip.
#include "system/InterAdMC.h"

#include "Main.h"
#include "harness/Harness.h"
#include "system/AdManager.h"
#include "system/SceneController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

constexpr int IDLE_FRAMES = 60 * 24;

// The title with its own full-screen ad closed, the review flag on and the idle display switched on.
struct Idle {
    Idle() {
        h.until([&] { return h.game().sceneController->getStartSceneClass() == "TitleScene"; }, 240);
        ads()._stop_jishaZengamen();
        ads().checkOKFlg = 1;
        clip()._stop();
        clip().setHouchiOn(true);
    }
    AdManager& ads() { return *h.game().adManager; }
    BaseInterAdMC& clip() { return *ads().interAdMC; }
    int count(const std::string& line) {
        return static_cast<int>(std::count(ads().log.begin(), ads().log.end(), line));
    }
    // Frames until the idle display shows, at most `limit`; -1 when it does not.
    int framesUntilShown(int limit) {
        for (int i = 1; i <= limit; ++i) {
            h.frames(1);
            if (clip().dispFlg == 1) return i;
        }
        return -1;
    }
    Harness h;
};

TEST(InterAdMCTest, TheIdleDisplayComesAfterFourteenHundredFortyUntouchedFrames) {
    struct Case {
        const char* name;
        std::function<void(Idle&)> before; // after 1,439 frames
        int more;                          // frames until it shows after that; -1: not within 2,000
    };
    const Case cases[] = {
        {"untouched", [](Idle&) {}, 1},
        {"a press on frame 1439",
         [](Idle& i) {
             i.h.down({320, 600});
             i.h.up({320, 600});
         },
         IDLE_FRAMES},
        {"a drag: its last move, then the release",
         [](Idle& i) {
             i.h.drag({100, 600}, {300, 600});
         },
         IDLE_FRAMES - 2},
        {"switched off and on again",
         [](Idle& i) {
             i.clip().setHouchiOn(false);
             i.clip().setHouchiOn(true);
         },
         IDLE_FRAMES},
        // Held while it shows: its page never comes, so it closes by its time-out after 3 s, 72 frames.
        {"the own full-screen ad shows",
         [](Idle& i) {
             i.h.httpClient().script(platform::FakeHttpClient::silence());
             i.ads()._start_jishaZengamen();
         },
         72},
        {"the review flag is off", [](Idle& i) { i.ads().checkOKFlg = 0; }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Idle i;
        EXPECT_EQ(i.framesUntilShown(IDLE_FRAMES - 1), -1);
        c.before(i);
        EXPECT_EQ(i.framesUntilShown(2000), c.more);
        if (c.more < 0) continue;
        EXPECT_EQ(i.clip().houtiDisp, 1);
        EXPECT_EQ(i.count("warapCallInterFunctionStart false 1"), 1);
        EXPECT_GE(i.count("_adChudanAll"), 1) << "the banners are suspended";
    }
}

TEST(InterAdMCTest, PausedFramesAreNotCounted) {
    Idle i;
    i.h.frames(IDLE_FRAMES - 10);
    i.h.deactivate();
    i.h.ms(120'000);
    i.h.activate();
    EXPECT_EQ(i.clip().dispFlg, 0);
    EXPECT_EQ(i.framesUntilShown(20), 10);
}

// How it closes after each display: the close button resumes the banners; a scene change only hides it.
TEST(InterAdMCTest, TheClosePathsResumeWhatTheyShould) {
    struct Case {
        const char* name;
        bool idle;         // shown by the idle count, else by startDisp
        bool startDispToo; // startDisp while shown
        bool button;       // closed by the button, else by a scene change
        int activeAll;
    };
    const Case cases[] = {
        {"idle, button", true, false, true, 1},
        {"idle, scene change", true, false, false, 0},
        {"resume display, button", false, false, true, 1},
        {"idle turned normal, button", true, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Idle i;
        if (c.idle) {
            ASSERT_EQ(i.framesUntilShown(IDLE_FRAMES), IDLE_FRAMES);
        }
        if (!c.idle || c.startDispToo) {
            EXPECT_TRUE(i.ads()._start_interAdMC());
        }
        ASSERT_EQ(i.clip().dispFlg, 1);
        EXPECT_EQ(i.clip().houtiDisp, c.idle && !c.startDispToo ? 1 : 0);
        const std::size_t logBefore = i.clip().log.size();
        const int activeBefore = i.count("_adActiveAll");
        if (c.button)
            i.clip().onClose();
        else
            i.ads()._stop_interAdMC();
        EXPECT_EQ(i.clip().dispFlg, 0);
        EXPECT_FALSE(i.clip().visible());
        EXPECT_EQ(i.count("_adActiveAll") - activeBefore, c.activeAll);
        EXPECT_EQ(i.clip().log.size() - logBefore, c.button ? 2u : 1u);
        EXPECT_EQ(i.ads().log.back(), c.button ? "_adActiveAll" : "wrapCallInterFunctionEnd");
    }
}

TEST(InterAdMCTest, NothingShowsWhileTheReviewFlagIsOff) {
    Idle i;
    i.ads().checkOKFlg = 0;
    EXPECT_FALSE(i.ads()._start_interAdMC());
    EXPECT_EQ(i.clip().dispFlg, 0);
    i.ads().checkOKFlg = 1;
    EXPECT_TRUE(i.ads()._start_interAdMC());
    EXPECT_EQ(i.h.main().childIndex(i.clip()), i.h.main().numChildren() - 1) << "on top of the game";
}

} // namespace

// The drawn clip: frame 2 for the idle display, frame 1 for the others; its backdrop keeps touches
// from the game beneath, and a tap on its close button closes it as the button should.
TEST(InterAdMCTest, TheDrawnClipShowsItsFrameAndClosesByItsButton) {
    struct Case {
        const char* name;
        bool idle;
        int frame;
        const char* plate; // the plate's text shown
    };
    const Case cases[] = {{"idle display", true, 2, "_obiHouchiTxt"},
                          {"resume display", false, 1, "_obiNormalTxt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Idle i;
        if (c.idle)
            ASSERT_EQ(i.framesUntilShown(IDLE_FRAMES), IDLE_FRAMES);
        else
            ASSERT_TRUE(i.ads()._start_interAdMC());
        i.h.frames(1);
        EXPECT_EQ(i.h.frame("InterAdMC"), c.frame);
        EXPECT_TRUE(i.h.shown(std::string("InterAdMC/") + c.plate));
        EXPECT_TRUE(i.h.shown("InterAdMC/houchiAd/close_btn"));
        EXPECT_EQ(i.clip().ad->rect(), (rt::Rect{20, 310, 600, 500})) << "the slot sits on the drawn ad area";
        const rt::Node* target = i.h.stage().targetAt({320, 120});
        EXPECT_TRUE(target && target->parent() == &i.clip()) << "the backdrop takes the touch";
        i.h.tap("InterAdMC/houchiAd/close_btn");
        i.h.frames(1);
        EXPECT_EQ(i.clip().dispFlg, 0);
        EXPECT_EQ(i.count("_adActiveAll") > 0, true);
        EXPECT_EQ(i.clip().log.back(), "stop");
    }
}
