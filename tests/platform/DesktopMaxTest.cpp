// The desktop's ad mediation: only its own id opens, its events always come later, and its video
// overlay covers the stage, counts down and ends as watched or closed.
#include "platform/DesktopExtensionHost.h"
#include "runtime/NodeDebug.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Opens the mediation on a stage of its own and sets up both ad kinds, with re as the rewarded
// unit and in as the interstitial one.
struct Desktop {
    Desktop() {
        max = host.open("jp.tarnwillow.Max");
        max->onStatus([this](const std::string& code, const std::string& level) {
            // Keeps the level only up to its first comma, so AdUnitID:re,x is logged as
            // AdUnitID:re. Without a comma find gives npos and substr takes the whole text.
            events.push_back(code + (level.empty() ? "" : " " + level.substr(0, level.find(','))));
        });
        max->call("TWLMaxInitialize", {});
        max->call("TWLMaxInitRewardedAd", {"re"});
        max->call("TWLMaxInitInterstitialAd", {"in"});
        // The set-up's events arrive on a later step of the loop, so it must move on once before
        // clear can drop them. Times are in microseconds.
        loop.advanceBy(1);
        events.clear();
    }
    // Nothing else is put on this stage, so an empty stage means that no video is showing.
    platform::DesktopVideoOverlay* overlay() const {
        return stage->numChildren() == 0 ? nullptr
                                         : dynamic_cast<platform::DesktopVideoOverlay*>(stage->childAt(0));
    }
    // Call this only while an overlay is showing, since the pointer is dereferenced directly.
    std::string count() const {
        return dynamic_cast<rt::TextField&>(*rt::NodeDebug::find(*overlay(), "_countTxt").node).text();
    }

    // Declared first because the stage and the host are built on it; members are destroyed in
    // reverse order, so it also outlives them.
    rt::Loop loop{24};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(loop);
    platform::DesktopExtensionHost host{loop, stage.get()};
    std::shared_ptr<platform::Extension> max;
    Log events;
};

TEST(DesktopMaxTest, OnlyTheMediationOpens) {
    rt::Loop loop{24};
    platform::DesktopExtensionHost host{loop, nullptr};
    EXPECT_EQ(host.open("jp.tarnwillow.Tenjin"), nullptr);
    EXPECT_EQ(host.open(""), nullptr);
    EXPECT_NE(host.open("jp.tarnwillow.Max"), nullptr);
}

TEST(DesktopMaxTest, EachShowEndsAsTheOverlayDoes) {
    struct Case {
        const char* name;
        bool reward;
        bool load;   // made ready first
        int closeAt; // seconds into the video the close button is pressed; -1: never
        Log events;  // after the show, in order
    };
    // The reward comes before the hide, and a video closed early gives the hide alone. A show with
    // nothing loaded also ends in didHide, so a caller waiting for the end still gets it.
    const Case cases[] = {
        {"rewarded, watched",
         true,
         true,
         -1,
         {"didDisplay AdUnitID:re", "didRewardUser AdUnitID:re", "didCompleteRewardedVideo AdUnitID:re",
          "didHide AdUnitID:re"}},
        {"rewarded, closed early", true, true, 2, {"didDisplay AdUnitID:re", "didHide AdUnitID:re"}},
        {"interstitial, closed early", false, true, 1, {"didDisplay AdUnitID:in", "didHide AdUnitID:in"}},
        {"not loaded", true, false, -1, {"didFailToDisplay AdUnitID:re", "didHide AdUnitID:re"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Desktop d;
        const std::string kind = c.reward ? "RewardedAd" : "InterstitialAd";
        EXPECT_EQ(d.max->call("TWLMaxIsReady" + kind, {}), "false");
        if (c.load) d.max->call("TWLMaxLoad" + kind, {});
        EXPECT_TRUE(d.events.empty()); // never inside the call
        d.loop.advanceBy(1);
        d.events.clear();
        EXPECT_EQ(d.max->call("TWLMaxIsReady" + kind, {}), c.load ? "true" : "false");
        d.max->call("TWLMaxShow" + kind, {});
        EXPECT_TRUE(d.events.empty());
        if (c.load) {
            ASSERT_NE(d.overlay(), nullptr);
            EXPECT_EQ(d.count(), "あと5秒");
            EXPECT_EQ(d.max->call("TWLMaxIsReady" + kind, {}), "false"); // the video is used
        }
        // Six steps of one second outlast the countdown from 5, so a video left alone has ended by
        // itself when the events are compared.
        for (int s = 1; s <= 6; ++s) {
            d.loop.advanceBy(1'000'000);
            // Only the watched video still has its overlay at the fourth second: the others were
            // closed at 1 or 2, or never opened one.
            if (s == 4 && d.overlay()) {
                EXPECT_EQ(d.count(), "あと2秒");
            }
            if (s == c.closeAt) d.overlay()->close();
        }
        EXPECT_EQ(d.events, c.events);
        EXPECT_EQ(d.overlay(), nullptr);
    }
}

TEST(DesktopMaxTest, DisposeTakesTheOverlayAndTheEventsAway) {
    Desktop d;
    d.max->call("TWLMaxLoadRewardedAd", {});
    d.loop.advanceBy(1);
    d.events.clear();
    d.max->call("TWLMaxShowRewardedAd", {});
    // The show's first event is still waiting for the next loop step at this point, so dispose has
    // to drop a pending event as well as the overlay.
    d.max->dispose();
    // Ten seconds is longer than the whole video, so a timer left running would have sent its
    // events by then.
    d.loop.advanceBy(10'000'000);
    EXPECT_TRUE(d.events.empty());
    EXPECT_EQ(d.overlay(), nullptr);
}

} // namespace
