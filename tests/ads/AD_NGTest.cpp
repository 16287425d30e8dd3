// The blocked-ad list against the scripted server: how answers split, what fails and is retried on
// which beat, the pause, and the list kept across runs.
#include "system/AD_NG.h"

#include "platform/FakeHttpClient.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdlib.h>

namespace {

using platform::FakeHttpClient;
using List = std::vector<std::string>;

constexpr rt::Micros SECOND = 1'000'000;

// A loop without frames, a scripted server, a store folder, and the list made on them.
struct ListRun {
    explicit ListRun(std::filesystem::path store) : folder(std::move(store)) {}
    AD_NG& make() {
        // The pause is read from the field at each call, so a test can switch it after `make`. The
        // random source is fixed at 7, which makes the request address predictable.
        list = std::make_unique<AD_NG>(AD_NG::Def{&loop, &http, "http://ads.test", folder,
                                                  [this] { return paused; }, [](int, int) { return 7; }});
        return *list;
    }
    // Runs the clock for `seconds`; the times of the requests sent, from the first, in seconds.
    std::vector<double> sentOver(int seconds) {
        const rt::Micros end = loop.now() + seconds * SECOND;
        while (loop.now() < end) {
            // Requests are noticed between half-second steps, so a time can be up to 0.5 s late.
            // One sent during the last step gets its time only at the next call.
            while (times.size() < http.sent().size())
                times.push_back(static_cast<double>(loop.now()) / SECOND);
            loop.advanceBy(SECOND / 2);
        }
        // `times` is kept between calls, so the result covers the requests since the list was
        // made, not just those of this call.
        std::vector<double> relative;
        for (double t : times)
            relative.push_back(t - times.front());
        return relative;
    }

    // Members are destroyed in reverse order: the list goes before the server and the loop it
    // points to, and the server before the loop it was built on.
    rt::Loop loop{0};
    FakeHttpClient http{loop};
    std::filesystem::path folder;
    bool paused = false;
    std::unique_ptr<AD_NG> list;
    std::vector<double> times;
};

class AD_NGTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "hinata-adng-XXXXXX").string();
        // `mkdtemp` writes the unique name over the X's in place, so it needs a writable string,
        // which then holds the real path.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path fresh(const char* name) { return folder / name; }

    std::filesystem::path folder;
};

TEST_F(AD_NGTest, AnswersSplitAtCrLfOnly) {
    struct Case {
        const char* name;
        std::string body;
        List list;
    };
    // The blank ends of the whole answer are trimmed before the split, so a closing CR LF adds no
    // entry. An empty line in the middle stays as an empty entry, and a lone LF or CR stays inside
    // its entry.
    const Case cases[] = {
        {"two lines", "a.test\r\nb.test\r\n", {"a.test", "b.test"}},
        {"trimmed around", "  \r\nx\r\n\r\ny  \n", {"x", "", "y"}},
        {"LF alone is no break", "a\nb\rc", {"a\nb\rc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own store folder, since a list kept by one case would otherwise be
        // loaded by the next.
        ListRun r(fresh(c.name));
        r.http.script(FakeHttpClient::answer(c.body));
        AD_NG& list = r.make();
        // Called only to run the clock until the answer is delivered; the times are not needed.
        r.sentOver(1);
        EXPECT_EQ(list.get_ng_list(), c.list);
        EXPECT_EQ(r.http.sent().at(0).request.url, "http://ads.test/api_v1/ad_ng_list.php?xram=7");
    }
}

// The first request at once, a time-out after 10 s, retries on the 15 s beat that the first failure
// started, and nothing once an answer came.
TEST_F(AD_NGTest, FailuresAreRetriedOnTheFifteenSecondBeatUntilAnAnswer) {
    struct Case {
        const char* name;
        std::vector<FakeHttpClient::Reply> replies;
        std::vector<double> sent;
        List list;
    };
    // A failure at 0 s starts the beat there, so the retry goes out at 15 s. A silent server is
    // given up at 10 s and the beat starts then: 10 + 15 = 25 s, and after another failure 40 s.
    // The late answer would come at 11 s, one second after the time-out. The blank answer still
    // ends the retries, though it brings no entries.
    const Case cases[] = {
        {"answer at once", {FakeHttpClient::answer("a")}, {0}, {"a"}},
        {"failure, then an answer", {FakeHttpClient::failure(), FakeHttpClient::answer("a")}, {0, 15}, {"a"}},
        {"an error page is a failure",
         {FakeHttpClient::answer("a.test", 500), FakeHttpClient::answer("b")},
         {0, 15},
         {"b"}},
        {"time-out, then retries",
         {FakeHttpClient::silence(), FakeHttpClient::failure(), FakeHttpClient::answer("c")},
         {0, 25, 40},
         {"c"}},
        {"a late answer after the time-out is dropped",
         {FakeHttpClient::answer("late", 200, 11 * SECOND), FakeHttpClient::answer("d")},
         {0, 25},
         {"d"}},
        {"a blank answer keeps the list", {FakeHttpClient::answer(" \r\n ")}, {0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListRun r(fresh(c.name));
        for (const auto& reply : c.replies)
            r.http.script(reply);
        AD_NG& list = r.make();
        // 120 s leaves room for several more beats after the last expected request, so a retry
        // that went on after an answer would show up here.
        EXPECT_EQ(r.sentOver(120), c.sent);
        EXPECT_EQ(list.get_ng_list(), c.list);
    }
}

TEST_F(AD_NGTest, NoRetryWhilePausedUntilTheResume) {
    ListRun r(fresh("paused"));
    r.http.script(FakeHttpClient::failure());
    // Sent on the beat at 15 s and answered 5 s later, so that the failure falls inside the pause
    // that starts at 16 s.
    r.http.script(FakeHttpClient::failure(5 * SECOND));
    r.http.script(FakeHttpClient::answer("a"));
    AD_NG& list = r.make();
    EXPECT_EQ(r.sentOver(16), (std::vector<double>{0, 15}));
    r.paused = true; // the second fails at 20 s, while paused
    EXPECT_EQ(r.sentOver(60), (std::vector<double>{0, 15}));
    // The retry that fell due during the pause is remembered in this flag, and `_fukki` clears it.
    EXPECT_EQ(list.chudanFlg, 1);
    r.paused = false;
    list._fukki();
    EXPECT_EQ(list.chudanFlg, 0);
    // 16 s is longer than one beat, so the third request is seen whether it goes out at the resume
    // or on the following beat.
    const std::vector<double> sent = r.sentOver(16);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(list.get_ng_list(), (List{"a"}));
    list._fukki();
    EXPECT_EQ(r.sentOver(60).size(), 3u) << "a resume without a retry owed asks nothing";
}

TEST_F(AD_NGTest, TheListOutlivesTheRunAndABrokenStoreServesAsEmpty) {
    const std::filesystem::path store = fresh("kept");
    {
        // The inner block destroys the first run before the second opens the same store, as a
        // restart of the game would.
        ListRun first(store);
        first.http.script(FakeHttpClient::answer("a.test\r\nb.test"));
        first.make();
        first.sentOver(1);
    }
    ListRun second(store);
    // The request stays open, so the entries checked next can come only from the store.
    second.http.script(FakeHttpClient::silence());
    EXPECT_EQ(second.make().get_ng_list(), (List{"a.test", "b.test"})) << "before any answer of this run";
    second.http.respond(0, FakeHttpClient::answer(""));
    second.sentOver(1);
    EXPECT_EQ(second.list->get_ng_list(), (List{"a.test", "b.test"})) << "a blank answer keeps it";

    // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
    // before the next list reads it.
    std::ofstream(store / AD_NG::STORE) << "{\"ngArray\": [1,";
    ListRun broken(store);
    broken.http.script(FakeHttpClient::silence());
    EXPECT_TRUE(broken.make().get_ng_list().empty());
    // The list is destroyed before the file is read, so that a write on its way out would be
    // noticed too.
    broken.list.reset();
    std::ifstream kept(store / AD_NG::STORE);
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{\"ngArray\": [1,") << "kept until an answer replaces it";
}

} // namespace
