/*
 * Picks a reply for each request and turns it into a timer on the loop; send and respond share
 * schedule for this. The log and the callbacks grow together and use the same index, and an id is
 * that index plus one, so no entry may be removed from either.
 */
#include "platform/FakeHttpClient.h"

#include <stdexcept>
#include <utility>

namespace platform {

FakeHttpClient::Reply FakeHttpClient::answer(std::string body, int status, rt::Micros delay) {
    return {Reply::Kind::Answer, status, std::move(body), delay};
}

FakeHttpClient::Reply FakeHttpClient::failure(rt::Micros delay) {
    return {Reply::Kind::Failure, 0, {}, delay};
}

FakeHttpClient::Reply FakeHttpClient::silence() {
    return {Reply::Kind::Silence, 0, {}, 0};
}

FakeHttpClient::FakeHttpClient(rt::Loop& loop) : m_loop(loop) {}

void FakeHttpClient::script(Reply reply) {
    m_script.push_back(std::move(reply));
}

void FakeHttpClient::respond(std::size_t index, Reply reply) {
    if (index >= m_sent.size())
        throw std::out_of_range("FakeHttpClient::respond: no request " + std::to_string(index));
    schedule(index, std::move(reply), true);
}

HttpClient::Id FakeHttpClient::send(HttpRequest request, Done done) {
    const Id id = m_sent.size() + 1;
    m_sent.push_back({id, std::move(request), false, false});
    m_done.push_back(std::move(done));
    Reply reply = silence();
    // The script wins over the page source, which is asked only when no scripted reply is left.
    if (!m_script.empty()) {
        reply = std::move(m_script.front());
        m_script.pop_front();
    } else if (m_pages) {
        reply = m_pages(m_sent.back().request).value_or(silence());
    }
    schedule(m_sent.size() - 1, std::move(reply), false);
    return id;
}

void FakeHttpClient::cancel(Id request) {
    if (request == 0 || request > m_sent.size()) return;
    m_sent[request - 1].cancelled = true;
}

void FakeHttpClient::schedule(std::size_t index, Reply reply, bool evenIfCancelled) {
    if (reply.kind == Reply::Kind::Silence) return;
    HttpResponse response;
    if (reply.kind == Reply::Kind::Answer) {
        response = {HttpResponse::Outcome::Answered, reply.status, std::move(reply.body), {}};
    } else {
        response.reason = "scripted failure";
    }
    // The timer keeps the index and not a reference, since later sends may move the log's entries.
    m_loop.after(
        reply.delay,
        [this, index, evenIfCancelled, response = std::move(response)] {
            Sent& sent = m_sent[index];
            // Looked up on delivery, so a cancel made after the send but before the timer still
            // holds the answer back.
            if (sent.cancelled && !evenIfCancelled) return;
            sent.delivered = true;
            Done done = m_done[index]; // the callback may send again and grow m_done
            done(response);
        },
        m_alive);
}

} // namespace platform
