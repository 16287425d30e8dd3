#pragma once
// The consent service's side of the game: the advertising identifier (after the tracking consent
// where the service asks for it) and the push registration's count. Built on the consent seam
// (platform::Consent); on a platform without the service the identifier is "" at once. The callback
// of `getIDFA` is kept and called again on every later answer. Every request is logged in `log`.
// The application object creates it at start-up and owns it; the consent service outlives it.
#include "platform/Consent.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class MyOptIn {
public:
    using Callback = std::function<void(const std::string& idfa)>;

    explicit MyOptIn(platform::Consent& consent);

    void getIDFA(Callback callback);
    void pushDisplay(); // logs and raises pushCnt; the desktop has no push dialog
    // After a pause: asks again when the player allowed tracking meanwhile and no identifier is held.
    void onActivate();

    std::optional<std::string> idfa; // the last answer; none until then
    int pushCnt = 0;                 // raised by pushDisplay
    std::vector<std::string> log;    // every request, in order

private:
    void answer(const std::string& id);
    bool validIdfa() const;

    platform::Consent& consent;
    Callback callback;
};
