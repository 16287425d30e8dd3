#pragma once
// Shared by the transfer tests: the store fixture's folders, plus save files made to order (a real
// store's file, or one written by raw SQL to break a rule) and the bytes of the live save.
#include "store/StoreFixture.h"

#include <sqlite3.h>

#include <initializer_list>
#include <string>

class TransferFixture : public StoreFixture {
protected:
    // The database file of a store in a folder of its own, holding `values` and the save key.
    std::string storeFile(const std::string& savekey, const nlohmann::json& values) {
        OneSQLDef other = def();
        other.storageFolder = root / ("other" + std::to_string(++made));
        {
            auto store = MySqlLite::getLocal(other);
            for (const auto& [key, value] : values.items())
                store->data[key] = value;
            store->data["savekey"] = savekey;
            EXPECT_TRUE(store->flush());
        }
        return readFile(other.storageFolder / "vemoDB.db");
    }

    // A file made by running `statements` on a fresh database.
    std::string sqlFile(std::initializer_list<const char*> statements) {
        const fs::path file = root / ("raw" + std::to_string(++made) + ".db");
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        for (const char* sql : statements)
            EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
        return readFile(file);
    }

    static constexpr const char* TABLE =
        "CREATE TABLE etc_data_vemo (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))";

    int made = 0;
};
