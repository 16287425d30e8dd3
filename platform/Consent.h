#pragma once
// The seam to the tracking-consent and advertising-identifier service: whether it exists, the
// player's authorisation, the request for it, and the identifier. Answers come as events to the
// handlers of `listen`, always later, never inside the request that asked for them.
//
// The desktop has no such service (NoConsent); tests script ScriptedConsent.
#include <functional>
#include <string>

namespace platform {

class Consent {
public:
    enum class Status { NotDetermined, Authorised, Denied, Restricted };
    struct Handlers {
        std::function<void(const std::string& identifier)> identified; // all zeros when not allowed
        std::function<void()> failed;                                  // no identifier could be had
        std::function<void(Status)> statusChanged;                     // the player answered
    };

    virtual ~Consent() = default;

    virtual bool supported() const = 0;
    virtual Status status() const = 0;
    virtual void listen(Handlers handlers) = 0; // replaces the handlers
    virtual void requestAuthorisation() = 0;    // answered by statusChanged
    virtual void requestIdentifier() = 0;       // answered by identified or failed
};

} // namespace platform
