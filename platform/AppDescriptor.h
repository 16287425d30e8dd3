#pragma once
// The seam to the application descriptor (`app.xml`): its text, from which start-up takes the
// version number and the ads the runtime's version. The desktop side reads the shipped file
// (FileAppDescriptor); tests give a text of their own (FixedAppDescriptor).
#include <optional>
#include <string>

namespace platform {

class AppDescriptor {
public:
    virtual ~AppDescriptor() = default;
    virtual std::optional<std::string> text() const = 0; // none when it cannot be read
};

} // namespace platform
