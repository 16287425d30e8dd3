#pragma once
// The push registration: subscribes the device with the system's push notifier and reports the
// device token to the push server ("http://<domain>/APN/regist.php" with registration_id, app_id,
// client_id and apn_div, in this order; the answer is only logged). The push environment `apn_div`
// comes from the application descriptor: "production" or "development", read with every blank, tab,
// line break and ideographic space removed and the first commented-out value of each left out; a
// descriptor that names neither leaves the registration out ("ERROR:app.xml" in the log). A second
// `_regist` within 60 s of the last accepted one does nothing.
//
// The consent service's side (MyOptIn) makes one for the registration and keeps it until it is
// itself gone; the notifier, the HTTP client and the clock outlive it.
#include "platform/HttpClient.h"
#include "platform/PushNotifier.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TnPushIOS {
public:
    static constexpr std::int64_t REGIST_HOLD_SEC = 60;

    struct Def {
        std::string app_id;     // the push app id: "tw-" and the app prefix
        std::string client_id;  // "1"
        std::string domain;     // the push server's host
        std::string descriptor; // the application descriptor's text
        platform::PushNotifier* notifier = nullptr;
        platform::HttpClient* http = nullptr;
        std::function<std::int64_t()> unixSeconds;
    };

    explicit TnPushIOS(Def def);
    ~TnPushIOS();
    TnPushIOS(const TnPushIOS&) = delete;
    TnPushIOS& operator=(const TnPushIOS&) = delete;

    void _regist();

    // The push environment of a descriptor: "production", "development" or "" for neither.
    static std::string apnDivOf(const std::string& descriptor);

    const std::string& apnDiv() const { return apn_div; }
    std::vector<std::string> log; // the registration's steps and the server's answer, in order

private:
    void onToken(const std::string& token);

    Def def;
    std::string apn_div;
    bool notifierMade = false; // false: the descriptor names no environment
    std::int64_t regDate = 0;
    std::shared_ptr<int> life = std::make_shared<int>(0); // owner of the token handler and request
};
