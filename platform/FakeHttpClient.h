#pragma once
// The scripted HTTP client of the tests: logs every request and answers it as the test says, on the
// loop's clock.
//
// Each `send` takes the next reply from the script (answer, failure or silence, after a delay on the
// loop's clock); with the script empty the request is answered by the page source (`answerBy`), and
// stays silent without one or when the source has no reply for it. A silent request can be answered
// later with `respond`, which delivers even to a cancelled request: that is the answer that was already
// on its way when the caller gave up, which the caller must ignore. Outcomes are never delivered inside
// `send`; the earliest is a timer of the loop.
//
// Owned by the test, on the loop's thread; it must outlive its users.
#include "platform/HttpClient.h"

#include "runtime/Loop.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class FakeHttpClient : public HttpClient {
public:
    struct Reply {
        enum class Kind { Answer, Failure, Silence };
        Kind kind = Kind::Answer;
        int status = 200;     // of an answer
        std::string body;     // of an answer
        rt::Micros delay = 0; // after the send, on the loop's clock
    };
    static Reply answer(std::string body, int status = 200, rt::Micros delay = 0);
    static Reply failure(rt::Micros delay = 0);
    static Reply silence();

    struct Sent {
        Id id = 0;
        HttpRequest request;
        bool cancelled = false;
        bool delivered = false;
    };

    explicit FakeHttpClient(rt::Loop& loop);

    using Pages = std::function<std::optional<Reply>(const HttpRequest& request)>;

    void script(Reply reply); // adds the reply for a later send
    void answerBy(Pages pages) { m_pages = std::move(pages); }
    void respond(std::size_t index, Reply reply);            // answers sent()[index] now or after reply.delay
    const std::vector<Sent>& sent() const { return m_sent; } // every request, in order

    Id send(HttpRequest request, Done done) override;
    void cancel(Id request) override;

private:
    void schedule(std::size_t index, Reply reply, bool evenIfCancelled);

    rt::Loop& m_loop;
    std::deque<Reply> m_script;                                   // replies for the next sends
    Pages m_pages;                                                // replies when the script is empty
    std::vector<Sent> m_sent;                                     // log
    std::vector<Done> m_done;                                     // callback of each sent request
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true); // owner of the scheduled deliveries
};

} // namespace platform
