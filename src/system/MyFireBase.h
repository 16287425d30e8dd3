#pragma once
// Cloud analytics: on a phone whose system language is Japanese, asks the statistics server's switch
// for it ("/firebase/get_firebase_stat.php", see AnalyticsBase) and on "1" has the analytics
// extension ("jp.tarnwillow.FireBase" of the platform's extension host) initialise itself; a refusal
// is only logged. The game itself records no event: the extension collects what it does by itself.
// The application object makes it at start-up and calls `onActivate` after each pause.
#include "platform/ExtensionHost.h"
#include "system/AnalyticsBase.h"

#include <memory>

class MyFireBase : public AnalyticsBase {
public:
    static constexpr const char* FIREBASE_URL = "/firebase/get_firebase_stat.php";
    static constexpr const char* EXTENSION_ID = "jp.tarnwillow.FireBase";

    MyFireBase(Def def, platform::ExtensionHost& extensions);
    ~MyFireBase() override;

    void setUp() override;
    void onActivate() override;

private:
    platform::ExtensionHost& extensions;
    std::shared_ptr<platform::Extension> extension; // opened by the set-up
};
