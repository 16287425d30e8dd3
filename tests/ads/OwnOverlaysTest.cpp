// The own full-screen ad and the own app wall in the running game: their page addresses on phones of
// three shapes and on the desktop, the full-screen ad's page within and after its 3 s, the titles
// that count as error pages, a tap on a link, the wall's reopening and failure, and the ad manager's
// rule that one overlay shows at a time.
#include "system/Appjisha.h"
#include "system/Zengamen.h"

#include "Main.h"
#include "harness/Harness.h"
#include "platform/FakeHttpClient.h"
#include "system/AdManager.h"
#include "system/SceneController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Log = std::vector<std::string>;
using platform::FakeHttpClient;

constexpr const char* ZENGAMEN_PAGE = "/app_cm/300x250_disp_ver2.php?";
constexpr const char* WALL_PAGE = "/prof/index_ver3.php?";

std::string page(const std::string& title) {
    return "<html><head><title>" + title + "</title></head><body><a href=\"http://ads.invalid/app\">" +
           title + "</a></body></html>";
}

// The title with the launch's own full-screen ad gone, the banners suspended by nothing.
struct Title {
    explicit Title(HarnessDef def = {}) : h(def) {
        h.until([&] { return h.game().sceneController->getStartSceneClass() == "TitleScene"; }, 240);
        h.frames(2);
        ads()._stop_jishaZengamen();
        mark = ads().log.size();
    }
    AdManager& ads() { return *h.game().adManager; }
    int count(const std::string& line) const {
        const Log& log = h.game().adManager->log;
        return static_cast<int>(std::count(log.begin() + static_cast<std::ptrdiff_t>(mark), log.end(), line));
    }
    // The queries of the requests for `path` so far.
    Log queries(const std::string& path) const {
        Log found;
        for (const auto& sent : h.http())
            if (const std::size_t at = sent.request.url.find(path); at != std::string::npos)
                found.push_back(sent.request.url.substr(at + path.size()));
        return found;
    }
    void startZengamen(FakeHttpClient::Reply reply) {
        h.httpClient().script(std::move(reply));
        ads()._start_jishaZengamen();
    }

    Harness h;
    std::size_t mark = 0;
};

TEST(OwnOverlays, ThePageAddressesFollowTheScreenAndCarryNoAdvertisingId) {
    struct Case {
        const char* name;
        const char* manufacturer;
        int width, height; // the screen, pixels
        const char *zengamen, *wall;
        int viewWidth, viewHeight; // the wall's web view, points
    };
    const Case cases[] = {
        {"the desktop", "Linux", 640, 1120,
         "app_id=170&d_h=1120&d_w=640&v_no=1.0.0&airVer=1&platform=native&xram=1",
         "app_id=170&v_no=1.0.0&width=620&height=1000&airVer=1&platform=native&xram=1", 620, 1000},
        {"a tall phone: the wall counts 1280 at most", "iOS Apple", 1080, 2400,
         "app_id=170&d_h=1422&d_w=640&v_no=1.0.0&airVer=1&platform=native&xram=1",
         "app_id=170&v_no=1.0.0&width=620&height=1160&airVer=1&platform=native&xram=1", 620, 1160},
        {"a 3:4 tablet, 840 points wide", "Android Tab", 1536, 2048,
         "app_id=170&d_h=1120&d_w=840&v_no=1.0.0&airVer=1&platform=native&xram=1",
         "app_id=170&v_no=1.0.0&width=620&height=1000&airVer=1&platform=native&xram=1", 820, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HarnessDef def;
        def.screenWidth = c.width;
        def.screenHeight = c.height;
        def.adjust = [&](MainDef& game) {
            game.services.device.manufacturer = c.manufacturer;
            game.services.device.screenWidth = c.width;
            game.services.device.screenHeight = c.height;
        };
        Title t(def);
        t.ads()._start_jishaZengamen();
        t.ads()._start_jishaWall();
        EXPECT_EQ(t.queries(ZENGAMEN_PAGE).back(), c.zengamen);
        EXPECT_EQ(t.queries(WALL_PAGE), Log{c.wall});
        ASSERT_TRUE(t.ads().wall());
        EXPECT_EQ(t.ads().wall()->ad().adW, c.viewWidth);
        EXPECT_EQ(t.ads().wall()->ad().adH, c.viewHeight);
    }
}

// The page has 3 s to come; only a page with a proper title is shown, and each report comes once.
TEST(OwnOverlays, TheFullScreenAdShowsAGoodPageThatComesWithinThreeSeconds) {
    struct Case {
        const char* name;
        std::string title;
        int status;
        int afterMs;      // the page's answer
        int ok, ng, stop; // reports after 5 s
        bool shownAt2s;   // the frame and its close button
    };
    const Case cases[] = {
        {"a good page in 1 s", "あたらしいアプリ", 200, 1000, 1, 0, 0, true},
        {"a good page after 4 s: closed at 3 s, not shown", "あたらしいアプリ", 200, 4000, 0, 0, 1, false},
        {"an empty title after 4 s: the failure follows the stop", "", 200, 4000, 0, 1, 1, false},
        {"an error page", "ページが見つかりません", 404, 500, 0, 1, 0, false},
        {"an error page in English", "Not Found", 404, 500, 0, 1, 0, false},
        {"404 in front", "404 Not Found", 404, 500, 0, 1, 0, false},
        {"no title", "", 200, 500, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Title t;
        t.startZengamen(FakeHttpClient::answer(page(c.title), c.status, c.afterMs * 1000));
        ASSERT_TRUE(t.ads()._is_disp_jishaZengamen()) << "shown while it loads";
        t.h.ms(2000);
        Zengamen& ad = *t.ads().zengamen();
        EXPECT_EQ(ad.getStat() == 2, c.shownAt2s);
        EXPECT_EQ(t.h.shown("Zengamen/ad_waku/close_btn"), c.shownAt2s);
        t.h.ms(3000);
        EXPECT_EQ(t.count("call_zengamen_ok"), c.ok);
        EXPECT_EQ(t.count("call_zengamen_ng"), c.ng);
        EXPECT_EQ(t.count("call_zengamen_stop 0"), c.stop);
        EXPECT_EQ(t.ads()._is_disp_jishaZengamen(), c.ok == 1);
        EXPECT_EQ(t.count("_adActiveAll"), c.ng + c.stop) << "each close or failure resumes the banners";
    }
}

// A tap on the page's link opens the browser and leaves the overlay as it was.
TEST(OwnOverlays, ATapOnALinkOfThePageOpensTheBrowser) {
    struct Case {
        const char* name;
        std::function<void(Title&)> open;
        std::function<bool(Title&)> shown;
    };
    const Case cases[] = {
        {"the full-screen ad",
         [](Title& t) { t.startZengamen(FakeHttpClient::answer(page("あたらしいアプリ"))); },
         [](Title& t) { return t.ads()._is_disp_jishaZengamen(); }},
        {"the wall",
         [](Title& t) {
             t.h.httpClient().script(FakeHttpClient::answer(page("おすすめアプリ")));
             t.ads()._start_jishaWall();
         },
         [](Title& t) { return t.ads()._is_disp_jishaWall(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Title t;
        c.open(t);
        t.h.frames(2);
        t.h.down({320, 631});
        t.h.up({320, 631});
        t.h.frames(1);
        EXPECT_EQ(t.h.opened(), Log{"http://ads.invalid/app"});
        EXPECT_TRUE(c.shown(t));
    }
}

TEST(OwnOverlays, TheWallReopensWithoutALoadStaysOpenWhenItFailsAndItsCloseResumesTheBanners) {
    struct Case {
        const char* name;
        FakeHttpClient::Reply reply;
        int stat;          // after the page's answer
        bool loadingShown; // its indicator
        int requests;      // after the close and the second open
    };
    const Case cases[] = {
        {"a good page", FakeHttpClient::answer(page("おすすめアプリ")), 2, false, 1},
        {"a missing page", FakeHttpClient::answer("", 404), 9, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Title t;
        t.h.httpClient().script(c.reply);
        t.ads()._start_jishaWall();
        t.h.frames(2);
        Appjisha& wall = *t.ads().wall();
        EXPECT_EQ(wall.getStat(), c.stat);
        EXPECT_TRUE(t.ads()._is_disp_jishaWall()) << "open, also when its page failed";
        EXPECT_EQ(t.h.shown("Appjisha/loading"), c.loadingShown);
        EXPECT_EQ(t.count("_adChudanAll"), 1);
        t.h.tap("Appjisha/close_btn");
        EXPECT_FALSE(t.ads()._is_disp_jishaWall());
        EXPECT_EQ(t.count("call_appJisha_stop 0"), 1);
        EXPECT_EQ(t.count("_adActiveAll"), 1) << "the close resumes the banners";
        t.h.httpClient().script(FakeHttpClient::answer("", 404));
        t.ads()._start_jishaWall();
        t.h.frames(2);
        EXPECT_EQ(t.ads().wall(), &wall) << "the same wall";
        EXPECT_EQ(static_cast<int>(t.queries(WALL_PAGE).size()), c.requests);
    }
}

// At most one of the own overlays shows; a stop drops the instance, and a scene change stops both.
TEST(OwnOverlays, OneOverlayShowsAtATime) {
    struct Case {
        const char* name;
        std::function<void(Title&)> act;
        bool zengamen, wall;
        int resumed; // _adActiveAll by the closes
    };
    const Case cases[] = {
        {"the wall over the full-screen ad",
         [](Title& t) {
             t.ads()._start_jishaZengamen();
             t.ads()._start_jishaWall();
         },
         false, true, 1},
        {"the full-screen ad over the wall",
         [](Title& t) {
             t.ads()._start_jishaWall();
             t.ads()._start_jishaZengamen();
         },
         true, false, 1},
        {"a stop of a full-screen ad that failed: dropped, no banner resumed by the stop",
         [](Title& t) {
             t.ads()._start_jishaZengamen(); // the harness's server has no page for it
             t.h.frames(2);                  // failed: one resume
             t.ads()._stop_jishaZengamen();
         },
         false, false, 1},
        {"a scene change",
         [](Title& t) {
             t.ads()._start_jishaWall();
             t.h.game().sceneController->toScene("SelectScene");
             t.h.frames(2);
         },
         false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Title t;
        c.act(t);
        EXPECT_EQ(t.ads()._is_disp_jishaZengamen(), c.zengamen);
        EXPECT_EQ(t.ads()._is_disp_jishaWall(), c.wall);
        EXPECT_EQ(t.count("_adActiveAll"), c.resumed);
    }
}

} // namespace
