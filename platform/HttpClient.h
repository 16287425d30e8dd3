#pragma once
// The seam to HTTP: sends a request and hands its outcome to a callback on the loop's thread.
//
// Rules every side keeps:
// - `send` never calls back inside the call; the outcome always comes later, as an event of the loop.
// - Exactly one outcome per request that is not cancelled; after `cancel` none at all.
// - Any HTTP status counts as an answer here (a 500 has a status and a body); the caller decides what
//   a status means. `Failed` is a transport fault: no connection, a broken or oversized answer.
// - The client does not follow redirects and logs no address or body: they may carry the player's codes.
//
// The desktop side is CurlHttpClient; tests script FakeHttpClient. The owner (Main, or a test) keeps the
// client alive longer than every object that sends through it.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;  // absolute, with scheme
    std::string body; // POST only: an application/x-www-form-urlencoded body
};

struct HttpResponse {
    enum class Outcome { Answered, Failed };
    Outcome outcome = Outcome::Failed;
    int status = 0;     // HTTP status of an answer; 0 when failed
    std::string body;   // the answer's body as received
    std::string reason; // short transport error text when failed (never the address)

    bool ok() const { return outcome == Outcome::Answered && status >= 200 && status < 300; }
};

class HttpClient {
public:
    using Id = std::uint64_t; // names a request; 0 is never used
    using Done = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    // Starts the request; `done` runs later on the loop's thread, once, unless cancelled first.
    virtual Id send(HttpRequest request, Done done) = 0;

    // Abandons the request: its callback will not run. Unknown or finished ids are ignored.
    virtual void cancel(Id request) = 0;
};

} // namespace platform
