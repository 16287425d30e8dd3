#pragma once
// The seam to one native extension of the phone (the ad mediation with its videos, the install
// attribution): named functions called with text arguments, and status events with a code and a
// level text. Status events always come later, as events of the loop, never inside the call that
// caused them; after `dispose` none comes. Extensions are opened by an ExtensionHost.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Extension {
public:
    using Status = std::function<void(const std::string& code, const std::string& level)>;

    virtual ~Extension() = default;

    // Runs the native function; its result as text ("true"/"false" for a Boolean, "" for none).
    virtual std::string call(const std::string& function, const std::vector<std::string>& arguments) = 0;
    virtual void onStatus(Status handler) = 0; // replaces the handler
    virtual void dispose() = 0;                // no call or event after it
};

} // namespace platform
