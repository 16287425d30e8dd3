/*
 * Both factories build the same scripted client and differ only in the flag that decides whether
 * banner pages carry links back to the asked server.
 */
#include "platform/AdServerHttp.h"

#include "platform/AdServerPages.h"
#include "platform/FakeHttpClient.h"

namespace platform {

namespace {

std::unique_ptr<HttpClient> answering(rt::Loop& loop, bool links) {
    auto http = std::make_unique<FakeHttpClient>(loop);
    // `links` is captured by value because the handler runs after this function has returned.
    http->answerBy([links](const HttpRequest& request) -> std::optional<FakeHttpClient::Reply> {
        const auto page = AdServerPages::at(request.url, links);
        if (!page) return std::nullopt;
        return FakeHttpClient::answer(page->body, page->status);
    });
    return http;
}

} // namespace

std::unique_ptr<HttpClient> AdServerHttp::on(rt::Loop& loop) {
    return answering(loop, true);
}

std::unique_ptr<HttpClient> AdServerHttp::embedded(rt::Loop& loop) {
    return answering(loop, false);
}

} // namespace platform
