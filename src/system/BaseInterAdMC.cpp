#include "system/BaseInterAdMC.h"

BaseInterAdMC::BaseInterAdMC(int framesPerSecond, std::function<void()> closed)
    : fps(framesPerSecond), onClosed(std::move(closed)) {
    setName("InterAdMC");
    setVisible(false);
}

void BaseInterAdMC::setHouchiDispSec(int sec) {
    houchiDispCnt = sec * fps;
    log.push_back("setHouchiDispSec " + std::to_string(sec));
}

void BaseInterAdMC::setHouchiOn(bool flg) {
    houchiOn = flg;
    log.push_back(std::string("setHouchiOn ") + (flg ? "true" : "false"));
}

void BaseInterAdMC::setChudanFukkiOn(bool flg) {
    chudanFukkiOn = flg;
    log.push_back(std::string("setChudanFukkiOn ") + (flg ? "true" : "false"));
}

void BaseInterAdMC::timeReset() {
    houchiFPSCnt = 0;
    log.push_back("timeReset");
}

void BaseInterAdMC::_open() {
    dispFlg = 1;
    setVisible(true);
    log.push_back("open");
}

void BaseInterAdMC::_close() {
    if (dispFlg == 0) return;
    dispFlg = 0;
    setVisible(false);
    log.push_back("close");
    if (onClosed) onClosed();
}
