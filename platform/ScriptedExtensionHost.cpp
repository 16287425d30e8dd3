/*
 * Extensions sit in one map by id and are shared with whoever opens them, so a test can keep
 * scripting one already in use.
 */
#include "platform/ScriptedExtensionHost.h"

namespace platform {

std::shared_ptr<Extension> ScriptedExtensionHost::open(const std::string& id) {
    m_opened.push_back(id);
    const auto found = m_provided.find(id);
    return found == m_provided.end() ? nullptr : found->second;
}

ScriptedExtension& ScriptedExtensionHost::provide(const std::string& id) {
    // An absent id gets a null entry here, and the cast also yields null for a fake of another
    // type, which is then replaced by a new ScriptedExtension.
    auto* scripted = dynamic_cast<ScriptedExtension*>(m_provided[id].get());
    if (!scripted) {
        auto made = std::make_shared<ScriptedExtension>(m_loop);
        scripted = made.get();
        m_provided[id] = std::move(made);
    }
    return *scripted;
}

void ScriptedExtensionHost::provide(const std::string& id, std::shared_ptr<Extension> extension) {
    m_provided[id] = std::move(extension);
}

} // namespace platform
