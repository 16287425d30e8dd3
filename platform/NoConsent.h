#pragma once
// The desktop's consent service: there is none. Requests are ignored and no event ever comes.
#include "platform/Consent.h"

namespace platform {

class NoConsent : public Consent {
public:
    bool supported() const override { return false; }
    Status status() const override { return Status::NotDetermined; }
    void listen(Handlers) override {}
    void requestAuthorisation() override {}
    void requestIdentifier() override {}
};

} // namespace platform
