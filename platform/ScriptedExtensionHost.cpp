#include "platform/ScriptedExtensionHost.h"

namespace platform {

std::shared_ptr<Extension> ScriptedExtensionHost::open(const std::string& id) {
    m_opened.push_back(id);
    const auto found = m_provided.find(id);
    return found == m_provided.end() ? nullptr : found->second;
}

ScriptedExtension& ScriptedExtensionHost::provide(const std::string& id) {
    auto& slot = m_provided[id];
    if (!slot) slot = std::make_shared<ScriptedExtension>(m_loop);
    return *slot;
}

} // namespace platform
