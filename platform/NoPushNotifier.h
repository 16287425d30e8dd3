#pragma once
// The desktop's push notifier: a computer's window shows no push notification, so it supports no
// style, is never subscribed and sends no token.
#include "platform/PushNotifier.h"

namespace platform {

class NoPushNotifier : public PushNotifier {
public:
    bool supportsAnyStyle() const override { return false; }
    void listen(std::function<void(const std::string&)>) override {}
    void subscribe() override {}
};

} // namespace platform
