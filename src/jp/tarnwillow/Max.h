#pragma once
// The game's side of the ad-mediation extension ("jp.tarnwillow.Max", opened from the platform's
// extension host): forwards the video layer's requests to the extension's native functions and turns
// its status events into `MaxEvent`s for the one listener. Where the host has no such extension the
// bridge is unsupported: operations do nothing and Boolean answers are false. After `dispose` no
// event comes. Made by the video layer at each start of the mediation, which owns it.
#include "jp/tarnwillow/MaxEvent.h"
#include "platform/ExtensionHost.h"

#include <functional>
#include <memory>
#include <string>

class Max {
public:
    static constexpr const char* EXTENSION_ID = "jp.tarnwillow.Max";
    using Listener = std::function<void(const MaxEvent& event)>;

    explicit Max(platform::ExtensionHost& extensions);
    ~Max();
    Max(const Max&) = delete;
    Max& operator=(const Max&) = delete;

    bool isSupported() const { return context != nullptr; }
    void listen(Listener handler) { listener = std::move(handler); }

    void initialize();
    void initInterstitialAd(const std::string& adUnitID);
    bool isReadyInterstitialAd();
    void loadInterstitialAd();
    bool showInterstitialAd();
    void initRewardedAd(const std::string& adUnitID);
    bool isReadyRewardedAd();
    void loadRewardedAd();
    bool showRewardedAd();
    void dispose();

private:
    std::string call(const char* function, const std::string& argument = {}, bool withArgument = false);

    std::shared_ptr<platform::Extension> context; // null: not on this platform, or disposed
    Listener listener;
};
