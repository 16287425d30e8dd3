#pragma once
// The seam to a web view laid over the game: it loads a page, tells its title and location, is
// placed by a rectangle in the screen's pixels and can be made invisible. Events, always later than
// the call that caused them and never after `stop` for the load it stopped:
// - complete: a page answered (any HTTP status, an error page included);
// - error: the page could not be fetched;
// - locationChanging: the page is about to navigate to `target` (a tap on a link); the handler may
//   cancel it, and then nothing is loaded.
// Only http and https addresses are ever loaded; any other navigation is cancelled.
//
// The desktop's side is HttpWebView, shown by WebViewLayer; tests drive the same side over a
// scripted or loopback server.
#include "runtime/Geometry.h"

#include <functional>
#include <string>

namespace platform {

class WebView {
public:
    struct Navigation {
        std::string target;     // where the page wants to go
        bool cancelled = false; // set by a handler: stay
    };
    struct Handlers {
        std::function<void()> complete;
        std::function<void()> error;
        std::function<void(Navigation&)> locationChanging;
    };

    virtual ~WebView() = default;

    virtual void listen(Handlers handlers) = 0; // replaces the handlers
    virtual void loadURL(const std::string& address) = 0;
    virtual void stop() = 0;                              // abandons the running load; no event for it
    virtual std::string title() const = 0;                // of the page shown; "" when none
    virtual std::string location() const = 0;             // the address of the page shown
    virtual void setViewPort(const rt::Rect& pixels) = 0; // screen pixels; a negative y is off-screen
    virtual rt::Rect viewPort() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool visible() const = 0;
};

} // namespace platform
