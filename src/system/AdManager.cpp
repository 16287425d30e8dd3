/*
 * Builds the addresses and definitions of the ad slots and switches between the banners and the
 * own overlays. A `use...` call enables an overlay; starting the full-screen ad or the wall builds
 * it if there is none, starts it, closes the others and suspends the banners last. Both report
 * back through lambdas that log the report and pass it to the application object, or resume the
 * banners when a close or failure has no handler. The slots ask this object through hooks when
 * they need a value, so they see the present flags, ad id and blocked list.
 */
#include "system/AdManager.h"

#include "lib/MyUtil.h"
#include "platform/UrlForm.h"
#include "system/Appjisha.h"

#include <cctype>
#include <regex>

AdManager::AdManager(rt::Node& app, Settings def) : owner(app), settings(std::move(def)) {
    lastCMTime = settings.unixSeconds();
    adNG = std::make_unique<AD_NG>(AD_NG::Def{settings.loop, settings.http, "http://" + settings.domain,
                                              settings.storageFolder, settings.paused, settings.random});
    // Set before any slot or overlay page can be built, since their addresses carry it. A missing
    // descriptor is read as empty text and gives 0.
    airVer = airVerOf(settings.descriptor.value_or(""));
    log.push_back("create " + settings.domain + " " + std::to_string(settings.appID) + " " +
                  settings.appPrefix + " " + settings.vNo);
}

AdManager::~AdManager() = default;

void AdManager::setOverlayReports(OverlayReports given) {
    reports = std::move(given);
}

void AdManager::useJishaZengamen(double alpha) {
    // A second call changes nothing, so the alpha of the first call stays.
    if (zengamenOn) return;
    zengamenOn = true;
    zengamenAlpha = alpha;
    // `std::to_string` writes six decimals, so 0.6 becomes "0.600000" and is logged as "0.6".
    log.push_back("useJishaZengamen " + std::to_string(alpha).substr(0, 3));
    buildZengamen();
}

void AdManager::useJishaWall(const std::string& hikei, const std::string& closeBtn,
                             const std::string& title) {
    if (wallOn) return;
    wallOn = true;
    wallPictures[0] = hikei;
    wallPictures[1] = closeBtn;
    wallPictures[2] = title;
    // Only the picture names are kept here; the wall itself is built at its first start, unlike
    // the full-screen ad, which is built as soon as it is enabled.
    log.push_back("useJishaWall " + hikei + " " + closeBtn + " " + title);
}

void AdManager::useInterAdMC(InterCallback start, InterCallback end) {
    interStart = std::move(start);
    interEnd = std::move(end);
    interAdMC = InterAdMC::create(*settings.library);
    interAdMC->setUp(*this, owner, *settings.loop, settings.fps,
                     slotDef(slotUrl("_600_500.php", 600), 0, 0, NativeWebViewPackage::TYPE_ADHOUCHI));
    owner.addChild(interAdMC);
    log.push_back("useInterAdMC");
}

// The part of the definition that the full-screen ad and the wall have in common; the two builders
// add the page and the reports.
OwnAdWebView::Def AdManager::overlayView() const {
    OwnAdWebView::Def view;
    view.webViews = settings.webViews;
    view.screen = settings.screen;
    view.random = settings.random;
    view.openBrowser = settings.openBrowser;
    return view;
}

// Until the application object gives its reports, a close resumes the banners as it would.
void AdManager::buildZengamen() {
    Zengamen::Def def;
    def.touches = settings.touches;
    def.app = &owner;
    def.loop = settings.loop;
    def.view = overlayView();
    const OwnAdWebView::Size visible = OwnAdWebView::visibleSize(settings.screen);
    def.page = {.domain = settings.domain,
                .appID = settings.appID,
                .displayHeight = visible.height,
                .displayWidth = visible.width,
                .vNo = settings.vNo,
                .airVer = airVer};
    // These lambdas look up `reports` when they run, not when they are made, so handlers given
    // after the ad was built still take effect.
    def.reports.ok = [this] {
        log.push_back("call_zengamen_ok");
        if (reports.zengamen.ok) reports.zengamen.ok();
    };
    def.reports.ng = [this] {
        log.push_back("call_zengamen_ng");
        reports.zengamen.ng ? reports.zengamen.ng() : _adActiveAll();
    };
    def.reports.stop = [this](int flg) {
        log.push_back("call_zengamen_stop " + std::to_string(flg));
        reports.zengamen.stop ? reports.zengamen.stop(flg) : _adActiveAll();
    };
    adZengamen = Zengamen::create(*settings.library);
    adZengamen->setUp(std::move(def));
    adZengamen->set_alpha(zengamenAlpha);
}

// Needs the picture names from `useJishaWall`, so `_start_jishaWall` checks `wallOn` before it
// comes here.
void AdManager::buildWall() {
    Appjisha::Def def;
    def.touches = settings.touches;
    def.app = &owner;
    def.view = overlayView();
    def.page = {.domain = settings.domain,
                .appID = settings.appID,
                .vNo = settings.vNo,
                .displayHeight = 1120,
                .airVer = airVer};
    def.pictures = {.hikei = settings.library->picture(wallPictures[0]),
                    .closeBtn = settings.library->picture(wallPictures[1]),
                    .title = settings.library->picture(wallPictures[2])};
    def.stop = [this](int flg) {
        log.push_back("call_appJisha_stop " + std::to_string(flg));
        reports.appJishaStop ? reports.appJishaStop(flg) : _adActiveAll();
    };
    appJisha = Appjisha::create(*settings.library);
    appJisha->setUp(std::move(def));
}

void AdManager::_start_jishaZengamen() {
    if (!zengamenOn) return;
    log.push_back("_start_jishaZengamen");
    // A stop drops the instance, so a start after it has to build a new one.
    if (!adZengamen) buildZengamen();
    ++zengamenCnt;
    adZengamen->_start();
    // The banners are suspended last for a reason: closing a wall that is showing reports its
    // stop, and that report can resume the banners. Suspended any earlier, they could be running
    // again under the full-screen ad.
    _stop_interAdMC();
    _stop_jishaWall();
    _adChudanAll();
}

void AdManager::_stop_jishaZengamen() {
    log.push_back("_stop_jishaZengamen");
    dropZengamen();
}

void AdManager::dropZengamen() {
    if (!adZengamen) return;
    // The move empties the member before the report goes out, so `_is_disp_jishaZengamen` is
    // already false and a banner resumed by the report does not find itself covered by this ad.
    // The local pointer keeps the object alive until `_remove` has returned.
    const std::shared_ptr<Zengamen> dropped = std::move(adZengamen); // a report may start another
    // An ad that was built but is not started goes without a stop report.
    if (dropped->startFlg() == 1) dropped->call_zengamen_stop(0);
    dropped->_remove();
}

bool AdManager::_is_disp_jishaZengamen() const {
    return adZengamen && adZengamen->startFlg() == 1;
}

void AdManager::_start_jishaWall() {
    if (!wallOn) return;
    log.push_back("_start_jishaWall");
    if (!appJisha) buildWall();
    appJisha->_start();
    // Same order as in `_start_jishaZengamen`: the stop report of a closed full-screen ad can
    // resume the banners, so they are suspended after it.
    _stop_interAdMC();
    _stop_jishaZengamen();
    _adChudanAll();
}

void AdManager::_stop_jishaWall() {
    log.push_back("_stop_jishaWall");
    dropWall();
}

void AdManager::dropWall() {
    if (!appJisha) return;
    // As in `dropZengamen`, the member is empty while the stop is reported, so the wall no longer
    // counts as shown and a wall started from the report is not dropped here.
    const std::shared_ptr<Appjisha> dropped = std::move(appJisha);
    if (dropped->startFlg() == 1) dropped->call_stop(0);
    dropped->removeFromParent();
}

bool AdManager::_is_disp_jishaWall() const {
    return appJisha && appJisha->startFlg() == 1;
}

void AdManager::_stop_interAdMC() {
    log.push_back("_stop_interAdMC");
    if (interAdMC) interAdMC->_stop();
}

bool AdManager::_start_interAdMC() {
    log.push_back("_start_interAdMC");
    // When there is no clip or it declines to show, the wall and the full-screen ad are left as
    // they are; they are closed only once the clip has accepted.
    if (!interAdMC || !interAdMC->startDisp()) return false;
    _stop_jishaWall();
    _stop_jishaZengamen();
    return true;
}

Ad* AdManager::addFotter() {
    ads.push_back(std::make_unique<Ad>(slotDef(slotUrl("_fotter.php", std::nullopt), settings.displayWidth,
                                               100, NativeWebViewPackage::TYPE_AD)));
    ads.back()->_setOnlyDisplayFotter(settings.displayWidth, settings.displayHeight);
    // `ads` holds pointers, so this address stays valid when the list grows. After a repeated call
    // `fotter` means the newest footer, while the earlier one stays in the list.
    fotter = ads.back().get();
    log.push_back("addFotter");
    return fotter;
}

void AdManager::showFotter() {
    if (!fotter) return;
    log.push_back("showFotter");
    fotter->_setOnlyDisplayFotter(settings.displayWidth, settings.displayHeight);
    fotter->_start();
}

Ad* AdManager::addRectangle(int width) {
    // Keeps the 600 to 500 shape in whole numbers. Multiplying first matters: a width of 320 gives
    // 160000 / 600 = 266, while 500 / 600 taken first would be 0.
    const int height = 500 * width / 600;
    ads.push_back(std::make_unique<Ad>(
        slotDef(slotUrl("_600_500.php", width), width, height, NativeWebViewPackage::TYPE_AD)));
    // The slot starts at (-1000, -1000), off the visible area, until it is given a place.
    ads.back()->_set_position_old(-1000, -1000, width, height);
    log.push_back("addRectangle " + std::to_string(width));
    return ads.back().get();
}

Ad::Def AdManager::slotDef(std::string url, int width, int height, const char* viewType) {
    Ad::Hooks hooks;
    hooks.covered = [this](bool ownSlot) {
        // The interstitial's clip covers the banners but not its own slot, which passes `ownSlot`
        // true; otherwise the clip would hold back the very ad it shows.
        return _is_disp_jishaZengamen() || _is_disp_jishaWall() || (!ownSlot && _is_disp_interAdMC());
    };
    // Nothing in this class lowers the flag again, so one good page in any slot settles
    // `sinsaCheck` from then on.
    hooks.pageOk = [this] { checkOKFlg = 1; };
    hooks.adId = [this] { return ad_id; };
    hooks.ngList = [this] { return adNG->get_ng_list(); };
    hooks.paused = settings.paused;
    hooks.random = settings.random;
    hooks.openBrowser = [](const std::string& address) { MyUtil::webOpen(address); };
    return {settings.loop, settings.webViews, settings.screen, std::move(hooks), std::move(url), 60, width,
            height,        viewType};
}

std::string AdManager::slotUrl(const std::string& file, std::optional<int> width) const {
    // Screen sizes may have a fraction, which is cut off: 750.5 is sent as 750.
    const auto number = [](double value) { return std::to_string(static_cast<long long>(value)); };
    platform::UrlForm::Fields fields = {{"app_id", std::to_string(settings.appID)},
                                        {"c_h", number(settings.screen.RY)},
                                        {"c_w", number(settings.screen.RX)},
                                        {"s_h", "1120"},
                                        {"s_w", "640"},
                                        {"d_h", std::to_string(settings.displayHeight)},
                                        {"d_w", std::to_string(settings.displayWidth)}};
    // Added at this point so that `width` stands between `d_w` and `v_no`; a slot without a width
    // sends no such key.
    if (width) fields.emplace_back("width", std::to_string(*width));
    fields.insert(fields.end(),
                  {{"v_no", settings.vNo}, {"airVer", std::to_string(airVer)}, {"platform", "native"}});
    return "http://" + settings.domain + "/ad/" + settings.appPrefix + "/" + settings.appPrefix + file + "?" +
           platform::UrlForm::encode(fields);
}

int AdManager::airVerOf(const std::string& descriptor) {
    static const std::regex pattern("xmlns=\"([^\"]*)\"");
    std::smatch match;
    if (!std::regex_search(descriptor, match, pattern)) return 0;
    const std::string space = match[1].str();
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole text is taken
    // as the last segment.
    const std::string last = space.substr(space.rfind('/') + 1);
    int major = 0;
    // Reads the leading digits only: a namespace ending in "/32.0" gives 3, then 32, and stops at
    // the dot. A segment that does not begin with a digit gives 0.
    for (std::size_t i = 0; i < last.size() && std::isdigit(static_cast<unsigned char>(last[i])); ++i)
        major = major * 10 + (last[i] - '0');
    return major;
}

// This loop and the ones after it reach the slots in `ads` only; the interstitial's slot belongs
// to its clip and has to be handled separately.
void AdManager::_adChudanAll() {
    log.push_back("_adChudanAll");
    for (auto& ad : ads)
        ad->_chudan();
}

void AdManager::_adActiveAll() {
    log.push_back("_adActiveAll");
    for (auto& ad : ads)
        ad->_onActive();
}

void AdManager::_adStopAll() {
    log.push_back("_adStopAll");
    for (auto& ad : ads)
        ad->_stop();
}

void AdManager::_adReloadAll() {
    log.push_back("_adReloadAll");
    for (auto& ad : ads)
        ad->_reload_sec_over();
}

int AdManager::getLastInterSec() const {
    return static_cast<int>(settings.unixSeconds() - lastCMTime);
}

// Restarts both measures of the distance to the last interstitial, scene changes and seconds. The
// idle ticks are not touched.
void AdManager::resetSinceInter() {
    kirikaeCntNow = 0;
    lastCMTime = settings.unixSeconds();
}

void AdManager::warapCallInterFunctionStart(bool flg, int kubun) {
    // Kept so that the end callback receives the same pair as the start; an end without any start
    // before it reports false and 0.
    lastInterFlg = flg;
    lastInterKubun = kubun;
    log.push_back(std::string("warapCallInterFunctionStart ") + (flg ? "true " : "false ") +
                  std::to_string(kubun));
    if (interStart) interStart(flg, kubun);
}

void AdManager::wrapCallInterFunctionEnd() {
    log.push_back("wrapCallInterFunctionEnd");
    if (interEnd) interEnd(lastInterFlg, lastInterKubun);
}

void AdManager::_videoStart() {
    log.push_back("_videoStart");
    fukki_no_ad = 1;
    // Only the clip's ad slot is suspended here; the clip itself is not stopped, while the wall
    // and the full-screen ad are dropped.
    if (interAdMC) interAdMC->ad->_chudan();
    _stop_jishaWall();
    _stop_jishaZengamen();
}

void AdManager::_videoLeft() {
    log.push_back("_videoLeft");
    if (settings.screen.device.isAndroid()) videoLeftFlg = true;
}

void AdManager::_videoEnd() {
    log.push_back("_videoEnd");
}
