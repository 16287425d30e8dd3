#pragma once
// The seam to the system's push notifier: whether it can show any notification style, the
// subscription (on a phone the system asks the player first), and the device token that a
// subscription brings, as an event to the handler of `listen`, always later, never inside
// `subscribe`.
//
// The desktop shows no notifications (NoPushNotifier); tests script ScriptedPushNotifier.
#include <functional>
#include <string>

namespace platform {

class PushNotifier {
public:
    virtual ~PushNotifier() = default;

    virtual bool supportsAnyStyle() const = 0;
    virtual void listen(std::function<void(const std::string& token)> handler) = 0; // replaces it
    virtual void subscribe() = 0;                                                   // answered by a token
};

} // namespace platform
