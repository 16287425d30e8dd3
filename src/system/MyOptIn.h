#pragma once
// The consent service's side of the game: the advertising identifier, after the tracking consent
// where the service asks for it, and the one push registration of the installation. Built on the
// consent seam (platform::Consent); on a platform without the service the identifier is "" at once.
// The callback of `getIDFA` is kept and called again on every later answer. Every request is logged
// in `log`. The application object creates it at start-up and owns it; the seams outlive it.
//
// The identifier: on iOS from 14.5 on, while the player has not answered the consent question yet,
// the question is asked first and the identifier only once the answer has come; otherwise the
// identifier is asked at once. A refusal gives the all-zero identifier, a failure "".
//
// The push registration (`pushDisplay`, after every identifier answer): once per installation (the
// save key `pushFlg`), never on Android; it raises `pushCnt`, so that the next resume, which the
// system's permission question causes on a phone, shows no interstitial.
#include "platform/Consent.h"
#include "platform/DeviceInfo.h"
#include "system/EventLog.h"
#include "system/TnPushIOS.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MyOptIn {
public:
    using Callback = std::function<void(const std::string& idfa)>;
    static constexpr double CONSENT_FROM_VERSION = 14.5; // of iOS

    struct Def {
        platform::Consent* consent = nullptr;
        platform::DeviceInfo device;
        TnPushIOS::Def push;              // the registration's settings and seams
        std::function<int()> pushFlg;     // the save key `pushFlg`
        std::function<void()> setPushFlg; // stores 1 and flushes
    };

    explicit MyOptIn(Def def);

    void getIDFA(Callback callback);
    void pushDisplay();
    // After a pause: asks again when the player allowed tracking meanwhile and no identifier is held.
    void onActivate();

    std::optional<std::string> idfa; // the last answer; none until then
    int pushCnt = 0;                 // push permission requests since the last resume
    EventLog log;                    // every request, in order
    const TnPushIOS* push() const { return registration.get(); } // null until the registration

private:
    void answer(const std::string& id);
    bool validIdfa() const;

    Def def;
    platform::Consent& consent;
    Callback callback;
    std::unique_ptr<TnPushIOS> registration; // kept until its token has been reported
};
