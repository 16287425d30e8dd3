#pragma once
// The desktop's extensions: there are none; every open gives null, and the game's bridges then
// ignore their operations as on any unsupported platform.
#include "platform/ExtensionHost.h"

namespace platform {

class DesktopExtensionHost : public ExtensionHost {
public:
    std::shared_ptr<Extension> open(const std::string&) override { return nullptr; }
};

} // namespace platform
