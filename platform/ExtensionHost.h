#pragma once
// Opens native extensions by their id. The desktop has only its own ad mediation (DesktopExtensionHost;
// any other id opens nothing, as on an unsupported platform); tests script ScriptedExtensionHost.
#include "platform/Extension.h"

#include <memory>

namespace platform {

class ExtensionHost {
public:
    virtual ~ExtensionHost() = default;
    virtual std::shared_ptr<Extension> open(const std::string& id) = 0; // null: not on this platform
};

} // namespace platform
