#pragma once
// Makes the web views laid over the game (see WebView). The desktop's and the tests' host is
// WebViewLayer.
#include "platform/WebView.h"

#include <memory>

namespace platform {

class WebViewHost {
public:
    virtual ~WebViewHost() = default;
    virtual std::shared_ptr<WebView> createWebView() = 0;
};

} // namespace platform
