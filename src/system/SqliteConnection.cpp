/*
 * Opens, checks and queries one SQLite handle. `open` ends with either a checked, configured
 * handle or none. `run` takes its statement from the cache through `prepared`, fills it with
 * `bind`, steps it to the end and resets it for the next call with the same text. `fail` reads the
 * error from the live handle, so `abandon` calls it before closing. A success doesn't clear
 * `error`, which therefore means something only after a false result.
 */
#include "system/SqliteConnection.h"

#include <sqlite3.h>

namespace {

constexpr int kBusyMs = 500;

nlohmann::json columnValue(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(stmt, i);
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, i);
    case SQLITE_NULL:
        return nullptr;
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        // Blobs come here too. The length is asked for after the text, because fetching the text
        // may convert the value, and passing it keeps embedded zero bytes.
        return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)));
    }
    }
}

} // namespace

SqliteConnection::~SqliteConnection() {
    close();
}

bool SqliteConnection::open(const std::filesystem::path& file, bool writable, bool durable) {
    close();
    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    // A failed open usually still yields a handle, which holds the message and has to be closed;
    // `abandon` does both.
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK)
        return abandon("open " + file.string());
    sqlite3_extended_result_codes(db, 1);
    // Another program's brief lock is waited out, not taken for a damaged file.
    sqlite3_busy_timeout(db, kBusyMs);
    std::vector<nlohmann::json> rows;
    if (!run("PRAGMA quick_check", nullptr, &rows)) return abandon("PRAGMA quick_check");
    if (rows.size() != 1 || rows[0].begin().value() != "ok") {
        close();
        error = {SQLITE_CORRUPT, "database integrity check failed", "database disk image is malformed"};
        return false;
    }
    // DELETE, never WAL: the database must stay one whole file that can be copied and moved.
    const char* journal = durable ? "PRAGMA journal_mode=DELETE" : "PRAGMA journal_mode=MEMORY";
    const char* syncs = durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF";
    if (writable && !(run(journal, nullptr, nullptr) && run(syncs, nullptr, nullptr)))
        return abandon(journal);
    return true;
}

void SqliteConnection::close() {
    // Statements go first: `sqlite3_close` refuses with SQLITE_BUSY while any is left unfinalized.
    for (auto& [text, stmt] : statements)
        sqlite3_finalize(stmt);
    statements.clear();
    if (db) sqlite3_close(db);
    db = nullptr;
}

bool SqliteConnection::run(const std::string& sql, const nlohmann::json& param,
                           std::vector<nlohmann::json>* rows) {
    sqlite3_stmt* stmt = prepared(sql);
    if (!stmt || !bind(stmt, param)) return fail(sql);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (!rows) continue;
        // Of two columns with the same name only the later value stays, so joins need aliases.
        nlohmann::json row = nlohmann::json::object();
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            row[sqlite3_column_name(stmt, i)] = columnValue(stmt, i);
        rows->push_back(std::move(row));
    }
    const bool done = rc == SQLITE_DONE;
    // Recorded before the reset, while the handle still describes this failure. Rows read before
    // it stay in `rows`.
    if (!done) fail(sql);
    // Without the reset a cached statement could keep its lock on the database; the reset alone
    // keeps the old bindings, so they are cleared separately.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return done;
}

int SqliteConnection::totalChanges() const {
    return db ? sqlite3_total_changes(db) : 0;
}

sqlite3_stmt* SqliteConnection::prepared(const std::string& sql) {
    if (!db) return nullptr;
    if (auto found = statements.find(sql); found != statements.end()) return found->second;
    sqlite3_stmt* stmt = nullptr;
    // Only the first statement in the text is compiled; a text with none gives a null `stmt` and
    // counts as a failure.
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK ||
        !stmt)
        return nullptr;
    statements.emplace(sql, stmt);
    return stmt;
}

bool SqliteConnection::bind(sqlite3_stmt* stmt, const nlohmann::json& param) {
    if (param.is_null()) return true;
    // SQLite counts parameters from 1: ["a", null, 3] fills ?1, ?2 and ?3. Placeholders beyond the
    // array read as NULL, while surplus values fail with SQLITE_RANGE.
    int index = 1;
    for (const auto& value : param) {
        int rc;
        if (value.is_null())
            rc = sqlite3_bind_null(stmt, index);
        else if (value.is_boolean())
            rc = sqlite3_bind_int(stmt, index, value.get<bool>() ? 1 : 0);
        else if (value.is_number_integer())
            rc = sqlite3_bind_int64(stmt, index, value.get<sqlite3_int64>());
        else if (value.is_number())
            rc = sqlite3_bind_double(stmt, index, value.get<double>());
        else if (value.is_string())
            rc = sqlite3_bind_text(stmt, index, value.get_ref<const std::string&>().c_str(),
                                   static_cast<int>(value.get_ref<const std::string&>().size()),
                                   SQLITE_TRANSIENT);
        else
            rc = SQLITE_MISMATCH;
        if (rc != SQLITE_OK) return false;
        ++index;
    }
    return true;
}

bool SqliteConnection::abandon(const std::string& what) {
    fail(what);
    close();
    return false;
}

bool SqliteConnection::fail(const std::string& sql) {
    error.code = db ? sqlite3_extended_errcode(db) : SQLITE_CANTOPEN;
    error.message = db ? sqlite3_errmsg(db) : "unable to open database file";
    error.fullText = std::string(sqlite3_errstr(error.code)) + ": " + sql;
    return false;
}
