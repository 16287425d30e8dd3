#pragma once
// The desktop's extensions: our own ad mediation (DesktopMax, whose videos show over the stage) for
// "jp.tarnwillow.Max", a new one at each open; null for every other id, whose bridges then ignore
// their operations as on any unsupported platform. Without a stage its videos never show.
#include "platform/DesktopMax.h"
#include "platform/ExtensionHost.h"

namespace platform {

class DesktopExtensionHost : public ExtensionHost {
public:
    DesktopExtensionHost(rt::Loop& loop, rt::Stage* stage) : m_loop(loop), m_stage(stage) {}

    std::shared_ptr<Extension> open(const std::string& id) override {
        if (id != "jp.tarnwillow.Max") return nullptr;
        return std::make_shared<DesktopMax>(m_loop, m_stage);
    }

private:
    rt::Loop& m_loop;
    rt::Stage* m_stage;
};

} // namespace platform
