// The desktop's web view over the scripted HTTP client: what completes and what fails, the title and
// the location, stop, the taps on a page and the panels of the layer.
#include "platform/HttpWebView.h"
#include "platform/FakeHttpClient.h"
#include "platform/WebViewLayer.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::FakeHttpClient;
using Log = std::vector<std::string>;

// Joins a view and a scripted client on one loop and turns the view's three callbacks into log
// lines, so a test can compare the kind, order and text of events in one vector. The members are
// built in the order they are declared: the client needs the loop, and the view needs both.
struct Fixture {
    Fixture() {
        view.listen({[this] { log.push_back("complete " + view.title() + " @ " + view.location()); },
                     [this] { log.push_back("error"); },
                     [this](platform::WebView::Navigation& n) {
                         // The target is logged before the decision, so a cancelled change still
                         // leaves its line. The cancel flag is read when the event fires, which
                         // lets a test set it after the fixture is built.
                         log.push_back("changing " + n.target);
                         n.cancelled = cancel;
                     }});
    }
    // Delivers what is queued, then moves the clock by one millisecond (the loop counts in
    // microseconds). That is enough for an answer without delay and for a page of one slice; a
    // longer page needs frames on top.
    void settle() {
        loop.runPending();
        loop.advanceBy(1000);
    }
    rt::Loop loop{24};
    FakeHttpClient http{loop};
    platform::HttpWebView view{http, loop};
    Log log;
    bool cancel = false;
};

TEST(HttpWebViewTest, AnyAnswerCompletesWithItsTitleAndTheAddressAskedFor) {
    struct Case {
        const char* name;
        FakeHttpClient::Reply reply;
        const char* address;
        Log expected;
    };
    // An empty title leaves two spaces in the expected line, because "complete " and " @ " meet
    // with nothing between them. The statuses 404 and 500 count as answers and complete. The last
    // case scripts a good answer, so its error can only come from the scheme of the address.
    const Case cases[] = {
        {"a page",
         FakeHttpClient::answer("<html><head><TITLE> 広告 </TITLE></head></html>"),
         "http://ads.test/a.php?x=1",
         {"complete 広告 @ http://ads.test/a.php?x=1"}},
        {"the first title",
         FakeHttpClient::answer("<title>一</title><title>二</title>"),
         "https://ads.test/",
         {"complete 一 @ https://ads.test/"}},
        {"no title",
         FakeHttpClient::answer("<p>body</p>"),
         "http://ads.test/b",
         {"complete  @ http://ads.test/b"}},
        {"a 404 page",
         FakeHttpClient::answer("<title>404 Not Found</title>", 404),
         "http://ads.test/c",
         {"complete 404 Not Found @ http://ads.test/c"}},
        {"a 500 page",
         FakeHttpClient::answer("", 500),
         "http://ads.test/d",
         {"complete  @ http://ads.test/d"}},
        {"no connection", FakeHttpClient::failure(), "http://ads.test/e", {"error"}},
        {"not a web address", FakeHttpClient::answer("<title>x</title>"), "file:///etc/passwd", {"error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.http.script(c.reply);
        f.view.loadURL(c.address);
        // The loop has not run yet, so an outcome known at once, such as a refused address, must
        // be queued as well and not reported from within loadURL.
        EXPECT_TRUE(f.log.empty()) << "never inside the call";
        f.settle();
        EXPECT_EQ(f.log, c.expected);
    }
}

TEST(HttpWebViewTest, StopAndANewLoadDropTheRunningLoadWithoutAnEvent) {
    Fixture f;
    // Silence leaves the request open, so the test itself chooses when the answer comes: here
    // after the stop, when it must be ignored.
    f.http.script(FakeHttpClient::silence());
    f.view.loadURL("http://ads.test/slow");
    f.view.stop();
    f.http.respond(0, FakeHttpClient::answer("<title>late</title>"));
    f.settle();
    EXPECT_TRUE(f.log.empty());
    f.http.script(FakeHttpClient::silence());
    f.http.script(FakeHttpClient::answer("<title>new</title>"));
    f.view.loadURL("http://ads.test/slow2");
    f.view.loadURL("http://ads.test/new");
    // Requests are numbered from 0 over the life of the client: slow is 0, slow2 is 1 and new is
    // 2. This answers the load that the third one replaced, and its title must not reach the log.
    f.http.respond(1, FakeHttpClient::answer("<title>late</title>"));
    f.settle();
    EXPECT_EQ(f.log, (Log{"complete new @ http://ads.test/new"}));
}

TEST(HttpWebViewTest, ATapFollowsTheFirstLinkAfterTheCancellableChange) {
    struct Case {
        const char* name;
        const char* page;
        bool cancel;
        Log expected;
        // Counts the load of the page itself too, so 1 means that the tap fetched nothing and 2
        // that the link was requested.
        std::size_t requests;
    };
    // A root-relative link keeps the scheme, host and port of the page and drops its folder:
    // /click.php on ads.test:8080/ad/page.php becomes ads.test:8080/click.php. The script link is
    // announced as a change like the others, but neither a request nor an error follows it.
    const Case cases[] = {
        {"absolute",
         "<a href=\"http://shop.test/x?a=1\">x</a><a href='http://other.test/'>y</a>",
         false,
         {"changing http://shop.test/x?a=1", "complete  @ http://shop.test/x?a=1"},
         2},
        {"root-relative",
         "<a class='b' href='/click.php?id=3'>x</a>",
         false,
         {"changing http://ads.test:8080/click.php?id=3", "complete  @ http://ads.test:8080/click.php?id=3"},
         2},
        {"cancelled", "<a href=\"http://shop.test/\">x</a>", true, {"changing http://shop.test/"}, 1},
        {"not http", "<a href=\"javascript:run()\">x</a>", false, {"changing javascript:run()"}, 1},
        {"no link", "<p>none</p>", false, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.cancel = c.cancel;
        f.http.script(FakeHttpClient::answer(c.page));
        f.http.script(FakeHttpClient::answer(""));
        f.view.loadURL("http://ads.test:8080/ad/page.php");
        f.settle();
        // Drops the completion of the first page, so that the expected log holds the events of the
        // tap alone.
        f.log.clear();
        f.view.follow();
        f.settle();
        EXPECT_EQ(f.log, c.expected);
        EXPECT_EQ(f.http.sent().size(), c.requests);
    }
}

// Pages of every size end in one event without holding up a frame: each tick reads at most one
// slice, so a page completes on the tick its last slice is read (counted from the answer), a page over
// the cap fails at once, a cut page completes with what it has, and a slow page just comes later.
TEST(HttpWebViewTest, APageIsReadInSlicesOfAFrameAndAPageOverTheCapFails) {
    using platform::HttpWebViewPage;
    // Appends whole pieces until the size is reached, then cuts to the exact byte count, so the
    // page may end inside a piece. With "<a " and 1 MB (1,048,576 bytes) one byte is left over
    // after the last whole piece, and the page ends in a lone "<".
    const auto repeated = [](const std::string& piece, std::size_t bytes) {
        std::string page;
        page.reserve(bytes + piece.size());
        while (page.size() < bytes)
            page += piece;
        page.resize(bytes);
        return page;
    };
    // Division rounded up: a page one byte longer than a full slice needs a second slice, while an
    // exact multiple needs no extra one.
    const auto slices = [](std::size_t bytes) {
        return static_cast<int>((bytes + HttpWebViewPage::BYTES_PER_FRAME - 1) /
                                HttpWebViewPage::BYTES_PER_FRAME);
    };
    struct Case {
        const char* name;
        std::string page;
        rt::Micros delay; // of the answer
        Log expected;
        int ticks; // after the answer, until the event
    };
    // Ends inside the quoted address of a link, with the quote and the tag still open. The title
    // before it must be found all the same.
    const std::string cut = "<title>広告</title><p><a class='x' href=\"http://shop.test/ite";
    const std::string title = "<title>長い</title>";
    // The filler is shortened by the bytes of the title (21, as each of the two characters takes
    // three in UTF-8), which makes the page exactly as long as the cap allows.
    const std::string longest = title + repeated("<a ", HttpWebViewPage::MAX_BYTES - title.size());
    // The first slice is read on the tick of the answer, so n slices end n - 1 ticks later and a
    // page of one slice ends after 0. The page over the cap also has 0, since it fails without
    // being read.
    const Case cases[] = {
        {"1 MB of <a", repeated("<a ", 1u << 20), 0, {"complete  @ http://ads.test/p"}, slices(1u << 20) - 1},
        {"4 MB of <a", repeated("<a ", 4u << 20), 0, {"complete  @ http://ads.test/p"}, slices(4u << 20) - 1},
        {"the longest page read",
         longest,
         0,
         {"complete 長い @ http://ads.test/p"},
         slices(HttpWebViewPage::MAX_BYTES) - 1},
        {"over the cap", repeated("<a ", HttpWebViewPage::MAX_BYTES + 1), 0, {"error"}, 0},
        {"cut in a tag", cut, 0, {"complete 広告 @ http://ads.test/p"}, 0},
        {"slow", "<title>遅い</title>", 4'000'000, {"complete 遅い @ http://ads.test/p"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.http.script(FakeHttpClient::answer(c.page, 200, c.delay));
        f.view.loadURL("http://ads.test/p");
        if (c.delay > 0) {
            // Stops one microsecond short of the answer, at 3,999,999 of 4,000,000. The single
            // microsecond below then brings the answer in the slow case just as in those without
            // delay.
            f.loop.advanceBy(c.delay - 1);
            ASSERT_TRUE(f.log.empty()) << "nothing before the answer";
        }
        f.loop.advanceBy(1); // the answer, and the first slice
        const std::uint64_t answered = f.loop.ticks();
        // The log must be empty before each of these ticks and full after the last, so an event
        // that comes a tick early fails here and one that comes late fails below.
        for (int tick = 0; tick < c.ticks; ++tick) {
            ASSERT_TRUE(f.log.empty()) << "read on, not yet done at tick " << tick;
            f.loop.frames(1);
        }
        EXPECT_EQ(f.log, c.expected);
        EXPECT_EQ(f.loop.ticks() - answered, static_cast<std::uint64_t>(c.ticks));
        f.loop.frames(3);
        EXPECT_EQ(f.log, c.expected) << "one event only";
    }
}

TEST(HttpWebViewTest, ALinkIsFoundAcrossSlicesAndAStopDropsAPageBeingRead) {
    Fixture f;
    // Leaves room for three bytes in the first slice, so it ends right after "<A " and HREF starts
    // the second. A search that began anew with each slice would miss the link.
    std::string page(platform::HttpWebViewPage::BYTES_PER_FRAME - 3, ' ');
    page += "<A HREF='http://shop.test/far'>x</A>";
    f.http.script(FakeHttpClient::answer(page));
    f.view.loadURL("http://ads.test/p");
    f.settle();
    f.loop.frames(1);
    EXPECT_EQ(f.view.firstLink(), "http://shop.test/far");
    f.log.clear();
    f.http.script(FakeHttpClient::answer(std::string(4u << 20, 'x')));
    f.view.loadURL("http://ads.test/q");
    // Brings the answer and the first slice only, so the stop falls in the middle of reading the
    // page.
    f.loop.advanceBy(1);
    f.view.stop();
    f.loop.frames(40);
    EXPECT_TRUE(f.log.empty());
    // The dropped load leaves no trace in the location, which still names the last page that
    // completed.
    EXPECT_EQ(f.view.location(), "http://ads.test/p");
}

// Panels at the views' rectangles (screen pixels at 2 per point, the visible area from y -50),
// drawn only for a visible, on-screen view with a page; a tap on a panel is the page's tap.
TEST(WebViewLayerTest, PanelsShowTheTitleAtTheViewAndTakeItsTaps) {
    rt::Loop loop{24};
    FakeHttpClient http{loop};
    auto stage = std::make_shared<rt::Stage>(loop);
    auto game = std::make_shared<rt::Node>();
    stage->addChild(game);
    auto layer = std::make_shared<platform::WebViewLayer>(http, loop, 2.0, rt::Point{0, -50});
    stage->addChild(layer);
    auto view = layer->createWebView();
    stage->addChild(std::make_shared<rt::Node>()); // the game adds on top later; the layer stays above
    // One reply for the page and one for the link behind the tap, used in the order of the
    // requests.
    http.script(FakeHttpClient::answer("<title>おすすめ</title><a href='http://shop.test/'>x</a>"));
    http.script(FakeHttpClient::answer("<title>お店</title>"));
    view->setViewPort({0, 2000, 1280, 200});
    loop.frames(1);
    auto& panel = *layer->childByName("WebViewPanel1");
    EXPECT_FALSE(panel.visible()) << "no page yet";
    view->loadURL("http://ads.test/ad.php");
    loop.frames(1);
    ASSERT_TRUE(panel.visible());
    EXPECT_EQ(stage->children().back(), layer);
    // Pixels are halved into points, so (0, 2000, 1280, 200) becomes (0, 1000, 640, 100), and the
    // top of the visible area at -50 moves y to 950. The tap at (320, 1000) below is the centre of
    // this panel.
    EXPECT_EQ(panel.boundsIn(stage.get()), (rt::Rect{0, 950, 640, 100}));
    const auto titles = [&] {
        std::string text;
        for (const auto& child : panel.children())
            if (auto* field = dynamic_cast<rt::TextField*>(child.get())) text = field->text();
        return text;
    };
    EXPECT_EQ(titles(), "おすすめ");
    int gameTouches = 0;
    game->addPointerListener(rt::PointerEvent::Type::Up, [&](const rt::PointerEvent&) { ++gameTouches; });
    stage->pointerDown(0, {320, 1000});
    stage->pointerUp(0, {320, 1000});
    loop.frames(2);
    EXPECT_EQ(http.sent().back().request.url, "http://shop.test/");
    EXPECT_EQ(titles(), "お店");
    EXPECT_EQ(gameTouches, 0);
    // The first rectangle lies wholly above the visible area, from y -1050 to -950 in points; the
    // second has no size.
    for (const rt::Rect hiddenAt : {rt::Rect{0, -2000, 1280, 200}, rt::Rect{0, 100, 0, 0}}) {
        view->setViewPort(hiddenAt);
        loop.frames(1);
        EXPECT_FALSE(panel.visible());
    }
    // The view goes back to a place where its panel showed, so that only setVisible can be what
    // hides it.
    view->setViewPort({0, 2000, 1280, 200});
    view->setVisible(false);
    loop.frames(1);
    EXPECT_FALSE(panel.visible());
}

} // namespace
