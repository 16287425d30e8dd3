#pragma once
// The ad server without a socket: a scripted HTTP client on the game's own loop that answers the ad
// server's pages (AdServerPages, links pointing to the asked server) as soon as they are asked for;
// every other request stays silent. game_shot's server, and the tests' that play its scripts.
#include "platform/HttpClient.h"
#include "runtime/Loop.h"

#include <memory>

class AdServerHttp {
public:
    static std::unique_ptr<platform::HttpClient> on(rt::Loop& loop);
};
