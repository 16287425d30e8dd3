// The ads over real HTTP: the game from its title against the loopback stand-in of the ad server,
// with the blocked-ad list, the footer banner's panel on screen and a tap on it.
#include "Main.h"
#include "fake_server/FakeServer.h"
#include "harness/Harness.h"
#include "platform/CurlHttpClient.h"
#include "platform/WebViewLayer.h"
#include "system/AdManager.h"
#include "system/SceneController.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

struct AdEndToEndTest : ::testing::Test {
    AdEndToEndTest() {
        def.adjust = [this](MainDef& game) {
            curl = std::make_unique<platform::CurlHttpClient>(*game.loop);
            game.http = curl.get();
            game.domain = server.host();
        };
    }

    FakeServer server;
    std::unique_ptr<platform::CurlHttpClient> curl; // outlives the game
    HarnessDef def;
};

// The title loads the banners and shows the footer, held back while its own full-screen ad shows the
// server's page, until the player closes it; a tap on the footer's panel opens the page's link in the
// browser; the selection shows the footer too.
TEST_F(AdEndToEndTest, TheTitleAndTheSelectionShowTheFooterBannerWhoseTapOpensTheBrowser) {
    Harness h(def);
    Ad& footer = *h.game().ad_fotter;
    AdManager& ads = *h.game().adManager;
    ASSERT_TRUE(h.untilOverWire([&] { return footer.isReady() && h.game().ad_rectan_600->isReady(); }, 600));
    rt::Node* panel = h.stage().childByName("WebViewLayer")->childByName("WebViewPanel2");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(h.untilOverWire([&] { return ads.zengamen() && ads.zengamen()->getStat() == 2; }, 24 * 4));
    h.frames(1);
    EXPECT_FALSE(panel->visible()) << "the own full-screen ad of the title covers it";
    h.tap("Zengamen/ad_waku/close_btn");
    ASSERT_TRUE(h.untilOverWire([&] { return panel->visible(); }, 24 * 4));
    EXPECT_FALSE(ads._is_disp_jishaZengamen());
    EXPECT_EQ(ads.adNG->get_ng_list(), (std::vector<std::string>{"blocked.test", "/ad/click/blocked"}));
    EXPECT_EQ(ads.checkOKFlg, 1);
    const rt::Rect box = panel->boundsIn(&h.stage());
    EXPECT_EQ(box, (rt::Rect{0, 1020, 640, 100})) << "the visible area's bottom 100 points";
    EXPECT_EQ(h.stage().targetAt({320, 1070})->parent(), panel) << "the panel takes the touch, not the game";
    h.down({320, 1070});
    h.up({320, 1070});
    ASSERT_TRUE(h.untilOverWire([&] { return !h.opened().empty(); }, 10));
    EXPECT_EQ(h.opened(), (std::vector<std::string>{server.address() + "/ad/click/fotter"}));
    const auto requests = server.requests();
    const auto page = std::find_if(requests.begin(), requests.end(), [](const FakeServer::Request& r) {
        return r.path == "/ad/vemo/vemo_fotter.php";
    });
    ASSERT_NE(page, requests.end());
    EXPECT_EQ(
        page->query.substr(0, page->query.find("&xram=")),
        "app_id=170&c_h=1120&c_w=640&s_h=1120&s_w=640&d_h=1120&d_w=640&v_no=1.0.0&airVer=1&platform=native");

    h.game().sceneController->toScene("SelectScene");
    ASSERT_TRUE(
        h.untilOverWire([&] { return h.game().sceneController->getStartSceneClass() == "SelectScene"; }, 60));
    h.frames(1); // the panels follow their views on the next tick
    EXPECT_TRUE(panel->visible()) << "the selection shows the footer";
    EXPECT_EQ(panel->boundsIn(&h.stage()), (rt::Rect{0, 1020, 640, 100}));
}

} // namespace
