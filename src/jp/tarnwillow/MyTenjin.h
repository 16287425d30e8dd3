#pragma once
// Install attribution: when the statistics server's switch for it is on ("/tenjin/get_tenjin_stat.php",
// see AnalyticsBase), sets up the attribution extension through its bridge (Tenjin) and then sends the
// play events given to `sendEvent` ("clear_12", "after_3", "add_5"); events before the set-up, or
// without it, are dropped. On Android the set-up is `init` with the key. On iOS it is `initialize`,
// then at the first set-up ever the network registration and its time kept in the save store
// (`tenjinFirstTime`, wall-clock ms), or within 24 hours of that time the conversion value raised by
// one (`conversionValue`), and then `connect`. Only a phone has the service; elsewhere nothing is
// asked. The key is a setting (MainDef), handed to the extension and never written in a log.
//
// The application object makes it at start-up and calls `onActivate` after each pause.
#include "jp/tarnwillow/Tenjin.h"
#include "system/AnalyticsBase.h"

#include <string>

class MyTenjin : public AnalyticsBase {
public:
    static constexpr const char* TENJIN_URL = "/tenjin/get_tenjin_stat.php";
    static constexpr std::int64_t CONVERSION_WINDOW_MS = 24LL * 60 * 60 * 1000;

    MyTenjin(Def def, platform::ExtensionHost& extensions, std::string key);

    void setUp() override;
    void sendEvent(const std::string& event);
    void onActivate() override;

private:
    void setUpIOS();

    Tenjin tenjin;
    const std::string key;
};
