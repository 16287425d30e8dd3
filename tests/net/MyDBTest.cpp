/*
 * Checks when MyDB sends an install or daily report and what it writes to the store once an answer
 * comes. start() plays one launch of the app and reopenStore() reloads the save from disk, so
 * together they act out restarts. Two clocks are in play: the loop's virtual time drives replies
 * and time-outs, while nowSeconds sets the calendar day. The install flag and the two date labels
 * in the store's data decide whether a report is due.
 */
#include "system/MyDB.h"

#include "platform/FakeHttpClient.h"
#include "system/MySqlLite.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;
using platform::FakeHttpClient;

// rt::Micros counts microseconds, so 1000 of them make one millisecond.
constexpr rt::Micros MS = 1000;
constexpr std::int64_t DAY1 = 1'783'252'800; // 2026-07-05 12:00 UTC
constexpr std::int64_t DAY = 86'400;

// ---- fixture --------------------------------------------------------------------------------------
struct MyDBTest : ::testing::Test {
    fs::path folder;
    rt::Loop loop{24};
    FakeHttpClient client{loop};
    // Advancing the loop does not change this; a test sets it to move to another day. Reporters
    // read it through the fixture at each call, so a change also reaches those already started.
    std::int64_t nowSeconds = DAY1;
    std::unique_ptr<MySqlLite> store;

    void SetUp() override {
        setenv("TZ", "UTC", 1); // the labels are local dates
        tzset();
        // Process id and test name keep tests that run at the same time out of each other's
        // folders.
        folder =
            fs::temp_directory_path() / ("mydb_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "installed");
        makeMaster(folder / "installed" / "vemoDB_Master.db");
        reopenStore();
    }
    void TearDown() override { fs::remove_all(folder); }

    static void makeMaster(const fs::path& file) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        // SQLite writes the file only when there is something to store, so the table makes it a
        // real database and not an empty file.
        sqlite3_exec(db, "CREATE TABLE master (id INTEGER)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    void reopenStore() {
        // The old store is destroyed before the new one opens the same files. Assigning directly
        // would have both open at once.
        store.reset();
        OneSQLDef def;
        def.storageFolder = folder / "save";
        def.installedFolder = folder / "installed";
        // Reports 2^40 bytes free, so the tests do not depend on the disk they run on.
        def.freeSpace = [](const fs::path&) { return std::uintmax_t{1} << 40; };
        store = MySqlLite::getLocal(def);
    }
    // One start of the app: a fresh reporter on the same store.
    std::unique_ptr<MyDB> start(std::string maker = "Linux") {
        // The random source gives 4242 only when asked for a maximum of 99,999 and 0 otherwise, so
        // ram=4242 in an address also proves the range. The clock is handed over in milliseconds,
        // hence the factor 1000.
        auto myDB = std::make_unique<MyDB>(
            loop, client, MyDB::Settings{"http://api.test", "vemo", 170, std::move(maker)},
            RequestSources{[this] { return nowSeconds * 1000; },
                           [](int, int max) { return max == 99'999 ? 4242 : 0; }});
        myDB->_install(*store);
        return myDB;
    }
    // Strings come back as they are and other values as their JSON text, so the number 1 and the
    // text "1" both read as 1. A missing key gives <absent>, which keeps it apart from an empty
    // string.
    std::string stored(const char* key) const {
        auto it = store->data.find(key);
        return it == store->data.end() ? "<absent>" : it->is_string() ? it->get<std::string>() : it->dump();
    }
};
// ---------------------------------------------------------------------------------------------------

TEST_F(MyDBTest, FirstStartWithAnAnswerStoresTheInstallAndBothLabels) {
    // The body is arbitrary: a 200 answer is enough for the install to count, whatever it says.
    client.script(FakeHttpClient::answer("whatever", 200, 50 * MS));
    auto myDB = start();
    ASSERT_EQ(client.sent().size(), 1u);
    const auto& request = client.sent()[0].request;
    EXPECT_EQ(request.method, platform::HttpRequest::Method::Get);
    EXPECT_EQ(request.url, "http://api.test/install/vemo_install.php?ram=4242&os=2&mode=ini&app_id=170");
    EXPECT_TRUE(request.body.empty());
    // The reply is due after 50 ms of virtual time, and the store is filled from its completion.
    loop.advanceBy(50 * MS);
    EXPECT_EQ(stored("install"), "1");
    EXPECT_EQ(stored("install_date_label"), "2026-07-05");
    EXPECT_EQ(stored("active_label"), "2026-07-05");
}

TEST_F(MyDBTest, WithoutAnAnswerNothingIsStoredAndIniGoesAgainAtTheNextStart) {
    struct Case {
        const char* name;
        FakeHttpClient::Reply reply;
    };
    // The 500 reply says res_stat=ok on purpose: the status decides, not the body.
    const Case cases[] = {
        {"no network", FakeHttpClient::failure(10 * MS)},
        {"server error", FakeHttpClient::answer("res_stat=ok", 500, 10 * MS)},
        {"not found", FakeHttpClient::answer("", 404, 10 * MS)},
        {"silence", FakeHttpClient::silence()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = client.sent().size();
        client.script(c.reply);
        auto myDB = start();
        // Long enough for the replies at 10 ms and also for the silent case, which only the
        // time-out ends.
        loop.advanceBy(MyDB::TIMEOUT);
        myDB.reset();
        reopenStore(); // the next start reads the save file
        EXPECT_EQ(stored("install"), "<absent>");
        EXPECT_EQ(stored("active_label"), "<absent>");
        // Exactly one more request per start: a failed report is not repeated within the same run.
        ASSERT_EQ(client.sent().size(), before + 1);
        EXPECT_NE(client.sent().back().request.url.find("mode=ini"), std::string::npos);
    }
}

TEST_F(MyDBTest, TimeoutAfterThirtySecondsAndALateAnswerIsIgnored) {
    // No reply is scripted, so the request stays open until the time-out.
    auto myDB = start();
    loop.advanceBy(MyDB::TIMEOUT - MS);
    EXPECT_FALSE(client.sent()[0].cancelled);
    loop.advanceBy(MS);
    EXPECT_TRUE(client.sent()[0].cancelled);
    // Answers the request that was already cancelled. If this still counted, the install would be
    // stored after the reporter had given up.
    client.respond(0, FakeHttpClient::answer("ok"));
    loop.advanceBy(MS);
    EXPECT_EQ(stored("install"), "<absent>");
}

TEST_F(MyDBTest, SameDaySendsNothingNextDaySendsActWithTheInstallDate) {
    client.script(FakeHttpClient::answer("ok"));
    auto first = start();
    loop.advanceBy(MS);
    ASSERT_EQ(stored("install"), "1");

    nowSeconds = DAY1 + 11 * 3600; // 23:00 the same day
    auto sameDay = start();
    EXPECT_EQ(client.sent().size(), 1u);

    // Three days after July 5 is July 8. The report carries the stored install date, not today's,
    // and its answer moves only active_label to 2026-07-08.
    nowSeconds = DAY1 + 3 * DAY; // after two days without a start
    client.script(FakeHttpClient::answer("ok"));
    auto later = start();
    ASSERT_EQ(client.sent().size(), 2u);
    EXPECT_EQ(client.sent()[1].request.url, "http://api.test/install/vemo_install.php?ram=4242&os=2&mode=act"
                                            "&app_id=170&install_date=2026-07-05");
    loop.advanceBy(MS);
    EXPECT_EQ(stored("install_date_label"), "2026-07-05");
    EXPECT_EQ(stored("active_label"), "2026-07-08");

    auto again = start();
    EXPECT_EQ(client.sent().size(), 2u);
}

TEST_F(MyDBTest, AnsweredReportSurvivesARestartAndTheSameDayStaysQuiet) {
    client.script(FakeHttpClient::answer("ok"));
    auto first = start();
    loop.advanceBy(MS);
    first.reset();
    reopenStore();
    EXPECT_EQ(stored("install"), "1"); // back as text
    EXPECT_EQ(stored("install_date_label"), "2026-07-05");
    auto second = start();
    EXPECT_EQ(client.sent().size(), 1u);
}

TEST_F(MyDBTest, StoredValuesReadBackAsTextCount) {
    // The flag is text here, as it is after a reload. Were only the number 1 accepted, this device
    // would report a first install again; with yesterday's active_label a daily report is due
    // instead.
    store->data["install"] = "1";
    store->data["install_date_label"] = "2026-07-01";
    store->data["active_label"] = "2026-07-04";
    auto myDB = start();
    ASSERT_EQ(client.sent().size(), 1u);
    EXPECT_NE(client.sent()[0].request.url.find("mode=act"), std::string::npos);
}

TEST_F(MyDBTest, InstalledWithoutAnInstallDateSendsNothing) {
    store->data["install"] = 1;
    // The daily report needs the install date for its address. With an empty one nothing is sent,
    // not even a new first-install report.
    store->data["install_date_label"] = "";
    auto myDB = start();
    EXPECT_TRUE(client.sent().empty());
}

TEST_F(MyDBTest, OneReportPerCallWhileInFlightAndAfterANothingStart) {
    auto myDB = start();
    // The first report has no answer yet, so a second call must not send another beside it.
    myDB->_install(*store);
    EXPECT_EQ(client.sent().size(), 1u);

    // Both labels are set to today, so no report is due. The count stays at the one request from
    // the first half, even after the extra call on the quiet reporter.
    store->data["install"] = 1;
    store->data["install_date_label"] = "2026-07-05";
    store->data["active_label"] = "2026-07-05";
    auto quiet = start();
    quiet->_install(*store);
    EXPECT_EQ(client.sent().size(), 1u);
}

TEST_F(MyDBTest, DeviceMakerNamingIosReportsOsOne) {
    // The maker only has to contain the name among other words. The ampersands in the search below
    // make sure the value is exactly 1.
    auto myDB = start("iOS 17 Apple");
    ASSERT_EQ(client.sent().size(), 1u);
    EXPECT_NE(client.sent()[0].request.url.find("&os=1&"), std::string::npos);
}

TEST_F(MyDBTest, DateLabelHasTwoDigitMonthAndDayAndTheWholeYear) {
    struct Case {
        std::int64_t unix;
        const char* label;
    };
    // The second and third values are one second apart, across midnight at New Year in UTC. The
    // last is the first second of the year 10000, whose fifth digit must not be cut off.
    const Case cases[] = {
        {1'783'252'800, "2026-07-05"},
        {1'767'225'599, "2025-12-31"},
        {1'767'225'600, "2026-01-01"},
        {253'402'300'800, "10000-01-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(MyDB::dateLabel(c.unix), c.label);
    }
}

} // namespace

namespace {

// An installed device whose save can't be read at this start: its markers are out of reach, so no
// report goes out (neither a first install nor a daily one) until a start that reads the save.
TEST_F(MyDBTest, AnUnreadableSaveSendsNoReport) {
    client.script(FakeHttpClient::answer("ok", 200, 10 * MS));
    auto first = start();
    loop.advanceBy(10 * MS);
    ASSERT_EQ(stored("install"), "1");
    first.reset();
    ASSERT_EQ(client.sent().size(), 1u);
    // The store is closed before its files are replaced, and the backup is removed so that the
    // save can't be restored from it.
    store.reset();
    fs::remove(folder / "save" / "vemoDB_BACKUP.db");
    // 8192 equal bytes lack the header of a SQLite database, so opening fails. The temporary
    // stream is closed at the end of the statement, before the store opens the file.
    std::ofstream(folder / "save" / "vemoDB.db", std::ios::binary) << std::string(8192, '\x5a');
    reopenStore();
    // Confirms that the save was really refused, so the silence below is due to that.
    ASSERT_NE(store->sql().getOpenErrFlg(), 0);
    // On the next day a readable save would bring a daily report, and empty data a first-install
    // report. Neither may go out.
    nowSeconds += DAY;
    auto myDB = start();
    loop.advanceBy(MyDB::TIMEOUT);
    EXPECT_EQ(client.sent().size(), 1u) << "nothing sent";
}

} // namespace
