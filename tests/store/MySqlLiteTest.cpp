#include "system/MySqlLite.h"

#include "StoreFixture.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using nlohmann::json;

namespace {

class MySqlLiteTest : public StoreFixture {
protected:
    // The (type, value) row of `key`, or nulls when there is none.
    static std::pair<json, json> row(MySqlLite& store, const std::string& key) {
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
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        OneSQLDef crashing = def();
        crashing.beforeCommit = [] { _exit(7); };
        auto store = MySqlLite::getLocal(crashing);
        store->data["a"] = 2;
        store->data["list"][0] = 9;
        store->data["b"] = "new";
        store->flush();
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
    sqlite3* reader = nullptr;
    OneSQLDef blocked = def();
    // A reader holding its lock makes the commit fail as busy, as another program would.
    blocked.beforeCommit = [&] {
        sqlite3_open_v2(db().c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM etc_data_vemo;", nullptr, nullptr, nullptr);
    };
    {
        auto store = MySqlLite::getLocal(blocked);
        store->data["a"] = 2;
        store->data["b"] = 3;
        EXPECT_FALSE(store->flush());
        ASSERT_EQ(panel->shown.size(), 1u);
        EXPECT_EQ(panel->shown[0].message.rfind("SQLエラー<br>-------------------<br><br>5", 0), 0u);
        EXPECT_EQ(store->sql().getOpenErrFlg(), 4);
        EXPECT_FALSE(store->flush());
    }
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
    EXPECT_TRUE(store->data.empty());
    store->data["a"] = 2;
    EXPECT_FALSE(store->flush());
}

TEST_F(MySqlLiteTest, TheRegisteredInstanceIsWhatGetInstanceGives) {
    auto store = open();
    EXPECT_EQ(MySqlLite::getInstance(), nullptr);
    MySqlLite::setInstance(store.get());
    EXPECT_EQ(MySqlLite::getInstance(), store.get());
    MySqlLite::setInstance(nullptr);
    EXPECT_EQ(MySqlLite::getInstance(), nullptr);
}

TEST_F(MySqlLiteTest, TypedVectorsKeepTheirLettersWhenRewritten) {
    {
        auto store = open();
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
