#include "system/AdManager.h"

AdManager::AdManager(rt::Node& app, Settings def) : owner(app), settings(std::move(def)) {
    lastCMTime = settings.unixSeconds();
    log.push_back("create " + settings.domain + " " + std::to_string(settings.appID) + " " +
                  settings.appPrefix + " " + settings.vNo);
}

void AdManager::useJishaZengamen(double alpha) {
    zengamenOn = true;
    log.push_back("useJishaZengamen " + std::to_string(alpha).substr(0, 3));
}

void AdManager::useJishaWall(const std::string& hikei, const std::string& closeBtn,
                             const std::string& title) {
    wallOn = true;
    log.push_back("useJishaWall " + hikei + " " + closeBtn + " " + title);
}

void AdManager::useInterAdMC(InterCallback start, InterCallback end) {
    interStart = std::move(start);
    interEnd = std::move(end);
    interAdMC = std::make_shared<InterAdMC>(settings.fps, [this] { wrapCallInterFunctionEnd(); });
    owner.addChild(interAdMC);
    log.push_back("useInterAdMC");
}

void AdManager::_start_jishaZengamen() {
    if (!zengamenOn) return;
    zengamenShown = true;
    ++zengamenCnt;
    log.push_back("_start_jishaZengamen");
}

void AdManager::_stop_jishaZengamen() {
    zengamenShown = false;
    log.push_back("_stop_jishaZengamen");
}

void AdManager::_start_jishaWall() {
    if (!wallOn) return;
    log.push_back("_start_jishaWall");
}

void AdManager::_stop_jishaWall() {
    log.push_back("_stop_jishaWall");
}

void AdManager::_stop_interAdMC() {
    log.push_back("_stop_interAdMC");
    if (interAdMC) interAdMC->_close();
}

bool AdManager::_start_interAdMC() {
    log.push_back("_start_interAdMC");
    if (!interAdMC || !sinsaOk || !interAdMCStarts) return false;
    zengamenShown = false;
    _adChudanAll();
    // Above everything on the application object, the curtain included.
    owner.addChild(interAdMC);
    interAdMC->_open();
    return true;
}

Ad* AdManager::addFotter() {
    ads.push_back(std::make_unique<Ad>("fotter", settings.displayWidth, 100, 60));
    log.push_back("addFotter");
    return ads.back().get();
}

Ad* AdManager::addRectangle(int width) {
    ads.push_back(std::make_unique<Ad>("rectangle", width, width * 500.0 / 600.0, 60));
    log.push_back("addRectangle " + std::to_string(width));
    return ads.back().get();
}

void AdManager::_adChudanAll() {
    log.push_back("_adChudanAll");
    for (auto& ad : ads)
        ad->_chudan();
}

void AdManager::_adActiveAll() {
    log.push_back("_adActiveAll");
    for (auto& ad : ads)
        ad->_active();
}

void AdManager::_adStopAll() {
    log.push_back("_adStopAll");
    for (auto& ad : ads)
        ad->_stop();
}

void AdManager::_adReloadAll() {
    log.push_back("_adReloadAll");
    for (auto& ad : ads)
        ad->_reload();
}

int AdManager::getLastInterSec() const {
    return static_cast<int>(settings.unixSeconds() - lastCMTime);
}

void AdManager::warapCallInterFunctionStart(bool flg, int kubun) {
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
    if (interAdMC) interAdMC->ad._chudan();
    _stop_jishaWall();
    _stop_jishaZengamen();
}

void AdManager::_videoEnd() {
    log.push_back("_videoEnd");
}
