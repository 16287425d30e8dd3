/*
 * Checks how MyHTTP builds addresses and form bodies, turns answers into records and limits itself
 * to one request at a time. Replies are scripted on FakeHttpClient or given by hand with
 * respond(), and they arrive only when the loop's virtual time is advanced. In the records as_stat
 * is 1 for an answer that could be read, 8 for a time-out and 9 for an error, unless the answer
 * itself sets it.
 */
#include "system/MyHTTP.h"

#include "platform/FakeHttpClient.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using platform::FakeHttpClient;

constexpr rt::Micros MS = 1000;
constexpr std::int64_t NOW_MS = 1'767'139'200'123;

// ---- fixture --------------------------------------------------------------------------------------
struct MyHTTPTest : ::testing::Test {
    rt::Loop loop{24};
    FakeHttpClient client{loop};
    // Keeps the bounds of each random draw, so a test can check the range as well as the fixed
    // result 77.
    std::vector<std::pair<int, int>> randomCalls;
    MyHTTP http{loop, client, "http://api.test",
                RequestSources{[] { return NOW_MS; },
                               [this](int min, int max) {
                                   randomCalls.emplace_back(min, max);
                                   return 77;
                               }}};
    std::vector<MyHTTP::Record> records;

    MyHTTP::Callback keep() {
        return [this](const MyHTTP::Record& r) { records.push_back(r); };
    }
};
// ---------------------------------------------------------------------------------------------------

TEST_F(MyHTTPTest, AddressCarriesPathUnchangedThenTheCacheBreakers) {
    struct Case {
        const char* path;
        const char* url;
    };
    // The question mark is added without looking at the path, so a path that already ends in one
    // gives two.
    const Case cases[] = {
        {"ikou_ver2/save_get.php", "http://api.test/ikou_ver2/save_get.php?xram=77&xtime=1767139200123"},
        {"ikou_ver2/get_savekey.php?",
         "http://api.test/ikou_ver2/get_savekey.php??xram=77&xtime=1767139200123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        client.script(FakeHttpClient::answer("res_stat=ok"));
        ASSERT_TRUE(http._request(c.path, {}, keep()));
        EXPECT_EQ(http.url, c.url);
        EXPECT_EQ(client.sent().back().request.url, c.url);
        // Delivers the answer. Without this the next round's request would be refused, because the
        // first would still be running.
        loop.advanceBy(MS);
    }
    // One draw per request, from 1 to 10,000.
    EXPECT_EQ(randomCalls, (std::vector<std::pair<int, int>>{{1, 10'000}, {1, 10'000}}));
}

TEST_F(MyHTTPTest, FieldsArePostedUrlEncodedInOrder) {
    // Plus, slash and equals sign become %2B, %2F and %3D. A bare plus would be read as a space by
    // a form decoder and spoil the base64 text.
    ASSERT_TRUE(http._request_post("p.php", {{"jsonStr", "U1Fs+/8="}, {"app_id", "170"}}, keep()));
    const auto& request = client.sent().at(0).request;
    EXPECT_EQ(request.method, platform::HttpRequest::Method::Post);
    EXPECT_EQ(request.body, "jsonStr=U1Fs%2B%2F8%3D&app_id=170");
}

TEST_F(MyHTTPTest, GetVariantSendsTheSameFormAsPost) {
    // Despite its name this variant posts the fields in the body too.
    ASSERT_TRUE(http._request_get("p.php", {{"a", "1"}}, keep()));
    EXPECT_EQ(client.sent().at(0).request.method, platform::HttpRequest::Method::Post);
    EXPECT_EQ(client.sent().at(0).request.body, "a=1");
}

TEST_F(MyHTTPTest, AnswerBecomesTheRecord) {
    using Vars = std::map<std::string, std::string>;
    struct Case {
        const char* name;
        FakeHttpClient::Reply reply;
        int as_stat;
        const char* http_stat;
        Vars vars;
    };
    // A bare plus in an answer stays a plus, so base64 sent without escapes survives. An as_stat
    // or http_stat in the answer replaces the record's own value and also stays among the
    // variables. An empty or blank answer is a success without variables, while a status outside
    // 2xx gives 9 and drops the variables even if the body is well formed.
    const Case cases[] = {
        {"variables", FakeHttpClient::answer("res_stat=ok&savekey=AB%2BD1234"), 1, "complete",
         Vars{{"res_stat", "ok"}, {"savekey", "AB+D1234"}}},
        {"trimmed ends", FakeHttpClient::answer(" \r\nres_stat=ok\n "), 1, "complete",
         Vars{{"res_stat", "ok"}}},
        {"only blanks", FakeHttpClient::answer(" \r\n\r\n "), 1, "complete", Vars{}},
        {"unescaped base64 plus", FakeHttpClient::answer("jsonStr=ab+c/="), 1, "complete",
         Vars{{"jsonStr", "ab+c/="}}},
        {"status names replaced", FakeHttpClient::answer("as_stat=5&http_stat=x"), 5, "x",
         Vars{{"as_stat", "5"}, {"http_stat", "x"}}},
        {"2xx other than 200", FakeHttpClient::answer("", 204), 1, "complete", Vars{}},
        {"not pairs", FakeHttpClient::answer("<html>oops</html>"), 9, "error", Vars{}},
        {"broken escape", FakeHttpClient::answer("a=%zz"), 9, "error", Vars{}},
        {"server error", FakeHttpClient::answer("res_stat=ok", 500), 9, "error", Vars{}},
        {"not found", FakeHttpClient::answer("res_stat=ok", 404), 9, "error", Vars{}},
        {"redirect", FakeHttpClient::answer("", 302), 9, "error", Vars{}},
        {"transport failure", FakeHttpClient::failure(), 9, "error", Vars{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        records.clear();
        client.script(c.reply);
        ASSERT_TRUE(http._request("p.php", {}, keep()));
        EXPECT_TRUE(records.empty()) << "called back inside the call";
        loop.advanceBy(MS);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].as_stat, c.as_stat);
        EXPECT_EQ(records[0].http_stat, c.http_stat);
        EXPECT_EQ(records[0].vars, c.vars);
        // The object is free for the next request once the callback has run.
        EXPECT_FALSE(http.is_setuzokuchu());
    }
}

TEST_F(MyHTTPTest, SecondRequestWhileOneRunsIsRefusedAndNeverCalledBack) {
    int refusedCalls = 0;
    client.script(FakeHttpClient::answer("n=1", 200, 100 * MS));
    ASSERT_TRUE(http._request("a.php", {}, keep()));
    // The refusal shows only in the return value; the callback passed in is dropped.
    EXPECT_FALSE(http._request("b.php", {}, [&](const MyHTTP::Record&) { ++refusedCalls; }));
    EXPECT_TRUE(http.is_setuzokuchu());
    // Ten seconds is well past the reply at 100 ms and the five-second limit, so a late call for
    // the refused request would have shown up.
    loop.advanceBy(10'000 * MS);
    EXPECT_EQ(client.sent().size(), 1u);
    EXPECT_EQ(refusedCalls, 0);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].var("n"), "1");
}

TEST_F(MyHTTPTest, TimeoutAfterFiveSecondsThenLateAnswerIsIgnoredWhileTheNextRuns) {
    ASSERT_TRUE(http._request("slow.php", {}, keep()));
    // One millisecond short of the limit nothing may happen; the next millisecond brings the
    // time-out.
    loop.advanceBy(4'999 * MS);
    EXPECT_TRUE(records.empty());
    loop.advanceBy(1 * MS);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].as_stat, 8);
    EXPECT_EQ(records[0].http_stat, "timeout");
    EXPECT_TRUE(client.sent()[0].cancelled);

    ASSERT_TRUE(http._request("next.php", {}, keep())); // silent too, so it is still running
    // Index 0 is the request that timed out. Its answer must neither end the second request nor
    // reach its callback.
    client.respond(0, FakeHttpClient::answer("late=1"));
    loop.advanceBy(1 * MS);
    EXPECT_EQ(records.size(), 1u);
    EXPECT_TRUE(http.is_setuzokuchu());

    client.respond(1, FakeHttpClient::answer("own=1"));
    loop.advanceBy(1 * MS);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].as_stat, 1);
    EXPECT_EQ(records[1].var("own"), "1");
    EXPECT_EQ(records[1].var("late"), "");
}

TEST_F(MyHTTPTest, RequestStartedFromACallbackHasItsOwnFullTimeout) {
    client.script(FakeHttpClient::answer("first=1", 200, 3'000 * MS));
    // The new request is accepted inside the callback, so the first must be marked as finished
    // before the callback is called. The second starts at 3 s and times out at 8 s, not at 5 s.
    ASSERT_TRUE(http._request("a.php", {}, [&](const MyHTTP::Record& r) {
        records.push_back(r);
        EXPECT_TRUE(http._request("b.php", {}, keep()));
    }));
    loop.advanceBy(3'000 * MS);
    ASSERT_EQ(records.size(), 1u);
    loop.advanceBy(4'999 * MS); // 7.999 s: past the first request's 5 s, short of the second's
    EXPECT_EQ(records.size(), 1u);
    loop.advanceBy(1 * MS);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].as_stat, 8);
}

TEST_F(MyHTTPTest, DestroyedWhileWaitingAbandonsTheRequestWithoutCallback) {
    // The reply is due at 10 ms, but the object is destroyed before any time passes, so it must
    // cancel the request and not call back.
    client.script(FakeHttpClient::answer("a=1", 200, 10 * MS));
    {
        MyHTTP brief(loop, client, "http://api.test",
                     RequestSources{[] { return NOW_MS; }, [](int, int) { return 1; }});
        ASSERT_TRUE(brief._request("a.php", {}, keep()));
    }
    loop.advanceBy(10'000 * MS);
    EXPECT_TRUE(client.sent()[0].cancelled);
    EXPECT_TRUE(records.empty());
}

TEST_F(MyHTTPTest, RootFolderAndScheme) {
    EXPECT_EQ(http.getRootURL(), "http://api.test/");
    // A folder is added with a closing slash, and an empty name takes it away again without
    // leaving a double slash.
    http.rootDir("v2");
    EXPECT_EQ(http.getRootURL(), "http://api.test/v2/");
    http.rootDir("");
    EXPECT_EQ(http.getRootURL(), "http://api.test/");
    // An address without its scheme is refused when the object is built, not at the first request.
    EXPECT_THROW(MyHTTP(loop, client, "api.test"), std::invalid_argument);
}

} // namespace
