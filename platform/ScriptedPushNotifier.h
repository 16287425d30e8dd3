#pragma once
// The push notifier of tests: supports the notification styles unless told otherwise, counts the
// subscriptions and answers each with `token` on the loop's next turn. Owned by the test; the loop
// must outlive it.
#include "platform/PushNotifier.h"
#include "runtime/Loop.h"

#include <memory>

namespace platform {

class ScriptedPushNotifier : public PushNotifier {
public:
    explicit ScriptedPushNotifier(rt::Loop& loop) : m_loop(loop) {}

    bool supportsAnyStyle() const override { return styles; }
    void listen(std::function<void(const std::string&)> handler) override { m_handler = std::move(handler); }
    void subscribe() override {
        ++subscriptions;
        m_loop.after(
            0,
            [this] {
                if (m_handler) m_handler(token);
            },
            m_alive);
    }

    bool styles = true;
    std::string token = "device-token";
    int subscriptions = 0;

private:
    rt::Loop& m_loop;
    std::function<void(const std::string&)> m_handler;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // owner of the queued tokens
};

} // namespace platform
