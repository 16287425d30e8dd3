/*
 * Starts the server check only off the desktop and when analyticsInit accepts the address and
 * language. setUp opens the extension, which is kept until the destructor disposes of it.
 */
#include "system/MyFireBase.h"

MyFireBase::MyFireBase(Def definition, platform::ExtensionHost& host)
    : AnalyticsBase("FireBase", std::move(definition)), extensions(host) {
    log.push_back("create");
    isSupport = !def().device.isDesktop();
    if (isSupport && analyticsInit(FIREBASE_URL, "ja")) serverCheckStart();
}

MyFireBase::~MyFireBase() {
    if (extension) extension->dispose();
}

void MyFireBase::setUp() {
    extension = extensions.open(EXTENSION_ID);
    // A missing extension or any answer but "true" is logged, and the set-up still counts as done.
    if (!extension || extension->call("initializeApp", {}) != "true") log.push_back("not initialised");
    isSetup = true;
    log.push_back("setUp");
}

void MyFireBase::onActivate() {
    log.push_back("onActivate");
    AnalyticsBase::onActivate();
}
