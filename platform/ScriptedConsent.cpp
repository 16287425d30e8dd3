/*
 * Both requests are logged at once and answered by a loop timer that reads the handlers when it
 * fires, so a handler set in between gets the answer.
 */
#include "platform/ScriptedConsent.h"

namespace platform {

void ScriptedConsent::requestAuthorisation() {
    m_log.push_back("requestAuthorisation");
    later([this] {
        script.status = script.answer;
        if (m_handlers.statusChanged) m_handlers.statusChanged(script.status);
    });
}

void ScriptedConsent::requestIdentifier() {
    m_log.push_back("requestIdentifier");
    // The identifier is fixed at the request, while the answer to an authorisation is read when
    // its timer fires.
    later([this, identifier = script.identifier] {
        if (identifier && m_handlers.identified) m_handlers.identified(*identifier);
        if (!identifier && m_handlers.failed) m_handlers.failed();
    });
}

void ScriptedConsent::later(std::function<void()> answer) {
    m_loop.after(script.delay, std::move(answer), m_alive);
}

} // namespace platform
