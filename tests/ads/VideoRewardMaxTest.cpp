// The video layer over the ad-mediation bridge, on its own loop with a scripted server and the
// scripted mediation: which unit-id answers start the mediation and which are asked again, the
// load back-off, the outcome of each way a play ends, and the order of a play's end.
#include "jp/tarnwillow/VideoRewardMax.h"
#include "harness/ScriptedMax.h"
#include "platform/FakeHttpClient.h"
#include "platform/ScriptedExtensionHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;
using Reply = platform::FakeHttpClient::Reply;
// The loop's clock counts microseconds, so advanceBy(1) below is its smallest step and 2000 is two
// milliseconds.
constexpr int SECOND = 1'000'000;

const char* const ANDROID_IDS = "max_re_and=re-a&max_in_and=in-a";

// Owns the loop, the fakes and the event log for one case. The video layer isn't built by the
// constructor, so a test can still change the script or the pause state before the first request
// goes out. The hooks capture this, so a Fixture must stay where it was built.
struct Fixture {
    explicit Fixture(std::string manufacturer = "Android 12", std::string os = "Linux") {
        host.provide("jp.tarnwillow.Max", max);
        VideoRewardMax::Def def;
        def.loop = &loop;
        def.http = &http;
        def.extensions = &host;
        def.server = "http://ad.test";
        def.appID = 170;
        def.device.manufacturer = std::move(manufacturer);
        def.device.os = std::move(os);
        // Read afresh at each call, so a test pauses or resumes the layer just by setting the
        // field.
        def.paused = [this] { return paused; };
        // Drawing the upper bound each time takes chance out of the request, so its whole URL,
        // xram=1000 included, can be compared as text.
        def.random = [](int, int highest) { return highest; };
        def.videoStart = [this] {
            // The playing state and the hook come before the show.
            events.push_back(std::string("videoStart") + (video->isPlayingVideo() ? " playing" : "") +
                             (shows() == 0 ? " before show" : ""));
        };
        def.videoEnd = [this] { events.push_back("videoEnd"); };
        def.videoLeft = [this] { events.push_back("videoLeft"); };
        definition = def;
    }

    // The reply is scripted before the layer is built, because building it is enough to send the
    // request. The empty identifier still counts as given, and the one-microsecond step lets a
    // prompt answer be handled before the test goes on.
    void start(Reply reply) {
        http.script(reply);
        video = std::make_unique<VideoRewardMax>(definition);
        video->setIDFA("");
        loop.advanceBy(1);
    }
    void started() { start(platform::FakeHttpClient::answer(ANDROID_IDS)); }

    // Totals run from the fixture's creation, so tests that care about a later call take a count
    // first and compare the difference.
    int count(const std::string& function) const {
        return static_cast<int>(std::count(max->calls.begin(), max->calls.end(), function));
    }
    int shows() const { return count("TWLMaxShowRewardedAd") + count("TWLMaxShowInterstitialAd"); }
    // Writes into the same log as the hooks, which is what lets a test check that videoEnd comes
    // before the callback.
    VideoRewardBase::Callback collect() {
        return [this](const std::string& result) { events.push_back("callback " + result); };
    }

    // Must stay ahead of the members below: the HTTP fake, the extension host and the scripted
    // mediation are all constructed with this loop.
    rt::Loop loop{24};
    platform::FakeHttpClient http{loop};
    platform::ScriptedExtensionHost host{loop};
    std::shared_ptr<ScriptedMax> max = std::make_shared<ScriptedMax>(loop);
    VideoRewardMax::Def definition;
    // Null until start() or the test itself creates it; the videoStart hook dereferences it, so no
    // play can come earlier.
    std::unique_ptr<VideoRewardMax> video;
    bool paused = false;
    Log events;
};

TEST(VideoRewardMaxTest, TheUnitIdAnswerStartsTheMediationOrIsAskedAgain) {
    struct Case {
        const char* name;
        const char* manufacturer;
        const char* os;
        Reply reply;
        bool starts;  // the mediation is initialised with the platform's ids
        int repeatAt; // seconds after the first request that it is asked again; 0: not within 16 s
    };
    // Three groups: two answers that start the mediation, five that are final refusals, four that
    // are asked again. A readable answer without the platform's ids is final, while one that can't
    // be read is repeated. The HTTP status outweighs the body, so good ids under a 500 are not
    // used.
    const Case cases[] = {
        {"iOS ids on iOS", "iOS 15", "iPhone OS 15.2",
         platform::FakeHttpClient::answer("max_re_ios=re-i&max_in_ios=in-i"), true, 0},
        {"Android ids on Android, with CR LF", "Android 12", "Linux",
         platform::FakeHttpClient::answer(std::string(ANDROID_IDS) + "\r\n"), true, 0},
        {"Android ids on iOS", "iOS 15", "iPhone OS 15.2", platform::FakeHttpClient::answer(ANDROID_IDS),
         false, 0},
        {"&chd=0", "Android 12", "Linux", platform::FakeHttpClient::answer(" &chd=0\n"), false, 0},
        {"empty answer", "Android 12", "Linux", platform::FakeHttpClient::answer(" \r\n"), false, 0},
        {"an empty id", "Android 12", "Linux",
         platform::FakeHttpClient::answer("max_re_and=&max_in_and=in-a"), false, 0},
        {"Windows", "Windows", "Windows 10", platform::FakeHttpClient::answer(ANDROID_IDS), false, 0},
        {"HTTP error with ids in its body", "Android 12", "Linux",
         platform::FakeHttpClient::answer(ANDROID_IDS, 500), false, 5},
        {"unreadable answer", "Android 12", "Linux", platform::FakeHttpClient::answer("max_re_and"), false,
         5},
        {"transport failure", "Android 12", "Linux", platform::FakeHttpClient::failure(), false, 5},
        {"no answer: 10 s, then 5 s", "Android 12", "Linux", platform::FakeHttpClient::silence(), false, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(c.manufacturer, c.os);
        f.start(c.reply);
        if (c.repeatAt > 0) {
            // Brackets the repeat within a millisecond on either side: for 5 s, one request is
            // expected at about 4.999 s and two at about 5.001 s.
            f.loop.advanceBy(c.repeatAt * SECOND - 1000);
            EXPECT_EQ(f.http.sent().size(), 1u) << "asked again too early";
            f.loop.advanceBy(2000);
            EXPECT_EQ(f.http.sent().size(), 2u) << "not asked again on time";
        }
        // Brings every case to the same 16 s, whatever the branch above used up. That is past the
        // latest repeat, at 15 s, and a third request in that time would fail the size check.
        f.loop.advanceBy(16 * SECOND - f.loop.now());
        EXPECT_EQ(f.count("TWLMaxInitialize"), c.starts ? 1 : 0);
        ASSERT_EQ(f.http.sent().size(), c.repeatAt > 0 ? 2u : 1u);
        for (const auto& sent : f.http.sent())
            EXPECT_EQ(sent.request.url, "http://ad.test/api_v1/get_max.php?app_id=170&xram=1000");
        if (c.starts) {
            const bool ios = std::string(c.manufacturer).starts_with("iOS");
            EXPECT_EQ(f.max->rewardUnit, ios ? "re-i" : "re-a");
            EXPECT_EQ(f.max->interUnit, ios ? "in-i" : "in-a");
            continue;
        }
        // With an ad ready in the script, the refusal below can only come from the mediation not
        // having been started.
        f.max->script.rewardReady = true;
        EXPECT_FALSE(f.video->isAdAvailable());
        f.video->playAd(f.collect());
        // No videoStart is expected, since the play never began, yet the end hook still runs ahead
        // of the failed result.
        EXPECT_EQ(f.events, (Log{"videoEnd", "callback failed"})); // at once
    }
}

TEST(VideoRewardMaxTest, ARepeatDueWhilePausedWaitsForTheResume) {
    Fixture f;
    f.start(platform::FakeHttpClient::failure());
    f.paused = true;
    f.loop.advanceBy(60 * SECOND);
    EXPECT_EQ(f.http.sent().size(), 1u);
    f.paused = false;
    f.http.script(platform::FakeHttpClient::answer(ANDROID_IDS));
    // The resume does not send the overdue request itself; it begins a new 5 s wait. Hence still
    // one request after 4 s and the second just after 5 s, although 60 s passed in the pause.
    f.video->_fukki();
    f.loop.advanceBy(4 * SECOND);
    EXPECT_EQ(f.http.sent().size(), 1u);
    f.loop.advanceBy(1 * SECOND + 1);
    EXPECT_EQ(f.http.sent().size(), 2u);
    EXPECT_EQ(f.count("TWLMaxInitialize"), 1);
}

// The mediation needs both the identifier and the ids. Whichever comes last triggers one
// initialisation, followed by one load of each kind.
TEST(VideoRewardMaxTest, TheIdentifierAndTheIdsStartTheMediationInEitherOrder) {
    for (const bool idsFirst : {true, false}) {
        SCOPED_TRACE(idsFirst ? "ids first" : "identifier first");
        Fixture f;
        // The answer takes 2 s, so the 3 s step below has it delivered in both orders. start() is
        // not used because it gives the identifier at once.
        f.http.script(platform::FakeHttpClient::answer(ANDROID_IDS, 200, 2 * SECOND));
        f.video = std::make_unique<VideoRewardMax>(f.definition);
        if (!idsFirst) f.video->setIDFA("");
        f.loop.advanceBy(3 * SECOND);
        EXPECT_EQ(f.count("TWLMaxInitialize"), idsFirst ? 0 : 1);
        if (idsFirst) f.video->setIDFA("");
        f.loop.advanceBy(1);
        EXPECT_EQ(f.count("TWLMaxInitialize"), 1);
        EXPECT_EQ(f.count("TWLMaxLoadRewardedAd"), 1);
        EXPECT_EQ(f.count("TWLMaxLoadInterstitialAd"), 1);
    }
}

// Seconds between loads of a kind: failures in a row wait 2, 4, 8, 16, 16 s; a success resets.
TEST(VideoRewardMaxTest, FailedLoadsBackOffAndASuccessResets) {
    for (const bool reward : {true, false}) {
        SCOPED_TRACE(reward ? "reward" : "interstitial");
        // The failure is scripted before the start so that the very first load already fails and
        // opens the back-off series.
        Fixture f;
        (reward ? f.max->script.rewardLoadFails : f.max->script.interLoadFails) = true;
        f.started();
        const std::string load = reward ? "TWLMaxLoadRewardedAd" : "TWLMaxLoadInterstitialAd";
        std::vector<int> waits;
        int last = 0, seen = f.count(load);
        // Steps second by second and notes the wait whenever the load count changes. Here last
        // holds minus the second of the latest load: loads at 2 and 6 give 2 + 0 = 2, then 6 - 2 =
        // 4. At the end it becomes the seconds already waited, so a wait can span two runs.
        const auto run = [&](int seconds) {
            for (int s = 1; s <= seconds; ++s) {
                f.loop.advanceBy(SECOND);
                if (f.count(load) == seen) continue;
                seen = f.count(load);
                waits.push_back(s + last);
                last = -s;
            }
            last += seconds;
        };
        // The five waits add up to 46 s, so 50 s shows them all and leaves the next 16 s wait with
        // 4 s gone.
        run(50);
        EXPECT_EQ(waits, (std::vector<int>{2, 4, 8, 16, 16}));
        // While a retry waits, asking gives false and loads nothing.
        const int before = f.count(load);
        EXPECT_FALSE(reward ? f.video->isAdAvailable() : f.video->isAdAvailable_Inter());
        EXPECT_EQ(f.count(load), before);
        (reward ? f.max->script.rewardLoadFails : f.max->script.interLoadFails) = false;
        waits.clear();
        // 12 s of the wait are left, so the retry falls inside these 20 s.
        run(20); // the waiting retry loads, and succeeds
        (reward ? f.max->script.rewardLoadFails : f.max->script.interLoadFails) = true;
        f.max->emit("didFailToLoad", f.max->levelOf(reward)); // a failure after the success
        waits.clear();
        // The new wait counts from the failure just emitted, not from the last load, so the
        // carried seconds are dropped.
        last = 0;
        run(3);
        EXPECT_EQ(waits, (std::vector<int>{2}));
    }
}

// The pause does not hold back the first load, only the retry after it. Unlike the repeated id
// request, that retry goes out inside _fukki(), without the loop moving.
TEST(VideoRewardMaxTest, ALoadFailureWhilePausedLoadsAtTheResume) {
    Fixture f;
    f.max->script.rewardLoadFails = true;
    f.paused = true;
    f.started();
    f.loop.advanceBy(60 * SECOND);
    EXPECT_EQ(f.count("TWLMaxLoadRewardedAd"), 1);
    f.paused = false;
    f.max->script.rewardLoadFails = false;
    f.video->_fukki();
    EXPECT_EQ(f.count("TWLMaxLoadRewardedAd"), 2);
}

TEST(VideoRewardMaxTest, EachWayAPlayEndsGivesOneResultAfterTheEndHookAndLoadsTheNext) {
    struct Case {
        const char* name;
        bool reward;
        Log events;   // status events after the show, as (code, unit: "own" or "other")
        Log expected; // hooks and callback, after the start
        bool playing; // still playing at the end
    };
    // A reward play needs the reward or a click to count as finished; hidden without either, it is
    // canceled. An interstitial is finished by the hide alone. After a failed display the later
    // hide must not give a second result.
    const Case cases[] = {
        {"reward then hide", true, {"didRewardUser", "didHide"}, {"videoEnd", "callback finished"}, false},
        {"click then hide",
         true,
         {"didClick", "didHide"},
         {"videoLeft", "videoEnd", "callback finished"},
         false},
        {"hide alone", true, {"didHide"}, {"videoEnd", "callback canceled"}, false},
        {"fail to display then hide",
         true,
         {"didFailToDisplay", "didHide"},
         {"videoEnd", "callback failed"},
         false},
        {"interstitial hide", false, {"didDisplay", "didHide"}, {"videoEnd", "callback finished"}, false},
        {"interstitial click then hide",
         false,
         {"didClick", "didHide"},
         {"videoLeft", "videoEnd", "callback finished"},
         false},
        {"a foreign unit's hide", true, {"other didHide", "other didFailToDisplay"}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Keeps the scripted mediation from ending the play by itself, so the events emitted below
        // are the only ones.
        f.max->script.rewardResult = f.max->script.interResult = "silent";
        f.started();
        (c.reward ? f.max->script.rewardReady : f.max->script.interReady) = true;
        const std::string load = c.reward ? "TWLMaxLoadRewardedAd" : "TWLMaxLoadInterstitialAd";
        const int loads = f.count(load);
        c.reward ? f.video->playAd(f.collect()) : f.video->playAd_Inter(f.collect());
        ASSERT_EQ(f.events, (Log{"videoStart playing before show"}));
        f.events.clear();
        (c.reward ? f.max->script.rewardReady : f.max->script.interReady) = false;
        for (const std::string& event : c.events) {
            // The prefix is six characters long: "other didHide" is sent as didHide with a unit
            // that is not the layer's own.
            const bool other = event.starts_with("other ");
            f.max->emit(other ? event.substr(6) : event,
                        other ? "AdUnitID:foreign" : f.max->levelOf(c.reward));
        }
        f.loop.advanceBy(1);
        EXPECT_EQ(f.events, c.expected);
        EXPECT_EQ(f.video->isPlayingVideo(), c.playing);
        // One load per ended play, even where two end events arrive, and none while the play goes
        // on.
        EXPECT_EQ(f.count(load), c.playing ? loads : loads + 1);
    }
}

// Nothing is ready in the script, so the show never starts: no videoStart, but the end hook and
// the failed result come within playAd, along with a fresh load.
TEST(VideoRewardMaxTest, APlayRefusedFailsAtOnceAndLoads) {
    Fixture f;
    f.started();
    const int loads = f.count("TWLMaxLoadRewardedAd");
    f.video->playAd(f.collect());
    EXPECT_EQ(f.events, (Log{"videoEnd", "callback failed"}));
    EXPECT_FALSE(f.video->isPlayingVideo());
    EXPECT_EQ(f.count("TWLMaxLoadRewardedAd"), loads + 1);
}

TEST(VideoRewardMaxTest, ResetDropsTheCallbackAndAnEndWithNoPlayIsIgnored) {
    Fixture f;
    f.max->script.rewardResult = "silent";
    f.started();
    f.max->script.rewardReady = true;
    f.video->playAd(f.collect());
    // Clears the playing state as well as the callback, so the two end events emitted afterwards
    // find no play to finish.
    f.video->resetFlg();
    EXPECT_FALSE(f.video->isPlayingVideo());
    f.events.clear();
    f.max->emit("didHide", f.max->levelOf(true));
    f.max->emit("didFailToDisplay", f.max->levelOf(true));
    f.loop.advanceBy(1);
    EXPECT_EQ(f.events, Log{}); // no end hook, no callback
}

TEST(VideoRewardMaxTest, ANewIdentifierDuringAPlayRebuildsAfterItsEnd) {
    Fixture f;
    f.started();
    f.max->script.rewardReady = true;
    f.video->playAd(f.collect());
    // Initialising again now would disturb the running play, so the count has to stay at one until
    // the result has been given.
    f.video->setIDFA("again");
    f.loop.advanceBy(1);
    EXPECT_EQ(f.count("TWLMaxInitialize"), 1);
    f.loop.advanceBy(6 * SECOND);
    EXPECT_EQ(f.events.back(), "callback finished");
    EXPECT_FALSE(f.video->isPlayingVideo());
    EXPECT_EQ(f.count("TWLMaxInitialize"), 2);
}

TEST(VideoRewardMaxTest, TheLevelTextGivesTheSixDetails) {
    struct Case {
        const char* name;
        const char* level;
        std::vector<std::string> fields; // unit, network, placement, creative, code, message
    };
    // Blanks are dropped around commas but kept at the ends of the whole text, even before a
    // label: " AdUnitID:u1" still matches and gives " u1". A comma in a message cuts it, so "no
    // fill, try later" leaves "no fill", and the unlabelled rest is skipped without losing the
    // code after it.
    const Case cases[] = {
        {"plain", "AdUnitID:u1,AdNetworkName:net,Placement:p,CreativeId:c", {"u1", "net", "p", "c", "", ""}},
        {"blanks around commas, doubled commas",
         "AdUnitID:u1 ,  ,AdNetworkName:net ,, Placement:p , CreativeId:c",
         {"u1", "net", "p", "c", "", ""}},
        {"leading and trailing commas", ",AdUnitID:u1,ErrorCode:-5001,", {"u1", "", "", "", "-5001", ""}},
        {"blanks at the very ends stay", " AdUnitID:u1,CreativeId:c ", {" u1", "", "", "c ", "", ""}},
        {"a comma inside the message",
         "AdUnitID:u1,ErrorMessage:no fill, try later,ErrorCode:204",
         {"u1", "", "", "", "204", "no fill"}},
        {"no labels", "something,else", {"", "", "", "", "", ""}},
        {"a later piece wins", "AdUnitID:u1,AdUnitID:u2", {"u2", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MaxEvent e = MaxEvent::read("didLoad", c.level);
        EXPECT_EQ(e.type, "didLoad");
        EXPECT_EQ((std::vector<std::string>{e.adUnitID, e.adNetworkName, e.placement, e.creativeId,
                                            e.errorCode, e.errorMessage}),
                  c.fields);
    }
}

} // namespace
