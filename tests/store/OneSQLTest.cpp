/*
 * Runs the save store against real files in a test folder: opening, flushing, copying to the
 * backup, and recovering when the save or the master database is damaged. A value goes into data,
 * flush writes it to the database, and backupEXE brings the backup up to date. A later open then
 * reads the result back or reports trouble through the recorded panel. Tests prepare the files and
 * their write times before open, since the choice between starting, restoring silently and asking
 * is made there. Where a test reads files while a store is still open, it mostly calls waitForDisk
 * first.
 */
#include "system/OneSQL.h"

#include "StoreFixture.h"
#include "system/SqliteConnection.h"

#include <chrono>
#include <ctime>
#include <functional>

using nlohmann::json;

namespace {

// Adds two helpers to the store fixture. An ASSERT that fails inside saveWithBackup leaves only
// that helper, so the calling test still runs on.
class OneSQLTest : public StoreFixture {
protected:
    // Leaves a save with one value and a backup taken after it.
    void saveWithBackup() {
        // The store lives only inside this helper, so callers can damage or replace the files
        // after it returns without an open store in the way.
        auto store = open();
        store->data["a"] = 1;
        ASSERT_TRUE(store->flush());
        store->backupEXE();
        // 0 means that no write is waiting to be copied to the backup.
        ASSERT_EQ(store->sql().getBackUpupdFlg(), 0);
    }
    static fs::file_time_type localTime(int year, int month, int day, int hour, int minute, int second) {
        // std::tm counts years from 1900 and months from 0, so 5 March 2024 is stored as year 124
        // and month 2.
        std::tm parts{};
        parts.tm_year = year - 1900;
        parts.tm_mon = month - 1;
        parts.tm_mday = day;
        parts.tm_hour = hour;
        parts.tm_min = minute;
        parts.tm_sec = second;
        // A negative value lets mktime work out whether daylight saving time applies on that date.
        parts.tm_isdst = -1;
        const auto sys = std::chrono::system_clock::from_time_t(std::mktime(&parts));
        // File times use a clock of their own, whose epoch may differ from the system clock's, so
        // the value has to be converted.
        return std::chrono::file_clock::from_sys(sys);
    }
};

// The steps shared by the messages for a damaged save and a damaged master. The tests compare
// whole messages, so each break and space counts.
const std::string STEPS = "<br> 【手順その１】<br>アプリを再起動してください。<br>"
                          "<br> 【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、<br>"
                          "端末の電源を再起動し、アプリを起動してください。<br>";

TEST_F(OneSQLTest, TooLittleFreeSpaceStopsBeforeAnythingIsOpened) {
    struct Case {
        const char* name;
        std::uintmax_t free;
        const char* message; // null: starts normally
    };
    // The limit is inclusive and decimal: 50,000,000 bytes are enough, 49,999,999 are not. The
    // message gives the remaining bytes with their digits grouped.
    const Case cases[] = {
        {"one byte short", 49'999'999,
         "空き容量が不足しています。<br>50MB 以上の空き容量が必要です<br>残容量：49,999,999 byte"},
        {"just enough", 50'000'000, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a save folder, so the check for the database file below can't
        // be misled by an earlier case.
        fs::remove_all(saves);
        panel->shown.clear();
        freeBytes = c.free;
        auto store = open();
        if (c.message) {
            ASSERT_EQ(panel->shown.size(), 1u);
            EXPECT_EQ(panel->shown[0].message, c.message);
            EXPECT_EQ(panel->shown[0].buttonLabel, "");
            EXPECT_EQ(store->sql().getOpenErrFlg(), 4);
            // The space check has to come before the save is created, or a nearly full disk would
            // be left with a new file.
            EXPECT_FALSE(fs::exists(db()));
        } else {
            EXPECT_TRUE(panel->shown.empty());
            EXPECT_EQ(store->sql().getOpenErrFlg(), 0);
        }
    }
}

TEST_F(OneSQLTest, AMissingMasterShowsItsMessageAndDisablesTheLayer) {
    fs::remove(installed / "vemoDB_Master.db");
    auto store = open();
    ASSERT_EQ(panel->shown.size(), 1u);
    EXPECT_EQ(panel->shown[0].message, "マスターデータが存在しません");
    EXPECT_EQ(panel->shown[0].buttonLabel, "");
    // After the failed start the calls stay usable: a query reports false and the cursor gives
    // null, so callers need no check of their own before each call.
    EXPECT_FALSE(store->selectAction("select 1"));
    EXPECT_TRUE(store->fetchRow().is_null());
    EXPECT_FALSE(fs::exists(db()));
}

// A save folder that cannot be made (here a file stands where it would go, as a folder without
// write permission would refuse it) is shown in the panel, and nothing plays on as if it saved.
TEST_F(OneSQLTest, ASaveFolderThatCannotBeWrittenShowsThePanelAndSavesNothing) {
    // A plain file in the path makes creating the folder fail for every user, even for one whom
    // folder permissions would not stop.
    writeFile(root / "blocked", "");
    saves = root / "blocked" / "saves";
    auto store = open();
    ASSERT_EQ(panel->shown.size(), 1u);
    EXPECT_NE(panel->shown[0].message.find("セーブデータの読み込みに失敗しました。"), std::string::npos)
        << panel->shown[0].message;
    EXPECT_EQ(panel->shown[0].message.find("バックアップ"), std::string::npos) << "no backup to offer";
    EXPECT_EQ(panel->shown[0].buttonLabel, "");
    EXPECT_NE(store->sql().getOpenErrFlg(), 0);
    store->data["a"] = 1;
    // The value stays in data only. flush has to report the failure, because a caller that ignored
    // the panel would otherwise take it as saved.
    EXPECT_FALSE(store->flush());
    EXPECT_FALSE(fs::exists(saves));
}

TEST_F(OneSQLTest, AMasterThatIsNoDatabaseShowsTheMasterMessage) {
    // The file exists but has no SQLite header, so this takes another path than a missing master
    // and shows error code 3 with the steps.
    writeFile(installed / "vemoDB_Master.db", std::string(4096, 'x'));
    auto store = open();
    ASSERT_EQ(panel->shown.size(), 1u);
    EXPECT_EQ(
        panel->shown[0].message,
        "<br> "
        "エラーコード：3\u3000マスターデータの読み込みに失敗しました。<br>下記の手順を実施して下さい。<br>" +
            STEPS);
    EXPECT_EQ(panel->shown[0].buttonLabel, "");
}

// A backup replaces a damaged save without asking only if its write time shows that it holds the
// latest state. Otherwise the player could lose newer progress unasked, so the panel offers the
// backup instead.
TEST_F(OneSQLTest, ACorruptSaveIsRestoredSilentlyOnlyFromABackupProvablyNewer) {
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    struct Case {
        const char* name;
        fs::file_time_type::duration backupLead; // how much later than the database the backup was written
        bool wholeSeconds;                       // a file system that records whole seconds only
        bool restored;
    };
    // With fractions of a second one millisecond is enough. When both times are whole seconds, a
    // lead of one second is still not accepted as proof, while three seconds are. Equal times
    // never restore silently.
    const Case cases[] = {
        {"newer", seconds(60), false, true},
        {"a millisecond newer", milliseconds(1), false, true},
        {"as new", seconds(0), false, false},
        {"older", -seconds(5), false, false},
        {"same whole second", seconds(0), true, false},
        {"next whole second", seconds(1), true, false},
        {"three whole seconds newer", seconds(3), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(saves);
        panel->shown.clear();
        saveWithBackup();
        // Not empty, yet no database: an empty file would count as a save holding nothing, which
        // is restored whatever the times are.
        writeFile(db(), std::string(8192, '\x5a'));
        auto backupTime = fs::last_write_time(backup());
        // Drops the fraction of a second. The leads of these cases are whole seconds too, so both
        // files end up with whole-second times.
        if (c.wholeSeconds) backupTime = std::chrono::floor<seconds>(backupTime) + seconds(1);
        fs::last_write_time(backup(), backupTime);
        // Set after all writing, because a write would renew the time. For a lead of 60 seconds
        // the database is dated one minute before the backup.
        fs::last_write_time(db(), backupTime - c.backupLead);
        auto store = open();
        if (c.restored) {
            EXPECT_TRUE(panel->shown.empty());
            // The number 1 was saved as plain text and comes back as "1".
            EXPECT_EQ(store->data, json({{"a", "1"}}));
            EXPECT_EQ(store->sql().getOpenErrFlg(), 0);
        } else {
            ASSERT_EQ(panel->shown.size(), 1u);
            EXPECT_EQ(panel->shown[0].buttonLabel, "バックアップデータを使う");
            // While the panel waits for the player, the damaged file stays exactly as it was
            // found.
            EXPECT_EQ(readFile(db()), std::string(8192, '\x5a'));
        }
    }
}

// Such a save has nothing that could be lost, so the backup is used without asking, even where the
// spoiled file was written after it.
TEST_F(OneSQLTest, ASaveHoldingNothingBesideABackupWithTheGameIsRestoredFromIt) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
    };
    // Four ways of holding nothing. SQLite opens a file of zero bytes as a valid empty database,
    // so looking for read errors alone would not catch that case, nor the two that follow it.
    const Case cases[] = {
        {"missing", [](const fs::path& file) { fs::remove(file); }},
        {"zero bytes", [](const fs::path& file) { writeFile(file, ""); }},
        {"without the table",
         [](const fs::path& file) {
             // The old file has to go first, or the new table would only be added beside the saved
             // one.
             fs::remove(file);
             SqliteConnection other;
             ASSERT_TRUE(other.open(file, true));
             ASSERT_TRUE(other.run("CREATE TABLE other (x)", nullptr, nullptr));
         }},
        {"an empty table",
         [](const fs::path& file) {
             SqliteConnection same;
             ASSERT_TRUE(same.open(file, true));
             // Removes the rows but leaves the table, so the database is complete in structure and
             // still has no values.
             ASSERT_TRUE(same.run("DELETE FROM etc_data_vemo", nullptr, nullptr));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(saves);
        panel->shown.clear();
        saveWithBackup();
        const std::string kept = readFile(backup());
        c.spoil(db());
        {
            auto store = open();
            EXPECT_TRUE(panel->shown.empty());
            EXPECT_EQ(store->data, json({{"a", "1"}}));
            // The restored save must be usable as well: a new value has to reach both the database
            // and the backup.
            store->data["b"] = 2;
            ASSERT_TRUE(store->flush());
            store->backupEXE();
        }
        // The store above has gone out of scope, so these values are read back by a new one.
        auto again = open();
        EXPECT_EQ(again->data, json({{"a", "1"}, {"b", "2"}}));
        EXPECT_NE(readFile(backup()), kept) << "the backup follows the restored save";
    }
}

// A save with fewer rows than its backup has lost some: the backup is kept, and the save-data panel
// says so with its way out (restart, or use the backup). Once the save is whole again (here the
// backup put back by the button), the copies resume.
TEST_F(OneSQLTest, ABackupThatCannotFollowTheSaveShowsThePanelAndResumesOnceTheSaveIsWhole) {
    {
        auto store = open();
        store->data["a"] = 1;
        store->data["b"] = 2;
        ASSERT_TRUE(store->flush());
        store->backupEXE();
    }
    const std::string kept = readFile(backup());
    {
        auto store = open();
        // Setting a key to null removes its row at the next flush: the save then has one row and
        // its backup two.
        store->data["b"] = nullptr;
        ASSERT_TRUE(store->flush());
        store->backupEXE();
        store->waitForDisk();
        // Copying now would destroy the only file that still holds "b".
        EXPECT_EQ(readFile(backup()), kept);
        ASSERT_EQ(panel->shown.size(), 1u);
        EXPECT_NE(panel->shown[0].message.find("セーブデータの読み込みに失敗しました。"), std::string::npos);
        EXPECT_NE(panel->shown[0].message.find("【手順その3】"), std::string::npos);
        EXPECT_EQ(panel->shown[0].buttonLabel, "バックアップデータを使う");
        store->data["c"] = 3;
        EXPECT_FALSE(store->flush()) << "nothing more is written over the short save";
        // Puts the backup over the short save. The second panel entry is the report that follows
        // the press.
        panel->press();
        ASSERT_EQ(panel->shown.size(), 2u);
        EXPECT_EQ(readFile(db()), kept);
    }
    panel->shown.clear();
    auto store = open();
    EXPECT_EQ(store->data, json({{"a", "1"}, {"b", "2"}}));
    store->data["c"] = 3;
    ASSERT_TRUE(store->flush());
    store->backupEXE();
    store->waitForDisk();
    EXPECT_TRUE(panel->shown.empty());
    EXPECT_EQ(store->sql().getBackUpupdFlg(), 0);
    // With all rows back in the save, the next write is copied again and both files end up equal
    // byte for byte.
    EXPECT_EQ(readFile(backup()), readFile(db()));
}

TEST_F(OneSQLTest, ACorruptSaveNewerThanItsBackupAsksAndTheFirstPressRestores) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // Uses the time zone set just before, as the message prints the backup's time in local time.
    saveWithBackup();
    // The backup gets a fixed old date and the damaged save is written afterwards, so the save is
    // newer and the panel has to ask. The date appears without leading zeros: 9時7分3秒.
    fs::last_write_time(backup(), localTime(2024, 3, 5, 9, 7, 3));
    writeFile(db(), std::string(8192, '\x5a'));
    {
        auto store = open();
        ASSERT_EQ(panel->shown.size(), 1u);
        EXPECT_EQ(panel->shown[0].message,
                  "<br> "
                  "エラーコード：1\u3000\tセーブデータの読み込みに失敗しました。<br>"
                  "下記の手順を実施して下さい。<br>" +
                      STEPS +
                      "<br> "
                      "【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>"
                      "バックアップデータを使用します。<br>"
                      "バックアップデータを使用するボタンを押してください。<br>バックアップは  "
                      "【2024年3月5日 9時7分3秒】 "
                      "までのデータになります。以降のデータは消失します。<br>"
                      "<br>※ボタンを押した後は、<br>画面が切り替わるまでしばらくお待ちください。");
        EXPECT_EQ(panel->shown[0].buttonLabel, "バックアップデータを使う");
        EXPECT_TRUE(store->data.empty());
        // A copy of the action, so the same press can be repeated after the next panel has been
        // shown.
        const auto restore = panel->action;
        restore();
        ASSERT_EQ(panel->shown.size(), 2u);
        EXPECT_EQ(panel->shown[1].message,
                  "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。");
        EXPECT_EQ(panel->shown[1].buttonLabel, "");
        EXPECT_EQ(readFile(db()), readFile(backup()));
        // A marker in the file: if the second press restored again, this text would be overwritten
        // by the backup.
        writeFile(db(), "scribbled after the restore");
        restore();
        EXPECT_EQ(panel->shown.size(), 2u);
        EXPECT_EQ(readFile(db()), "scribbled after the restore");
    }
    // Takes the marker away and puts the restored state back, so the next open stands for the
    // restart the message asks for.
    writeFile(db(), readFile(backup()));
    panel->shown.clear();
    auto store = open();
    EXPECT_TRUE(panel->shown.empty());
    EXPECT_EQ(store->data, json({{"a", "1"}}));
}

TEST_F(OneSQLTest, TheRestoreButtonReportsABackupThatCannotBeRead) {
    saveWithBackup();
    writeFile(db(), std::string(8192, '\x5a'));
    // Another fill byte than in the save, so the last check can tell an untouched save from one
    // overwritten with the broken backup.
    writeFile(backup(), std::string(8192, '\x33'));
    // Dated an hour before the save, so the backup doesn't qualify for the silent restore and the
    // button is offered.
    fs::last_write_time(backup(), fs::last_write_time(db()) - std::chrono::hours(1));
    auto store = open();
    ASSERT_EQ(panel->shown.size(), 1u);
    panel->press();
    ASSERT_EQ(panel->shown.size(), 2u);
    EXPECT_EQ(panel->shown[1].message, "バックアップデータから復旧できませんでした。");
    EXPECT_EQ(readFile(db()), std::string(8192, '\x5a'));
}

// Follows one save from its first launch to a second start. Copies are made only when a flush has
// really changed something, which the test sees from the flag, the bytes and the write time.
TEST_F(OneSQLTest, TheFirstRunPlacesTheSaveAndItsBackupAtTheFirstCopyThenCopiesOnlyAfterAWrite) {
    auto store = open();
    EXPECT_EQ(store->sql().getFirstFLg(), 1);
    store->data["a"] = 1;
    ASSERT_TRUE(store->flush());
    store->data["b"] = 2;
    ASSERT_TRUE(store->flush());
    ASSERT_TRUE(store->selectAction("select count(*) as n from etc_data_vemo"));
    EXPECT_EQ(store->fetchRow(), json({{"n", 2}})) << "a read sees the flushes before it";
    EXPECT_FALSE(fs::exists(db())) << "placed at the first copy only";
    EXPECT_FALSE(fs::exists(backup()));
    store->backupEXE();
    // The files may be compared only once the disk work is done.
    ASSERT_TRUE(store->waitForDisk());
    EXPECT_EQ(store->sql().getBackUpupdFlg(), 0);
    EXPECT_EQ(readFile(backup()), readFile(db()));
    // The intermediate file must be gone once the save stands under its final name.
    EXPECT_FALSE(fs::exists(saves / "vemoDB.db-new"));

    store->data["a"] = 3;
    ASSERT_TRUE(store->flush());
    // A changed value raises the flag, and the next backupEXE clears it after copying.
    EXPECT_EQ(store->sql().getBackUpupdFlg(), 1);
    store->backupEXE();
    ASSERT_TRUE(store->waitForDisk());
    EXPECT_EQ(store->sql().getBackUpupdFlg(), 0);
    EXPECT_EQ(readFile(backup()), readFile(db()));

    // Moves the backup's time two hours back, so that even a copy with identical bytes would show
    // as a newer time.
    const auto old = fs::last_write_time(backup()) - std::chrono::hours(2);
    fs::last_write_time(backup(), old);
    const std::string bytes = readFile(backup());
    // The text "3" equals the stored form of the number 3, so flush succeeds without a write and
    // the backup is left alone.
    store->data["a"] = "3";
    ASSERT_TRUE(store->flush());
    store->backupEXE();
    ASSERT_TRUE(store->waitForDisk());
    EXPECT_EQ(fs::last_write_time(backup()), old);
    EXPECT_EQ(readFile(backup()), bytes);

    store.reset();
    auto second = open();
    EXPECT_EQ(second->sql().getFirstFLg(), 0);
    // A new start alone is no change either: without a write in this session nothing is copied.
    second->backupEXE();
    ASSERT_TRUE(second->waitForDisk());
    EXPECT_EQ(fs::last_write_time(backup()), old);
    EXPECT_EQ(second->data, json({{"a", "3"}, {"b", "2"}}));
}

TEST_F(OneSQLTest, AFailingStatementShowsItsErrorEscaped) {
    auto store = open();
    // The table name holds markup characters and SQLite repeats it in its error text. The panel
    // reads <br> as a line break, so the name must arrive escaped.
    EXPECT_FALSE(store->selectAction("select * from \"<b>&\""));
    ASSERT_EQ(panel->shown.size(), 1u);
    const std::string& message = panel->shown[0].message;
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // beginning and leaves the rest of the message open.
    EXPECT_EQ(
        message.rfind("SQLエラー<br>-------------------<br><br>1<br>no such table: &lt;b&gt;&amp;<br>", 0),
        0u);
    EXPECT_EQ(message.find("<b>"), std::string::npos);
    EXPECT_EQ(panel->shown[0].buttonLabel, "");
    EXPECT_EQ(store->sql().getOpenErrFlg(), 4);
}

TEST_F(OneSQLTest, TheCursorHandsOutRowsThenNull) {
    auto store = open();
    ASSERT_TRUE(store->selectAction("select * from etc_data_vemo"));
    // On a first launch the table exists but is empty: the query succeeds with length 0, and the
    // first fetch already gives null.
    EXPECT_EQ(store->getResultLength(), 0);
    EXPECT_TRUE(store->fetchRow().is_null());
    // Query results keep their column types: 1 comes back as a number here, unlike a value saved
    // through data, which comes back as text.
    ASSERT_TRUE(store->selectAction("select ? as n, ? as t union all select 2, 'b'", json::array({1, "a"})));
    EXPECT_EQ(store->getResultLength(), 2);
    EXPECT_EQ(store->fetchRow(), json({{"n", 1}, {"t", "a"}}));
    EXPECT_EQ(store->fetchRow(), json({{"n", 2}, {"t", "b"}}));
    EXPECT_TRUE(store->fetchRow().is_null());
}

TEST_F(OneSQLTest, ValuesAreBoundNeverSpliced) {
    auto store = open();
    // Put directly into a statement, the quote would end the text and the rest would run as SQL
    // that drops the table.
    const std::string hostile = "x'); DROP TABLE etc_data_vemo; --";
    // Used as key and as value, since both end up in the statement.
    store->data[hostile] = hostile;
    ASSERT_TRUE(store->flush());
    store.reset();
    auto again = open();
    // The reopened store must find the row under the unchanged key, with no backupEXE call in
    // between.
    EXPECT_EQ(again->data[hostile], hostile);
}

// SQL can bind values but not names, so a prefix with other characters can't be made harmless by
// binding. It is rejected with an exception before a store exists.
TEST_F(OneSQLTest, APrefixThatIsNoPlainNameIsRefused) {
    OneSQLDef bad = def();
    bad.appPrefix = "vemo; DROP";
    EXPECT_THROW(MySqlLite::getLocal(bad), std::invalid_argument);
}

// In this mode a finished transaction is in the database file alone, with no write-ahead log
// beside it. The copying relies on that, since it handles the save as a single file.
TEST_F(OneSQLTest, TheDatabaseRunsInJournalModeDelete) {
    auto store = open();
    ASSERT_TRUE(store->waitForDisk()); // a first launch's file is placed
    ASSERT_TRUE(store->execute("PRAGMA journal_mode"));
    EXPECT_EQ(store->fetchRow(), json({{"journal_mode", "delete"}}));
}

// Closing is no error: flush reports false and no panel appears. The value set meanwhile stays in
// data, and the flush after _open accepts it.
TEST_F(OneSQLTest, AfterCloseNothingIsWrittenAndOpenResumes) {
    auto store = open();
    store->_close();
    store->data["a"] = 1;
    EXPECT_FALSE(store->flush());
    store->_open();
    EXPECT_TRUE(store->flush());
    EXPECT_TRUE(panel->shown.empty());
}

} // namespace
