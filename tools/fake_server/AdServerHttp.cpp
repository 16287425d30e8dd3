/*
 * Has a fake client look up each request's address among the ad pages and reply with what it
 * finds.
 */
#include "fake_server/AdServerHttp.h"

#include "fake_server/AdServerPages.h"
#include "platform/FakeHttpClient.h"

std::unique_ptr<platform::HttpClient> AdServerHttp::on(rt::Loop& loop) {
    auto http = std::make_unique<platform::FakeHttpClient>(loop);
    http->answerBy(
        [](const platform::HttpRequest& request) -> std::optional<platform::FakeHttpClient::Reply> {
            const auto page = AdServerPages::at(request.url);
            if (!page) return std::nullopt;
            // Page holds the status first, but answer() takes the body first.
            return platform::FakeHttpClient::answer(page->body, page->status);
        });
    return http;
}
