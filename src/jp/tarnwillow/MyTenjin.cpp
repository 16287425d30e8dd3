#include "jp/tarnwillow/MyTenjin.h"

#include <algorithm>
#include <climits>

MyTenjin::MyTenjin(Def definition, platform::ExtensionHost& extensions, std::string attributionKey)
    : AnalyticsBase("Tenjin", std::move(definition)), tenjin(extensions), key(std::move(attributionKey)) {
    log.push_back("create");
    isSupport = !def().device.isDesktop();
    if (!isSupport) return;
    analyticsInit(TENJIN_URL);
    serverCheckStart();
}

// Without the extension, or over a stored value that is not a number, the service stays unset.
void MyTenjin::setUp() {
    try {
        const bool ios = def().device.isIOS();
        if (!(ios ? tenjin.initialize(key) : tenjin.init(key))) {
            log.push_back("no extension");
            return;
        }
        if (ios) setUpIOS();
        isSetup = true;
        log.push_back("setUp");
    } catch (const std::invalid_argument&) {
        log.push_back("setUp failed");
    }
}

// The times are whole wall-clock milliseconds; a launch within a day of the first set-up raises the
// conversion value. Both come from the save, so they are taken only in range: a negative first time
// (no time at all) raises nothing, and the value stops at the largest int instead of wrapping.
void MyTenjin::setUpIOS() {
    const std::int64_t first = getNumberFromDB("tenjinFirstTime", -1);
    const std::int64_t now = nowMs();
    if (first == -1) {
        tenjin.registerAppForAdNetworkAttribution();
        setForDB("tenjinFirstTime", now);
    } else if (first >= 0 && now - first <= CONVERSION_WINDOW_MS) {
        const std::int64_t stored = getNumberFromDB("conversionValue", 0);
        const int value = static_cast<int>(std::clamp<std::int64_t>(stored, 0, INT_MAX - 1) + 1);
        tenjin.updateConversionValue(value);
        setForDB("conversionValue", value);
    }
    tenjin.connect();
}

void MyTenjin::sendEvent(const std::string& event) {
    log.push_back("sendEvent " + event);
    if (isSetup) tenjin.sendEvent(event);
}

void MyTenjin::onActivate() {
    log.push_back("onActivate");
    if (isSetup) tenjin.appActivated();
    AnalyticsBase::onActivate();
}
