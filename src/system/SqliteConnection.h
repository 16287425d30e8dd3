#pragma once
// One connection to an SQLite database file, with its prepared statements cached by text. `OneSQL`
// keeps three of them; the data transfer may open one of its own to check a downloaded file.
// Opening checks that the file really is a sound database (a quick integrity check), because SQLite
// itself opens a damaged file without complaint and fails only at the first read.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// What SQLite said about the last failure.
struct SqlError {
    int code = 0;         // extended result code
    std::string message;  // sqlite3_errmsg of the connection
    std::string fullText; // the code's own description (sqlite3_errstr) and the statement's text
};

class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens `file` read-write (creating it when missing) or read-only, and checks it. A writable
    // `durable` connection switches the journal to DELETE mode with full syncs; one not durable keeps
    // its journal in memory and never syncs (a file that a crash may leave half-written, for a caller
    // that discards it then). False on any failure, with the connection left closed.
    bool open(const std::filesystem::path& file, bool writable, bool durable = true);
    void close();
    bool isOpen() const { return db != nullptr; }

    // Runs one statement, binding `param` (a JSON array or null) by position. Rows are appended to
    // `rows` as objects column -> value when it is given. False on failure (see `lastError`).
    bool run(const std::string& sql, const nlohmann::json& param, std::vector<nlohmann::json>* rows);
    const SqlError& lastError() const { return error; }
    int totalChanges() const; // rows inserted, updated or deleted since the connection opened

private:
    sqlite3_stmt* prepared(const std::string& sql);
    bool bind(sqlite3_stmt* stmt, const nlohmann::json& param);
    bool fail(const std::string& sql);
    bool abandon(const std::string& what); // records the failure and closes

    sqlite3* db = nullptr;
    std::map<std::string, sqlite3_stmt*> statements; // prepared once per text, finalized at close
    SqlError error;
};
