/*
 * Builds the address of the wall's page and moves its view between the wall's area and y -2000.
 * `_set` has to give the area before a start, because `_start` places the view at the stored
 * `adY`. The end of a load, good or bad, goes to the base class together with the hidden position.
 */
#include "system/AdAppJisha.h"

#include "platform/UrlForm.h"

namespace {

constexpr int HIDDEN_Y = -2000;
constexpr int PAGE_WIDTH = 620;
constexpr int TITLE_HEIGHT = 120; // above the page: the wall's title and close button

} // namespace

std::string AdAppJisha::pageUrl(const Page& p) {
    // With the default display height of 1120 the page is asked for 620 wide and 1000 high, 1120
    // less the title's 120.
    return "http://" + p.domain + "/prof/index_ver3.php?" +
           platform::UrlForm::encode({{"app_id", std::to_string(p.appID)},
                                      {"v_no", p.vNo},
                                      {"width", std::to_string(PAGE_WIDTH)},
                                      {"height", std::to_string(p.displayHeight - TITLE_HEIGHT)},
                                      {"airVer", std::to_string(p.airVer)},
                                      {"platform", "native"}});
}

// The view is made at once and stays off the screen until its first shown rectangle.
AdAppJisha::AdAppJisha(Owner& o, Def d) : OwnAdWebView(o, std::move(d), NativeWebViewPackage::TYPE_WALL) {
    createWebView();
}

void AdAppJisha::_set(const rt::Rect& area) {
    setFlg = 1;
    adX = static_cast<int>(area.x);
    adY = static_cast<int>(area.y);
    adW = static_cast<int>(area.width);
    adH = static_cast<int>(area.height);
}

void AdAppJisha::_start() {
    startFlg = 1;
    createWebView();
    // `ngFlg` 0 stands for a good page already held: nothing is loaded, and the owner hears
    // `_complete` within this call.
    if (ngFlg == 0) {
        place(adY);
        owner._complete();
        return;
    }
    if (load()) return;
    owner._error();
    place(HIDDEN_Y);
    // Any value but 0 makes the next start call `load` again.
    ngFlg = 1;
}

void AdAppJisha::_stop() {
    startFlg = 0;
    place(HIDDEN_Y);
}

void AdAppJisha::onConmplete() {
    judge(HIDDEN_Y);
}

void AdAppJisha::onWebViewError() {
    fail(HIDDEN_Y);
}
