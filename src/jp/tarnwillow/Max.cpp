/*
 * Turns each request into a named call on the extension and passes status events to the listener.
 * Requests go through call, whose "" without a context makes the Boolean ones false, since only
 * the exact answer "true" counts.
 */
#include "jp/tarnwillow/Max.h"

Max::Max(platform::ExtensionHost& extensions) : context(extensions.open(EXTENSION_ID)) {
    if (!context) return;
    // The handler captures this, so it must be detached before the object goes.
    context->onStatus([this](const std::string& code, const std::string& level) {
        if (code.empty() || !listener) return;
        listener(MaxEvent::read(code, level));
    });
}

Max::~Max() {
    dispose();
}

std::string Max::call(const char* function, const std::string& argument, bool withArgument) {
    // withArgument tells an empty argument, still sent as one element, from none.
    if (!context) return "";
    return context->call(function,
                         withArgument ? std::vector<std::string>{argument} : std::vector<std::string>{});
}

void Max::initialize() {
    call("TWLMaxInitialize");
}

void Max::initInterstitialAd(const std::string& adUnitID) {
    call("TWLMaxInitInterstitialAd", adUnitID, true);
}

bool Max::isReadyInterstitialAd() {
    return call("TWLMaxIsReadyInterstitialAd") == "true";
}

void Max::loadInterstitialAd() {
    call("TWLMaxLoadInterstitialAd");
}

bool Max::showInterstitialAd() {
    return call("TWLMaxShowInterstitialAd") == "true";
}

void Max::initRewardedAd(const std::string& adUnitID) {
    call("TWLMaxInitRewardedAd", adUnitID, true);
}

bool Max::isReadyRewardedAd() {
    return call("TWLMaxIsReadyRewardedAd") == "true";
}

void Max::loadRewardedAd() {
    call("TWLMaxLoadRewardedAd");
}

bool Max::showRewardedAd() {
    return call("TWLMaxShowRewardedAd") == "true";
}

void Max::dispose() {
    // Makes a second call harmless, as when the destructor follows an explicit dispose.
    if (!context) return;
    context->onStatus(nullptr);
    context->dispose();
    context.reset();
    listener = nullptr;
}
