#pragma once
// The seam to the system's share sheet: hands on a text, a picture and an address. The sheet reports
// how the share ended and then that it closed, as events to the handler of `listen`, always later,
// never inside `share`. `share` is false when the sheet could not be opened; then no event follows.
//
// The desktop has no share sheet (NoShareSheet); tests script ScriptedShareSheet.
#include "runtime/Bitmap.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class ShareSheet {
public:
    enum class Event { Complete, Cancelled, Failed, Closed };

    virtual ~ShareSheet() = default;

    virtual bool supported() const = 0;
    virtual void listen(std::function<void(Event)> handler) = 0; // replaces the handler
    virtual bool share(const std::string& text, const std::shared_ptr<const rt::Bitmap>& picture,
                       const std::string& address) = 0;
};

} // namespace platform
