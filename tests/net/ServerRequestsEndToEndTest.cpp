// The game's server requests over real HTTP: MyHTTP and MyDB on CurlHttpClient against the loopback
// stand-in of the server. Real time is only waited on (bounded); time-outs run on the virtual clock.
#include "system/MyDB.h"
#include "system/MyHTTP.h"

#include "LoopPump.h"
#include "fake_server/FakeServer.h"
#include "platform/CurlHttpClient.h"
#include "system/MySqlLite.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t NOW_MS = 1'783'252'800'000; // 2026-07-05 12:00 UTC
// Switches take the server's path with its leading slash, while the requests name the page without
// it.
const char* const CHECK = "/ikou_ver2/save_check.php";

// ---- fixture --------------------------------------------------------------------------------------
struct ServerRequestsEndToEndTest : ::testing::Test {
    rt::Loop loop{24};
    FakeServer server;
    platform::CurlHttpClient client{loop};
    // Fixed sources make the query predictable: xram=77&xtime=1783252800000 for the page requests
    // and ram=77 for the install report.
    RequestSources sources{[] { return NOW_MS; }, [](int, int) { return 77; }};
    MyHTTP http{loop, client, server.address(), sources};
    std::vector<MyHTTP::Record> records;

    MyHTTP::Callback keep() {
        return [this](const MyHTTP::Record& r) { records.push_back(r); };
    }
    // Records pile up over a test, so each wait names the total so far: 1 after the first request,
    // 2 after the second.
    bool waitRecords(std::size_t count) {
        return nettest::pumpUntil(loop, [&] { return records.size() >= count; });
    }
};
// ---------------------------------------------------------------------------------------------------

TEST_F(ServerRequestsEndToEndTest, QueryAndBodyArriveExactlyAndTheAnswerIsRead) {
    ASSERT_TRUE(http._request("ikou_ver2/get_savekey.php?",
                              {{"app_id", "170"}, {"tw_user_id", "abcdEFGHijklMNOP"}}, keep()));
    ASSERT_TRUE(waitRecords(1));
    ASSERT_EQ(records[0].as_stat, 1);
    ASSERT_EQ(records[0].var("res_stat"), "ok");
    const std::string savekey = records[0].var("savekey");
    const std::string rand_id = records[0].var("rand_id");
    EXPECT_EQ(savekey.size(), 8u);
    EXPECT_EQ(rand_id.size(), 4u);

    // The text holds plus, slash and equals signs, the characters that form encoding changes, so
    // it only arrives intact if both sides encode and decode alike.
    const std::string file = "U1FMaXRlIGZvcm1hdCAz+/+/AA==";
    ASSERT_TRUE(http._request(
        "ikou_ver2/save_json.php?",
        {{"jsonStr", file}, {"savekey", savekey}, {"rand_id", rand_id}, {"app_id", "170"}}, keep()));
    ASSERT_TRUE(waitRecords(2));
    EXPECT_EQ(records[1].var("res_stat"), "ok");
    EXPECT_EQ(server.upload(savekey), file);

    const auto log = server.requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].path, "/ikou_ver2/get_savekey.php");
    // The page name ended in a question mark and MyHTTP added another. The first one splits path
    // from query, so the second is the query's first character.
    EXPECT_EQ(log[0].query, "?xram=77&xtime=1783252800000");
    EXPECT_EQ(log[0].body, "app_id=170&tw_user_id=abcdEFGHijklMNOP");
    EXPECT_EQ(log[1].field("jsonStr"), file);
}

TEST_F(ServerRequestsEndToEndTest, DownloadedBase64KeepsItsPlusSigns) {
    ASSERT_TRUE(
        http._request("ikou_ver2/get_savekey.php?", {{"app_id", "170"}, {"tw_user_id", "u"}}, keep()));
    ASSERT_TRUE(waitRecords(1));
    // Copied out of the record now, because the same two codes go with both the upload and the
    // download.
    const MyHTTP::Fields codes = {{"savekey", records[0].var("savekey")},
                                  {"rand_id", records[0].var("rand_id")}};
    MyHTTP::Fields upload = codes;
    upload.emplace_back("jsonStr", "a+b+/c==");
    ASSERT_TRUE(http._request("ikou_ver2/save_json.php?", upload, keep()));
    ASSERT_TRUE(waitRecords(2));
    // Asked for without the closing question mark this time; the server finds the page either way.
    ASSERT_TRUE(http._request("ikou_ver2/save_get.php", codes, keep()));
    ASSERT_TRUE(waitRecords(3));
    EXPECT_EQ(records[2].var("res_stat"), "ok");
    // The way back matters too: if the reader turned pluses into spaces, the downloaded save would
    // no longer match the upload.
    EXPECT_EQ(records[2].var("jsonStr"), "a+b+/c==");
}

TEST_F(ServerRequestsEndToEndTest, ErrorStatusOrNoServerGivesNine) {
    server.setSwitch(CHECK, {500, false, {}, {}});
    ASSERT_TRUE(http._request("ikou_ver2/save_check.php?", {}, keep()));
    ASSERT_TRUE(waitRecords(1));
    EXPECT_EQ(records[0].as_stat, 9);
    EXPECT_EQ(records[0].http_stat, "error");

    std::string closedAddress;
    {
        FakeServer gone;
        // The address outlives its server, so the next request goes to a port where nothing is
        // expected to answer.
        closedAddress = gone.address();
    }
    // Shares the loop, the client and the record list with http, so its result is the second
    // record.
    MyHTTP nowhere(loop, client, closedAddress, sources);
    ASSERT_TRUE(nowhere._request("ikou_ver2/save_get.php", {}, keep()));
    ASSERT_TRUE(waitRecords(2));
    EXPECT_EQ(records[1].as_stat, 9);
}

TEST_F(ServerRequestsEndToEndTest, TimeoutGivesEightAndTheLateAnswerIsIgnoredWhileTheNextRuns) {
    server.setSwitch(CHECK, {200, true, {}, {}});
    ASSERT_TRUE(http._request("ikou_ver2/save_check.php?", {}, keep()));
    // The request must have reached the server before the virtual clock jumps, otherwise the late
    // answer this test needs might never exist.
    ASSERT_TRUE(nettest::waitUntil([&] { return server.heldCount() == 1; }));
    EXPECT_FALSE(http._request("ikou_ver2/save_get.php", {}, keep())); // one at a time
    // Jumps straight to the time-out without real waiting. The callback runs within this call, so
    // the record can be checked at once.
    loop.advanceBy(MyHTTP::TIMEOUT);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].as_stat, 8);
    EXPECT_EQ(records[0].http_stat, "timeout");

    ASSERT_TRUE(http._request("ikou_ver2/save_check.php?", {}, keep()));
    // The server still counts the first request as held although the game gave it up, so the
    // second makes two.
    ASSERT_TRUE(nettest::waitUntil([&] { return server.heldCount() == 2; }));
    server.releaseHeld(); // both answers go out; only the second request's may count
    ASSERT_TRUE(waitRecords(2));
    EXPECT_EQ(records[1].as_stat, 1);
    // No codes were sent, so the server refuses with ng. That is still a proper answer, hence
    // as_stat 1, and it shows that the record is the second request's own.
    EXPECT_EQ(records[1].var("res_stat"), "ng");
    loop.waitForPost(std::chrono::milliseconds(200)); // room for a stray answer; none may count
    // Goes past the second request's limit as well: its time-out must have ended with the answer,
    // or a third record would appear.
    loop.advanceBy(MyHTTP::TIMEOUT);
    EXPECT_EQ(records.size(), 2u);
}

TEST_F(ServerRequestsEndToEndTest, InstallReportIsStoredOnlyWhenTheServerAnswers) {
    // The date labels are local dates, so the zone is fixed before a report is made.
    setenv("TZ", "UTC", 1);
    tzset();
    const fs::path folder = fs::temp_directory_path() / ("e2e_install_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "installed");
    sqlite3* master = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "installed" / "vemoDB_Master.db").c_str(), &master), SQLITE_OK);
    // SQLite creates the file's content with the first write, so the table turns the master into a
    // real database.
    sqlite3_exec(master, "CREATE TABLE master (id INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(master);
    OneSQLDef def;
    def.storageFolder = folder / "save";
    def.installedFolder = folder / "installed";
    def.freeSpace = [](const fs::path&) { return std::uintmax_t{1} << 40; };
    auto store = MySqlLite::getLocal(def);

    const char* page = "/install/vemo_install.php";
    // Any answer outside 2xx must leave the store untouched, so that the install is reported again
    // later.
    server.setSwitch(page, {503, false, {}, {}});
    auto down =
        std::make_unique<MyDB>(loop, client, MyDB::Settings{server.address(), "vemo", 170, "Linux"}, sources);
    down->_install(*store);
    // A failed report changes nothing in the store that a condition could wait for, so the test
    // waits for the post itself and then runs it.
    ASSERT_TRUE(loop.waitForPost(std::chrono::seconds(10))); // the report's only completion
    loop.runPending();
    EXPECT_EQ(server.requests().size(), 1u);
    // Uses count because the index operator would add the missing key to the data.
    EXPECT_EQ(store->data.count("install"), 0u);

    server.clearSwitches();
    // A new reporter on the same store stands for the next start. As nothing was stored, it sends
    // mode=ini again and not a daily report.
    MyDB up(loop, client, MyDB::Settings{server.address(), "vemo", 170, "Linux"}, sources);
    up._install(*store);
    // Only the install flag is waited for and the labels are read right after, so all three have
    // to be written by the same completion.
    ASSERT_TRUE(nettest::pumpUntil(loop, [&] { return store->data.count("install") == 1; }));
    EXPECT_EQ(store->data["install_date_label"], "2026-07-05");
    EXPECT_EQ(store->data["active_label"], "2026-07-05");
    const auto log = server.requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].method, "GET");
    EXPECT_EQ(log[1].path, page);
    EXPECT_EQ(log[1].query, "ram=77&os=2&mode=ini&app_id=170");
    // The store is closed before its folder is deleted.
    store.reset();
    fs::remove_all(folder);
}

} // namespace
