/*
 * Keeps the full-screen ad's view parked until its page may show, then places it at `adY`. `_set`
 * comes first, as it stores the area and makes the view; `_start` shows a page that is already
 * complete or begins a load, which ends in `onConmplete` or `onWebViewError`.
 */
#include "system/AdZengamen.h"

#include "platform/UrlForm.h"

namespace {

constexpr int PARKED_Y = -1000;
constexpr int HIDDEN_Y = -2000;

} // namespace

std::string AdZengamen::pageUrl(const Page& p) {
    return "http://" + p.domain + "/app_cm/300x250_disp_ver2.php?" +
           platform::UrlForm::encode({{"app_id", std::to_string(p.appID)},
                                      {"d_h", std::to_string(p.displayHeight)},
                                      {"d_w", std::to_string(p.displayWidth)},
                                      {"v_no", p.vNo},
                                      {"airVer", std::to_string(p.airVer)},
                                      {"platform", "native"}});
}

void AdZengamen::_set(int x, int y) {
    setFlg = 1;
    adX = x;
    adY = y;
    adW = AD_W;
    adH = AD_H;
    createWebView();
    place(PARKED_Y);
}

void AdZengamen::_start() {
    createWebView();
    startFlg = 1;
    if (compFlg == 1) {
        place(adY);
        owner._complete();
        return;
    }
    if (load()) return;
    owner._error();
    place(PARKED_Y);
    ngFlg = 1;
}

void AdZengamen::_stop() {
    // 99 is neither good nor failed: a completion that arrives after the stop is judged, not
    // turned away as it is while `ngFlg` is 1.
    ngFlg = 99;
    compFlg = 0;
    startFlg = 0;
    place(HIDDEN_Y);
}

// Every completion is judged, a later one from inside a page already shown included.
void AdZengamen::onConmplete() {
    // After a failure a late completion only parks the view again, unlike the wall's, which is
    // judged afresh.
    if (ngFlg == 1) {
        place(PARKED_Y);
        return;
    }
    judge(PARKED_Y);
}

void AdZengamen::onWebViewError() {
    fail(PARKED_Y);
}
