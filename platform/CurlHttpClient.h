#pragma once
// The desktop HTTP client: libcurl on one worker thread of its own, outcomes posted to the loop.
//
// `send` only queues the request and wakes the worker, so it returns at once; the worker runs every
// transfer at the same time through one multi handle and posts each outcome to the `rt::Loop`, where
// the callback runs between frames. Plain HTTP and HTTPS only; redirects are not followed; an answer
// larger than `maxBody` fails rather than filling memory.
//
// libcurl is loaded, and the worker started, when the first request is sent; if it cannot be loaded,
// every request fails with the reason.
//
// Owned by Main (or a test) and created on the loop's thread; must be destroyed there too, after
// everything that sends through it. The destructor abandons running transfers and joins the worker;
// no callback runs after it, even for outcomes already posted.
#include "platform/HttpClient.h"

#include "runtime/Loop.h"

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace platform {

class CurlHttpClient : public HttpClient {
public:
    struct Options {
        std::size_t maxBody = 64u << 20; // bytes; a longer answer fails
        long backstopMs = 120'000;       // transport limit; callers time out far earlier on the loop's clock
    };

    explicit CurlHttpClient(rt::Loop& loop);
    CurlHttpClient(rt::Loop& loop, Options options);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    Id send(HttpRequest request, Done done) override;
    void cancel(Id request) override;

private:
    struct Worker;
    using Callbacks = std::unordered_map<Id, Done>;

    bool startWorker(); // false when libcurl cannot be used

    rt::Loop& m_loop;                       // where outcomes are delivered
    Options m_options;                      // for the worker
    std::shared_ptr<Callbacks> m_callbacks; // callbacks of live requests; loop thread only
    Id m_nextId = 1;                        // next request id
    std::unique_ptr<Worker> m_worker;       // the thread and its curl handles; null until the first send
};

} // namespace platform
