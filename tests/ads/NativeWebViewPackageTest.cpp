// Placing ad web views: the conversion into screen pixels, off-screen requests, and banners under an
// own overlay.
#include "system/NativeWebViewPackage.h"

#include "platform/FakeHttpClient.h"
#include "platform/HttpWebView.h"

#include <gtest/gtest.h>

namespace {

using Screen = NativeWebViewPackage::Screen;

Screen phone(const char* maker, double rx, double ry, double dw, double dh, double ww, double wh,
             double dpi) {
    Screen s;
    s.device.manufacturer = maker;
    s.device.dpi = dpi;
    s.RX = rx;
    s.RY = ry;
    s.DW = dw;
    s.DH = dh;
    s.WW = ww;
    s.WH = wh;
    return s;
}

// Compares with a tolerance of 1e-3, because scales such as 2048 / 1120 have no exact binary value
// and an equality check could fail on rounding alone.
void expectNear(const rt::Rect& got, const rt::Rect& expected) {
    EXPECT_NEAR(got.x, expected.x, 1e-3);
    EXPECT_NEAR(got.y, expected.y, 1e-3);
    EXPECT_NEAR(got.width, expected.width, 1e-3);
    EXPECT_NEAR(got.height, expected.height, 1e-3);
}

TEST(NativeWebViewPackageTest, ConvertsStagePointsIntoScreenPixels) {
    struct Case {
        const char* name;
        Screen screen;
        rt::Rect in, out;
    };
    // The low-dpi iOS footer, traced: the scale is 828 / 640 = 1.29375, so y is 1095 * 1.29375 =
    // 1416.65625, plus 74.46875 (half of what 1270 scaled leaves of 1792), plus 98, together
    // 1589.125. At 458 dpi the last term is 132. In the taller desktop window the scale is 2, and
    // 2190 plus 150, half of 2540 - 2 * 1120, gives 2340.
    const Case cases[] = {
        {"footer, Android tall",
         phone("Android", 1080, 2340, 640, 1270, 1080, 2210, 420),
         {0, 1095, 640, 100},
         {0, 2007.8125, 1080, 168.75}},
        {"footer, iOS tall, low dpi",
         phone("iOS", 828, 1792, 640, 1270, 828, 1792, 326),
         {0, 1095, 640, 100},
         {0, 1589.125, 828, 129.375}},
        {"footer, iOS tall, high dpi",
         phone("iOS", 1125, 2436, 640, 1270, 1125, 2436, 458),
         {0, 1095, 640, 100},
         {0, 1125.0 / 640 * 1095 + (2436 - 1270 * 1125.0 / 640) / 2 + 132, 1125, 175.78125}},
        {"tablet, iOS wide",
         phone("iOS", 1536, 2048, 840, 1120, 1536, 2048, 264),
         {-100, 1020, 840, 100},
         {-100 * 2048.0 / 1120 + 183, 1020 * 2048.0 / 1120, 1536, 2048.0 / 1120 * 100}},
        {"tablet, Android wide",
         phone("Android", 1536, 2048, 840, 1120, 1500, 2048, 264),
         {-100, 0, 840, 100},
         {(1536 - 2048.0 / 1120 * 640) / 2 - 100 * 2048.0 / 1120 - 18, 0, 1536, 2048.0 / 1120 * 100}},
        {"desktop, the stage's shape",
         phone("Linux", 640, 1120, 640, 1120, 640, 1120, 96),
         {0, 1020, 640, 100},
         {0, 1020, 640, 100}},
        {"desktop, a taller window",
         phone("Linux", 1280, 2540, 640, 1270, 1280, 2540, 96),
         {0, 1095, 640, 100},
         {0, 2340, 1280, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectNear(NativeWebViewPackage::convert(c.in, c.screen), c.out);
    }
}

TEST(NativeWebViewPackageTest, OffScreenRequestsPassAndCoveredBannersLeave) {
    struct Case {
        const char* name;
        const char* maker;
        const char* type;
        bool covered;
        rt::Rect in;
        rt::Rect native; // (9, 9, 9, 9): left where it was
        bool visible;
    };
    // An off-screen request reaches the view unconverted: y stays -2000. A covered banner on iOS
    // is moved to stage y -2000 and converted, so it ends at -2587.5 + 172.46875 = -2415.03125. On
    // Android covering moves nothing and only visibility tells. The type decides too: "ad_houchi"
    // keeps its converted place while covered.
    const Case cases[] = {
        {"hidden, iOS", "iOS", "ad", false, {0, -2000, 640, 100}, {0, -2000, 640, 100}, true},
        {"hidden, Android", "Android", "ad", false, {0, -2000, 640, 100}, {0, -2000, 640, 100}, false},
        {"parked, desktop", "Linux", "ad", false, {-1000, -1000, 600, 500}, {-1000, -1000, 600, 500}, true},
        {"covered banner, iOS",
         "iOS",
         "ad",
         true,
         {0, 100, 640, 100},
         {0, -2000 * 1.29375 + 74.46875 + 98, 828, 129.375},
         true},
        {"covered banner, Android", "Android", "ad", true, {0, 100, 640, 100}, {9, 9, 9, 9}, false},
        {"the interstitial's own slot",
         "iOS",
         "ad_houchi",
         true,
         {0, 100, 640, 100},
         {0, 100 * 1.29375 + 74.46875 + 98, 828, 129.375},
         true},
        {"uncovered, Android", "Android", "ad", false, {0, 0, 640, 100}, {0, 225 - 65, 1080, 168.75}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Loop loop{24};
        platform::FakeHttpClient http{loop};
        // The test shares the view with the package, so it can read the port and the visibility
        // that the package sets.
        auto view = std::make_shared<platform::HttpWebView>(http, loop);
        const bool android = std::string(c.maker) == "Android";
        Screen screen = android ? phone("Android", 1080, 2340, 640, 1270, 1080, 2210, 420)
                                : phone(c.maker, 828, 1792, 640, 1270, 828, 1792, 326);
        // The desktop gets the iOS screen first and is replaced here; at scale 1 its parked
        // rectangle is in pixels already.
        if (std::string(c.maker) == "Linux") screen = phone("Linux", 640, 1120, 640, 1120, 640, 1120, 96);
        NativeWebViewPackage package(view, screen, [&] { return c.covered; });
        // Construction alone parks the view off screen, before a type or a port is given.
        EXPECT_EQ(view->viewPort(), (rt::Rect{-2000, -2000, 600, 500}));
        EXPECT_EQ(view->visible(), !android) << "made invisible on Android";
        package.setType(c.type);
        // A marker that no row requests. It has to be set after the constructor, which writes the
        // port itself; if it survives the call below, the package did not move the view.
        view->setViewPort({9, 9, 9, 9});
        package.viewPort(c.in);
        expectNear(view->viewPort(), c.native);
        // On Android the view starts invisible, so the uncovered row proves that a placed banner
        // is switched on, and the covered row that it is not.
        EXPECT_EQ(view->visible(), c.visible);
    }
}

} // namespace
