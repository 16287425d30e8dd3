#pragma once
// The consent service of tests: `script` says whether it exists, the authorisation, the identifier it
// gives (none: it fails) and after how long; an authorisation request is answered with
// `script.answer`. Every request is logged; answers are timers of the loop, never inside the request.
// Owned by the test; the loop must outlive it.
#include "platform/Consent.h"
#include "runtime/Loop.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class ScriptedConsent : public Consent {
public:
    struct Script {
        bool supported = true;
        Status status = Status::Authorised;
        Status answer = Status::Authorised;    // the player's answer to an authorisation request
        std::optional<std::string> identifier; // none: the request fails
        rt::Micros delay = 0;                  // until an answer, on the loop's clock
    };

    ScriptedConsent(rt::Loop& loop, Script given) : script(std::move(given)), m_loop(loop) {}

    bool supported() const override { return script.supported; }
    Status status() const override { return script.status; }
    void listen(Handlers handlers) override { m_handlers = std::move(handlers); }
    void requestAuthorisation() override;
    void requestIdentifier() override;

    const std::vector<std::string>& log() const { return m_log; } // the requests, in order

    Script script; // may be changed between requests

private:
    void later(std::function<void()> answer);

    rt::Loop& m_loop;
    Handlers m_handlers;
    std::vector<std::string> m_log;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // owner of the answer timers
};

} // namespace platform
