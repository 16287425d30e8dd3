/*
 * Checks MySqlLite against SQLite files on disk. A test sets values in `data`, calls `flush`, lets
 * the store go out of scope and opens another on the same file, which stands for a restart.
 * `flush` only hands the changes to a writer, so tests that need the outcome call `waitForDisk`.
 * Errors are read from the fixture's `panel`, which records what was shown. Two tests fork a child
 * that dies while saving, and the parent then examines the file it left.
 */
#include "system/MySqlLite.h"

#include "StoreFixture.h"

#include <csignal>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using nlohmann::json;

namespace {

class MySqlLiteTest : public StoreFixture {
protected:
    // The (type, value) row of `key`, or nulls when there is none.
    static std::pair<json, json> row(MySqlLite& store, const std::string& key) {
        // Reads the table itself and not `data`, so a test can check the stored letters apart from
        // what loading makes of them.
        store.selectAction("select type, value from etc_data_vemo where key = ?", json::array({key}));
        const json found = store.fetchRow();
        if (found.is_null()) return {nullptr, nullptr};
        return {found["type"], found["value"]};
    }
};

TEST_F(MySqlLiteTest, ValuesComeBackAfterARestartWithTheirStoredTypes) {
    struct Case {
        const char* name;
        json written;
        json readBack;
        const char* type;
        const char* csv;
    };
    // Numbers come back as text, while the text "true" comes back as a boolean. In a list each
    // element ends with a line break, and in a list of lists each inner item ends with a tab: {{1,
    // 2}, {3}} is stored as "1\t2\t\n3\t\n". Some values therefore change on the way: "a\nb"
    // returns as two elements, and a plain 5 among lists, having no tab, returns as an empty list.
    const Case cases[] = {
        {"whole number", 1, "1", "P", "1"},
        {"negative number", -3, "-3", "P", "-3"},
        {"real number", 2.5, "2.5", "P", "2.5"},
        {"text", "abc", "abc", "P", "abc"},
        {"empty text", "", "", "P", ""},
        {"true", true, true, "P", "true"},
        {"false", false, false, "P", "false"},
        {"text true", "true", true, "P", "true"},
        {"list of numbers", {0, 2, 1}, {"0", "2", "1"}, "A", "0\n2\n1\n"},
        {"list of booleans", {true, false}, {true, false}, "A", "true\nfalse\n"},
        {"list of lists", json::array({{1, 2}, {3}}), json::array({{"1", "2"}, {"3"}}), "AA",
         "1\t2\t\n3\t\n"},
        {"empty list", json::array(), json::array(), "A", ""},
        {"list of one empty text", json::array({""}), json::array({""}), "A", "\n"},
        {"list of one empty list", json::array({json::array()}), json::array({json::array()}), "AA", "\n"},
        {"element with a line break", {"a\nb"}, {"a", "b"}, "A", "a\nb\n"},
        {"plain element among lists", json::array({{1}, 5}), json::array({{"1"}, json::array()}), "AA",
         "1\t\n5\n"},
        {"null element", json::array({nullptr, 1}), {"null", "1"}, "A", "null\n1\n"},
        {"undefined element", {"undefined", "x"}, {"", "x"}, "A", "\nx\n"},
        {"NaN element", json::array({NAN, 4}), {"", "4"}, "A", "\n4\n"},
    };
    {
        // The block destroys this store before the next is opened, so the values below come from
        // the file and not from memory.
        auto store = open();
        for (const Case& c : cases)
            store->data[c.name] = c.written;
        ASSERT_TRUE(store->flush());
    }
    auto store = open();
    EXPECT_TRUE(panel->shown.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store->data[c.name], c.readBack);
        EXPECT_EQ(row(*store, c.name), std::make_pair(json(c.type), json(c.csv)));
    }
}

TEST_F(MySqlLiteTest, NullDeletesTheRowAndAnErasedKeyKeepsIt) {
    {
        auto store = open();
        // Setting null asks for the row to be deleted. Erasing the key from `data` asks for
        // nothing, so its row stays and "6" is loaded again.
        store->data["gone"] = 5;
        store->data["erased"] = 6;
        store->data["neverSaved"] = nullptr;
        ASSERT_TRUE(store->flush());
        store->data["gone"] = nullptr;
        store->data.erase("erased");
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(row(*store, "neverSaved").first, nullptr);
    }
    auto store = open();
    EXPECT_FALSE(store->data.contains("gone"));
    EXPECT_FALSE(store->data.contains("neverSaved"));
    EXPECT_EQ(store->data["erased"], "6");
}

TEST_F(MySqlLiteTest, OnlyChangedValuesAreWritten) {
    struct Case {
        const char* name;
        json stored;
        json next;
        bool written;
    };
    // After the restart `data` holds the loaded form. A plain value counts as unchanged if it
    // matches loosely, as 1 does over "1" or over true, but two texts must be equal, so "01"
    // replaces "1". Lists are stricter: {1, 2} over {"1", "2"} is written although the elements
    // read the same.
    const Case cases[] = {
        {"number over its text", 1, 1, false},
        {"text over equal text", "1", "1", false},
        {"true over true", true, true, false},
        {"1 over true", true, 1, false},
        {"0 over false", false, 0, false},
        {"other number", 1, 2, true},
        {"text with a leading zero", "1", "01", true},
        {"equal list of texts", {"1", "2"}, {"1", "2"}, false},
        {"numbers over texts", {1, 2}, {1, 2}, true},
        {"changed inner element", json::array({{"1", "2"}}), json::array({{"1", "3"}}), true},
        {"list over plain", "1", {"1"}, true},
    };
    {
        auto store = open();
        for (const Case& c : cases)
            store->data[c.name] = c.stored;
        ASSERT_TRUE(store->flush());
    }
    auto store = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->data[c.name] = c.next;
        // Each case changes one key and flushes at once, so the difference is that key's row
        // alone.
        const int before = store->sql().totalChanges();
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(store->sql().totalChanges() - before, c.written ? 1 : 0);
    }
}

TEST_F(MySqlLiteTest, AFlushCutOffBeforeItsCommitLeavesThePreviousSave) {
    {
        auto store = open();
        store->data["a"] = 1;
        store->data["list"] = {1, 2};
        ASSERT_TRUE(store->flush());
    }
    // The first store is already closed here: an SQLite connection must not be carried across a
    // fork. The child opens its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        OneSQLDef crashing = def();
        // `_exit` runs no destructors, so nothing rolls back or finishes the open transaction.
        // Status 7 proves to the parent that the hook was reached; 0 would mean the flush ran past
        // it.
        crashing.beforeCommit = [] { _exit(7); };
        auto store = MySqlLite::getLocal(crashing);
        store->data["a"] = 2;
        store->data["list"][0] = 9;
        store->data["b"] = "new";
        store->flush();
        // Keeps the child alive until the writer reaches the hook. Without it the `_exit(0)` below
        // could come first.
        store->waitForDisk();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 7);
    {
        auto store = open();
        EXPECT_TRUE(panel->shown.empty());
        EXPECT_EQ(store->data, json({{"a", "1"}, {"list", {"1", "2"}}}));
        // The file must also take a new save after the crash, with the untouched list still in it.
        store->data["a"] = 2;
        store->data["b"] = "new";
        ASSERT_TRUE(store->flush());
    }
    auto store = open();
    EXPECT_EQ(store->data, json({{"a", "2"}, {"b", "new"}, {"list", {"1", "2"}}}));
}

TEST_F(MySqlLiteTest, AFailedCommitRollsBackKeepsTheLastSaveAndShowsThePanel) {
    {
        auto store = open();
        store->data["a"] = 1;
        ASSERT_TRUE(store->flush());
    }
    // Declared outside the store's block, because the hook captures it by reference and its lock
    // must last until the store is gone.
    sqlite3* reader = nullptr;
    OneSQLDef blocked = def();
    // A reader holding its lock makes the commit fail as busy, as another program would.
    blocked.beforeCommit = [&] {
        // The reader comes in after the changes are made and before the commit. Its transaction
        // stays open after the SELECT, so it keeps a shared lock and the commit cannot get the
        // exclusive one.
        sqlite3_open_v2(db().c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM etc_data_vemo;", nullptr, nullptr, nullptr);
    };
    {
        auto store = MySqlLite::getLocal(blocked);
        store->data["a"] = 2;
        store->data["b"] = 3;
        EXPECT_TRUE(store->flush()) << "handed to the writer";
        EXPECT_FALSE(store->waitForDisk());
        ASSERT_EQ(panel->shown.size(), 1u);
        // `rfind` from position 0 tests how the message begins; the 5 is SQLite's code for busy.
        EXPECT_EQ(panel->shown[0].message.rfind("SQLエラー<br>-------------------<br><br>5", 0), 0u);
        EXPECT_EQ(store->sql().getOpenErrFlg(), 4);
        // After the failed commit the store refuses further flushes, unlike the first one, which
        // returned true before the outcome was known.
        EXPECT_FALSE(store->flush());
    }
    // Releases the lock, so the next store meets only the file. Clearing the panel's list then
    // makes the check below speak for that opening alone.
    sqlite3_close(reader);
    panel->shown.clear();
    auto store = open();
    EXPECT_TRUE(panel->shown.empty());
    EXPECT_EQ(store->data, json({{"a", "1"}}));
}

TEST_F(MySqlLiteTest, NothingIsWrittenWhileAnImportWaitsForTheRestart) {
    auto store = open();
    store->torikomiSaikidou = true;
    store->data["a"] = 1;
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(store->sql().totalChanges(), 0);
}

TEST_F(MySqlLiteTest, AStoreOnADisabledLayerStartsEmptyAndWritesNothing) {
    {
        auto store = open();
        store->data["a"] = 1;
        ASSERT_TRUE(store->flush());
    }
    freeBytes = 10;
    auto store = open();
    // The row "a" is in the file, yet nothing is loaded from it.
    EXPECT_TRUE(store->data.empty());
    store->data["a"] = 2;
    EXPECT_FALSE(store->flush());
}

TEST_F(MySqlLiteTest, TheRegisteredInstanceIsWhatGetInstanceGives) {
    auto store = open();
    EXPECT_EQ(MySqlLite::getInstance(), nullptr);
    MySqlLite::setInstance(store.get());
    EXPECT_EQ(MySqlLite::getInstance(), store.get());
    // The registered pointer does not own the store, so it is cleared before the store dies; a
    // later test would otherwise find it dangling.
    MySqlLite::setInstance(nullptr);
    EXPECT_EQ(MySqlLite::getInstance(), nullptr);
}

TEST_F(MySqlLiteTest, TypedVectorsKeepTheirLettersWhenRewritten) {
    {
        auto store = open();
        // The row is inserted by SQL because a list set through `data` gets the type "A". Type
        // "VI" loads as numbers, not texts, and changing one element must keep both the type and
        // the numbers.
        store->execute("INSERT INTO etc_data_vemo (key,value,type) VALUES ('v','1\n2\n','VI')");
    }
    {
        auto store = open();
        EXPECT_EQ(store->data["v"], json({1, 2}));
        store->data["v"][1] = 5;
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(row(*store, "v"), std::make_pair(json("VI"), json("1\n5\n")));
    }
    auto store = open();
    EXPECT_EQ(store->data["v"], json({1, 5}));
}

} // namespace

namespace {

// Every key of the save's table holds the same generation: one flush's state, whole. 0: no save.
int wholeGeneration(const fs::path& file) {
    if (!fs::exists(file)) return 0;
    sqlite3* db = nullptr;
    // Read-write, as the next start opens it: a crash's journal is played back first.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    std::vector<std::string> cells;
    // SQLite calls this once for each row, and returning 0 lets it go on. A lambda that captures
    // nothing is needed for the C function pointer, so the vector travels through the first
    // argument.
    const auto collect = [](void* out, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "");
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA integrity_check", collect, &cells, nullptr), SQLITE_OK);
    EXPECT_EQ(cells, std::vector<std::string>{"ok"});
    cells.clear();
    // If the kill came before the table was made, this fails, `cells` stays empty and the file
    // counts as holding no save.
    sqlite3_exec(db, "SELECT value FROM etc_data_vemo", collect, &cells, nullptr);
    sqlite3_close(db);
    if (cells.empty()) return 0;
    for (const std::string& cell : cells)
        EXPECT_EQ(cell, cells[0]) << "a state mixed of two flushes";
    // The number of keys the child writes in each generation; fewer would mean part of a flush.
    EXPECT_EQ(cells.size(), 20u);
    return std::stoi(cells[0]);
}

} // namespace

// A child process saves in a loop, each flush writing one generation under every key, the backup
// copied now and then, and reports each generation it has waited onto the disk; it is killed at a
// random moment. What it leaves is a sound database holding one whole generation, never older than
// the last one reported.
TEST_F(MySqlLiteTest, AKillAtARandomMomentDuringFlushesLeavesOneWholeState) {
    std::mt19937 random(std::random_device{}());
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Generations start again at 1 in each round, so a save from the round before could pass
        // for a newer one.
        fs::remove_all(saves);
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(reports[0]);
            auto store = MySqlLite::getLocal(def());
            for (int generation = 1;; ++generation) {
                for (int key = 0; key < 20; ++key)
                    store->data["k" + std::to_string(key)] = generation;
                store->flush();
                if (generation % 7 == 0) store->backupEXE();
                // Only every fifth generation is waited for and reported. The flushes between are
                // left running, so the kill can strike while one is being written.
                if (generation % 5 == 0 && store->waitForDisk() &&
                    ::write(reports[1], &generation, sizeof generation) != sizeof generation)
                    _exit(3);
            }
        }
        ::close(reports[1]);
        ::usleep(std::uniform_int_distribution<useconds_t>(1'000, 400'000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped and the parent has closed its own writing end, no writer is
        // left. The reading loop below then ends at the end of the pipe instead of blocking, with
        // the newest report in `reported`.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ran until killed";
        int reported = 0;
        for (int generation; ::read(reports[0], &generation, sizeof generation) == sizeof generation;)
            reported = generation;
        ::close(reports[0]);
        // The file is examined before a store opens it. It may be newer than the last report, say
        // 12 after a reported 10, since later flushes can finish unreported; a very early kill
        // gives 0 for both.
        const int left = wholeGeneration(db());
        EXPECT_GE(left, reported);
        auto store = open();
        EXPECT_TRUE(panel->shown.empty());
    }
}
