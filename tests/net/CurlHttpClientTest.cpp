/*
 * Sends real HTTP requests through CurlHttpClient to a FakeServer and checks which outcome comes
 * back. Completions arrive through the loop, so a test sends with keep(), pumps the loop with
 * waitResult() and only then reads result. The tests in which no callback may come let the server
 * hold the answer, drop the request by cancelling it or destroying its client, and expect result
 * to stay empty.
 */
#include "platform/CurlHttpClient.h"

#include "LoopPump.h"
#include "fake_server/FakeServer.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::HttpRequest;
using platform::HttpResponse;

// ---- fixture --------------------------------------------------------------------------------------
struct CurlHttpClientTest : ::testing::Test {
    rt::Loop loop{24};
    FakeServer server;
    platform::CurlHttpClient client{loop};
    std::optional<HttpResponse> result;

    // The callback overwrites result and nothing else clears it. A test that sends twice must
    // reset result in between, or waitResult() returns at once on the old answer.
    platform::HttpClient::Done keep() {
        return [this](const HttpResponse& r) { result = r; };
    }
    bool waitResult() {
        return nettest::pumpUntil(loop, [this] { return result.has_value(); });
    }
};
// ---------------------------------------------------------------------------------------------------

TEST_F(CurlHttpClientTest, GetDeliversStatusAndBodyOnTheLoop) {
    client.send({HttpRequest::Method::Get, server.address() + "/install/vemo_install.php?ram=5&os=2", {}},
                keep());
    // The loop has not run since send, so a value here would mean a callback made outside the
    // loop.
    EXPECT_FALSE(result);
    ASSERT_TRUE(waitResult());
    EXPECT_EQ(result->outcome, HttpResponse::Outcome::Answered);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "res_stat=ok");
    const auto log = server.requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "GET");
    EXPECT_EQ(log[0].query, "ram=5&os=2");
}

TEST_F(CurlHttpClientTest, PostBodyArrivesByteForByte) {
    // The body is already form-encoded and must not be encoded again: %2B sent as %252B would fail
    // the comparison below. The server's field() then decodes it to ab+/==.
    const std::string body = "jsonStr=ab%2B%2F%3D%3D&x=a+b";
    client.send({HttpRequest::Method::Post, server.address() + "/install/vemo_install.php", body}, keep());
    ASSERT_TRUE(waitResult());
    const auto log = server.requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].body, body);
    EXPECT_EQ(log[0].field("jsonStr"), "ab+/==");
}

TEST_F(CurlHttpClientTest, ErrorStatusIsAnAnswerAndTransportFaultsFail) {
    server.setSwitch("/install/vemo_install.php", {500, false, {}, "down"});
    client.send({HttpRequest::Method::Get, server.address() + "/install/vemo_install.php", {}}, keep());
    ASSERT_TRUE(waitResult());
    EXPECT_EQ(result->outcome, HttpResponse::Outcome::Answered);
    EXPECT_EQ(result->status, 500);
    EXPECT_FALSE(result->ok());

    // The inner server is gone at the end of the block, which leaves an address where nothing is
    // expected to listen.
    std::string closedAddress;
    {
        FakeServer gone;
        closedAddress = gone.address();
    }
    result.reset();
    client.send({HttpRequest::Method::Get, closedAddress + "/x", {}}, keep());
    ASSERT_TRUE(waitResult());
    EXPECT_EQ(result->outcome, HttpResponse::Outcome::Failed);
    EXPECT_FALSE(result->reason.empty());
}

TEST_F(CurlHttpClientTest, OnlyWebSchemesAreFetched) {
    // libcurl can read file addresses too, so without a limit on schemes this could answer with a
    // local file's text.
    client.send({HttpRequest::Method::Get, "file:///etc/hostname", {}}, keep());
    ASSERT_TRUE(waitResult());
    EXPECT_EQ(result->outcome, HttpResponse::Outcome::Failed);
}

TEST_F(CurlHttpClientTest, OversizedAnswerFails) {
    // The limit is 16 bytes and the body 17, the smallest size that must fail.
    platform::CurlHttpClient small(loop, {16, 120'000});
    server.setSwitch("/big", {200, false, {}, std::string(17, 'x')});
    small.send({HttpRequest::Method::Get, server.address() + "/big", {}}, keep());
    ASSERT_TRUE(waitResult());
    EXPECT_EQ(result->outcome, HttpResponse::Outcome::Failed);
    EXPECT_EQ(result->reason, "answer too large");
}

TEST_F(CurlHttpClientTest, CancelledRequestNeverCallsBack) {
    server.setSwitch("/install/vemo_install.php", {200, true, {}, {}});
    const auto id =
        client.send({HttpRequest::Method::Get, server.address() + "/install/vemo_install.php", {}}, keep());
    // Waiting until the server holds the request makes the cancel hit one that is under way, not
    // one still to be sent.
    ASSERT_TRUE(nettest::waitUntil([&] { return server.heldCount() == 1; }));
    client.cancel(id);
    server.releaseHeld();
    bool other = false;
    // The second request is a marker: once its callback has run, the loop has been pumped after
    // the release, and the cancelled request still left nothing in result.
    client.send({HttpRequest::Method::Get, server.address() + "/nothing", {}},
                [&](const HttpResponse&) { other = true; });
    ASSERT_TRUE(nettest::pumpUntil(loop, [&] { return other; }));
    EXPECT_FALSE(result);
}

TEST_F(CurlHttpClientTest, DestroyingTheClientAbandonsHeldRequests) {
    server.setSwitch("/install/vemo_install.php", {200, true, {}, {}});
    {
        platform::CurlHttpClient brief(loop);
        brief.send({HttpRequest::Method::Get, server.address() + "/install/vemo_install.php", {}}, keep());
        ASSERT_TRUE(nettest::waitUntil([&] { return server.heldCount() == 1; }));
    }
    server.releaseHeld();
    // Runs whatever was posted before or during the client's destruction; a completion left over
    // would fill result here.
    loop.runPending();
    EXPECT_FALSE(result);
}

} // namespace
