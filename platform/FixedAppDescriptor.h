#pragma once
// An application descriptor given as text (none: one that cannot be read), for tests.
#include "platform/AppDescriptor.h"

namespace platform {

class FixedAppDescriptor : public AppDescriptor {
public:
    explicit FixedAppDescriptor(std::optional<std::string> text) : m_text(std::move(text)) {}
    std::optional<std::string> text() const override { return m_text; }

private:
    std::optional<std::string> m_text;
};

} // namespace platform
