/*
 * Accepted shares are only recorded; how one ends comes solely from finish or send, each event
 * being its own zero-delay timer.
 */
#include "platform/ScriptedShareSheet.h"

#include <stdexcept>

namespace platform {

bool ScriptedShareSheet::share(const std::string& text, const std::shared_ptr<const rt::Bitmap>& picture,
                               const std::string& address) {
    // Tested before the other switches, so it throws even when the sheet is unsupported, and
    // nothing is recorded.
    if (throws) throw std::runtime_error("the share sheet broke");
    if (!isSupported || !opens) return false;
    m_shared.push_back({text, picture != nullptr, address});
    return true;
}

void ScriptedShareSheet::finish(Event how) {
    send(how);
    send(Event::Closed);
}

void ScriptedShareSheet::send(Event event) {
    m_loop.after(
        0,
        [this, event] {
            if (m_handler) m_handler(event);
        },
        m_alive);
}

} // namespace platform
