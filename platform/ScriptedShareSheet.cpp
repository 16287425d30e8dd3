#include "platform/ScriptedShareSheet.h"

namespace platform {

bool ScriptedShareSheet::share(const std::string& text, const std::shared_ptr<const rt::Bitmap>& picture,
                               const std::string& address) {
    if (!isSupported || !opens) return false;
    m_shared.push_back({text, picture != nullptr, address});
    return true;
}

void ScriptedShareSheet::finish(Event how) {
    for (Event event : {how, Event::Closed})
        m_loop.after(
            0,
            [this, event] {
                if (m_handler) m_handler(event);
            },
            m_alive);
}

} // namespace platform
