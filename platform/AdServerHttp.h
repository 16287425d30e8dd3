#pragma once
// The ad server without a socket: a scripted HTTP client on the game's own loop that answers the ad
// server's pages (AdServerPages) as soon as they are asked for; every other request stays silent.
//
// `embedded` is what the desktop game talks to when no server is set: its video units make the
// desktop's own mediation play its overlay, and its banners fill the web-view slots with the game's
// own panels, which link nowhere since no server stands behind them. `on` is game_shot's server and
// the tests': the same pages, their links pointing to the asked server.
#include "platform/HttpClient.h"
#include "runtime/Loop.h"

#include <memory>

namespace platform {

class AdServerHttp {
public:
    static std::unique_ptr<HttpClient> on(rt::Loop& loop);
    static std::unique_ptr<HttpClient> embedded(rt::Loop& loop);
};

} // namespace platform
