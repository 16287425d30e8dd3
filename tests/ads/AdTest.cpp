// One web-view ad slot over the scripted server, on the desktop's screen (one pixel per point): its
// completion rules over the page title, its clock, the click-out rules and the refused placements.
#include "system/Ad.h"

#include "platform/FakeHttpClient.h"
#include "platform/WebViewLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using platform::FakeHttpClient;
using Log = std::vector<std::string>;

constexpr rt::Micros SECOND = 1'000'000;
// Already carries a query, so the slot's own parameters are expected to follow with `&`.
constexpr const char* URL = "http://ads.test/ad/vemo/vemo_fotter.php?app_id=170";

struct Slot {
    explicit Slot(int reloadSec = 60) {
        Ad::Hooks hooks;
        // The hooks read the fields of this object at each call, so a test can change `covered`,
        // `paused` or `ngList` while the slot runs.
        hooks.covered = [this](bool) { return covered; };
        hooks.pageOk = [this] { ++pageOks; };
        hooks.adId = [] { return "ID 1"; };
        hooks.ngList = [this] { return ngList; };
        hooks.paused = [this] { return paused; };
        hooks.random = [](int, int) { return 5; };
        hooks.openBrowser = [this](const std::string& address) { opened.push_back(address); };
        ad =
            std::make_unique<Ad>(Ad::Def{&loop, layer.get(), {}, std::move(hooks), URL, reloadSec, 640, 100});
    }
    const platform::WebView& view() { return ad->webView().native(); }
    // A hidden view is parked at negative coordinates, so the sign of y is enough to tell whether
    // it is on the screen.
    bool onScreen() { return view().viewPort().y >= 0; }
    std::size_t requests() const { return http.sent().size(); }
    void seconds(double s) { loop.advanceBy(static_cast<rt::Micros>(s * SECOND)); }

    rt::Loop loop{24};
    FakeHttpClient http{loop};
    // The layer is built on `http` and `loop`, which therefore have to be declared before it. `ad`
    // comes last and is destroyed first, while the others still exist.
    std::shared_ptr<platform::WebViewLayer> layer =
        std::make_shared<platform::WebViewLayer>(http, loop, 1, rt::Point{});
    bool covered = false, paused = false;
    int pageOks = 0;
    std::vector<std::string> ngList, opened;
    std::unique_ptr<Ad> ad;
};

// The link leads to another host than the slot's own address, which gives the tap test a page to
// leave for.
std::string page(const std::string& title) {
    return "<title>" + title + "</title><a href=\"http://shop.test/item\">x</a>";
}

TEST(AdTest, TheTitleDecidesBetweenAShownPageAndARetriedReviewPage) {
    struct Case {
        const char* name;
        std::string body;
        bool ready;
    };
    // The refusing words are found anywhere in the title and case counts: "Nothing" contains "Not"
    // and is refused, while "notice" passes. A page without a title is refused as well.
    const Case cases[] = {
        {"a banner", page("おすすめのアプリ"), true}, {"404", page("404 Not Found"), false},
        {"Not anywhere", page("Nothing"), false},     {"ページが", page("ページが見つかりません"), false},
        {"no title", "<p>審査中</p>", false},         {"lower-case not", page("notice"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slot s;
        s.http.script(FakeHttpClient::answer(c.body));
        s.ad->_start({0, 1020, 640, 100});
        s.seconds(0.1);
        // Shows both hooks at work: the fixed random number 5, and the identifier with its space
        // encoded as `%20`.
        EXPECT_EQ(s.http.sent().at(0).request.url, std::string(URL) + "&xram=5&ad_id=ID%201");
        EXPECT_EQ(s.ad->isReady(), c.ready);
        EXPECT_EQ(s.onScreen(), c.ready);
        EXPECT_EQ(s.pageOks, c.ready ? 1 : 0);
        EXPECT_EQ(s.ad->log.back(), c.ready ? Ad::DISPLAY_OK : Ad::DISPLAY_NG);
        if (c.ready) {
            EXPECT_EQ(s.view().viewPort(), (rt::Rect{0, 1020, 640, 100}));
        }
        // Scripted before the clock passes the tick at 10 s, so that a retry finds a reply. A
        // shown page leaves it unused, since its reload is due only after 60 s.
        s.http.script(FakeHttpClient::answer(c.body));
        s.seconds(10);
        EXPECT_EQ(s.requests(), c.ready ? 1u : 2u) << "a failed slot retries on the next tick";
    }
}

// Ticks of 10 s: a started slot reloads on the 6th; a stopped one not, and its failures are retried
// every tick all the same.
TEST(AdTest, TheClockReloadsStartedSlotsAndRetriesFailedOnesEvenStopped) {
    struct Case {
        const char* name;
        bool stopped;
        bool failing;
        std::vector<double> requestsAt; // seconds
    };
    const Case cases[] = {
        {"started", false, false, {0, 60, 120}},
        {"stopped", true, false, {0}},
        {"started, failing", false, true, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}},
        {"stopped, failing", true, true, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slot s;
        // More replies than needed: a failing slot asks 13 times, from 0 to 120 s in steps of 10.
        for (int i = 0; i < 20; ++i)
            s.http.script(c.failing ? FakeHttpClient::failure() : FakeHttpClient::answer(page("広告")));
        s.ad->_start({0, 1020, 640, 100});
        // Stopped before the clock has moved, so that what follows is the behaviour of a stopped
        // slot from its first load on.
        if (c.stopped) s.ad->_stop();
        std::vector<double> at;
        // Steps of 0.1 s up to 125 s: past the tick at 120 s and short of the one at 130 s. At the
        // start of step `t` the clock stands at `t` / 10 s, which is the time noted for a new
        // request.
        for (int t = 0; t <= 1250; ++t) {
            while (at.size() < s.requests())
                at.push_back(t / 10.0);
            s.seconds(0.1);
        }
        EXPECT_EQ(at, c.requestsAt);
    }
}

TEST(AdTest, ALoadAskedWithinFiveSecondsIsRefusedAndAHungOneReplacedAfter) {
    Slot s;
    s.http.script(FakeHttpClient::silence());
    s.ad->_start({0, 1020, 640, 100});
    s.seconds(3);
    // A count other than 0, so that the reset by the refused reload can be seen.
    s.ad->timerCnt = 4;
    s.ad->_reload();
    EXPECT_EQ(s.requests(), 1u) << "refused at 3 s";
    EXPECT_EQ(s.ad->timerCnt, 0) << "the count is reset all the same";
    // Brings the age of the hung load to exactly 5 s, the first moment at which a new one is
    // accepted.
    s.seconds(2);
    s.http.script(FakeHttpClient::answer(page("広告")));
    s.ad->_reload();
    EXPECT_EQ(s.requests(), 2u) << "the hung load is stopped at 5 s";
    EXPECT_TRUE(s.http.sent()[0].cancelled);
    s.seconds(0.1);
    EXPECT_TRUE(s.ad->isReady());
}

// A tap on the shown banner (the page's first link) against the blocked-ad list.
TEST(AdTest, ATapLeavesForTheBrowserOnlyFromTheOwnPageAndUnlessListed) {
    struct Case {
        const char* name;
        std::vector<std::string> list;
        bool click;
    };
    const Case cases[] = {
        {"empty list: followed inside", {}, false},
        {"a listed fragment: followed inside", {"nothing.test", " shop.test\r\n"}, false},
        {"own page: to the browser", {"nothing.test", "  "}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slot s;
        s.ngList = c.list;
        s.http.script(FakeHttpClient::answer(page("広告")));
        // Used only when the link is followed inside the slot, which makes the second request; a
        // tap sent to the browser leaves it unused.
        s.http.script(FakeHttpClient::answer(page("店")));
        s.ad->_start({0, 1020, 640, 100});
        s.seconds(0.1);
        // `follow` belongs to the HTTP view and not to the general interface. The cast to a
        // reference throws if the slot holds another kind of view.
        auto& view = dynamic_cast<platform::HttpWebView&>(s.ad->webView().native());
        view.follow();
        s.seconds(0.1);
        EXPECT_EQ(s.opened, c.click ? Log{"http://shop.test/item"} : Log{});
        EXPECT_EQ(std::count(s.ad->log.begin(), s.ad->log.end(), Ad::CLICK), c.click ? 1 : 0);
        EXPECT_EQ(s.requests(), c.click ? 1u : 2u);
    }
}

TEST(AdTest, StartsAreRefusedOffTheScreen) {
    struct Case {
        const char* name;
        std::function<void(Ad&)> place;
        int started;
    };
    // Each case sits on a limit: the parking place at -1000 does not count as a placement, 1041 is
    // the widest footer accepted, and a width of half a point is too small.
    const Case cases[] = {
        {"rectangle never placed", [](Ad& ad) { ad._set_position_old(-1000, -1000, 600, 500); }, 0},
        {"footer at 1042 wide", [](Ad& ad) { ad._setOnlyDisplayFotter(1042, 1120); }, 0},
        {"footer at 1041 wide", [](Ad& ad) { ad._setOnlyDisplayFotter(1041, 1120); }, 1},
        {"no width", [](Ad& ad) { ad._set_position_old(0, 0, 0.5, 100); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slot s;
        c.place(*s.ad);
        // Started without a rectangle, so the slot uses the one that `place` has just set. A
        // refused start must leave both the flag and the request count at 0.
        s.ad->_start();
        EXPECT_EQ(s.ad->startFlg, c.started);
        EXPECT_EQ(s.requests(), static_cast<std::size_t>(c.started));
    }
}

TEST(AdTest, CoveredSuspendedAndResumed) {
    Slot s;
    s.http.script(FakeHttpClient::answer(page("広告")));
    s.ad->_start({0, 1020, 640, 100});
    s.seconds(0.1);
    ASSERT_TRUE(s.onScreen());
    s.covered = true;
    // Starting again under an overlay moves the shown view away and marks the slot as suspended,
    // which `_onActive` undoes once the overlay is gone.
    s.ad->_start();
    EXPECT_FALSE(s.onScreen()) << "an own overlay covers it";
    EXPECT_EQ(s.ad->chudanFlg, 1);
    s.covered = false;
    s.ad->_onActive();
    EXPECT_TRUE(s.onScreen());
    s.ad->_stop();
    // Resuming must not bring back a slot that was stopped; it stays parked with its size kept.
    s.ad->_onActive();
    EXPECT_EQ(s.view().viewPort(), (rt::Rect{-1000, -1000, 640, 100})) << "a stopped slot is parked";
    // No rectangle is given, so the slot returns to its earlier placement, and the page already
    // loaded is shown again.
    s.ad->_start();
    EXPECT_TRUE(s.onScreen()) << "the clock goes on: no second one";
}

} // namespace
