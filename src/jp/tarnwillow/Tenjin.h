#pragma once
// The bridge to the maker's install-attribution extension ("jp.tarnwillow.Tenjin", opened from the
// platform's extension host): each operation calls one native function. The context is opened by
// the first set-up call (`init` on Android, `initialize` on iOS), and a second one opens a new one;
// every other call before it, or on a host without the extension, does nothing. The key given to the
// set-up calls is handed on and never written anywhere. Owned by MyTenjin; the host outlives it.
#include "platform/ExtensionHost.h"

#include <memory>
#include <string>

class Tenjin {
public:
    static constexpr const char* EXTENSION_ID = "jp.tarnwillow.Tenjin";
    static constexpr const char* FN_INIT = "tenjin_init";
    static constexpr const char* FN_INITIALIZE = "tenjin_initialize";
    static constexpr const char* FN_CONNECT = "tenjin_connect";
    static constexpr const char* FN_REGISTER_APP_FOR_AD_NETWORK_ATTRIBUTION =
        "tenjin_registerAppForAdNetworkAttribution";
    static constexpr const char* FN_UPDATE_CONVERSION_VALUE = "tenjin_updateConversionValue";
    static constexpr const char* FN_SEND_EVENT = "tenjin_sendEvent";
    static constexpr const char* FN_APP_ACTIVATED = "tenjin_appActivated";

    explicit Tenjin(platform::ExtensionHost& host) : m_host(host) {}
    ~Tenjin();
    Tenjin(const Tenjin&) = delete;
    Tenjin& operator=(const Tenjin&) = delete;

    bool init(const std::string& key); // false: no extension on this platform
    bool initialize(const std::string& key);
    void connect() { call(FN_CONNECT, {}); }
    void registerAppForAdNetworkAttribution() { call(FN_REGISTER_APP_FOR_AD_NETWORK_ATTRIBUTION, {}); }
    void updateConversionValue(int value) { call(FN_UPDATE_CONVERSION_VALUE, {std::to_string(value)}); }
    void sendEvent(const std::string& event) { call(FN_SEND_EVENT, {event}); }
    void appActivated() { call(FN_APP_ACTIVATED, {}); }

private:
    bool open(const char* function, const std::string& key);
    void call(const char* function, const std::vector<std::string>& arguments);

    platform::ExtensionHost& m_host;
    std::shared_ptr<platform::Extension> m_context; // none until a set-up call
};
