/*
 * Runs a save file through its tests from the cheapest to the deepest and returns the first
 * failure as a short text, empty when there is none. The size and header are read as plain bytes
 * before SQLite opens the file. The connection then has to pass the page check and the schema
 * check before a row of the save table is read, so the row queries can rely on the table and its
 * columns being there.
 */
#include "system/SaveFileCheck.h"

#include <sqlite3.h>

#include <fstream>
#include <set>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>; // every cell as text

// The length is given because the sixteenth byte of the header is a NUL, which a plain literal
// conversion would cut off.
constexpr std::string_view HEADER{"SQLite format 3\0", 16};

const std::set<std::string> TYPE_LETTERS = {"P",   "A",   "AA",  "VI",  "VS",  "VB",  "VN",
                                            "VUI", "VVI", "VVS", "VVB", "VVN", "VVUI"};

// A read-only connection with the defensive settings on before anything of the file is read.
class ReadOnlyDb {
public:
    explicit ReadOnlyDb(const fs::path& file) {
        // NOFOLLOW refuses a path with a symbolic link in it, which the byte checks before it
        // would have followed.
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr) !=
            SQLITE_OK) {
            // SQLite can hand out a connection even when opening fails, so it is closed here; the
            // null pointer is what isOpen reports.
            sqlite3_close(db);
            db = nullptr;
            return;
        }
        const int settings[] = {SQLITE_DBCONFIG_DEFENSIVE, SQLITE_DBCONFIG_TRUSTED_SCHEMA,
                                SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW};
        for (const int setting : settings)
            sqlite3_db_config(db, setting, setting == SQLITE_DBCONFIG_DEFENSIVE ? 1 : 0, nullptr);
        // Makes SQLite check the cell sizes of a page as it is read, before it uses them.
        sqlite3_exec(db, "PRAGMA cell_size_check=ON", nullptr, nullptr, nullptr);
    }
    ~ReadOnlyDb() { sqlite3_close(db); }
    ReadOnlyDb(const ReadOnlyDb&) = delete;
    ReadOnlyDb& operator=(const ReadOnlyDb&) = delete;

    bool isOpen() const { return db != nullptr; }

    // Every row of `sql` (bound to `param` when given) as texts, or false on any failure.
    bool rows(const std::string& sql, Rows& out, const std::string* param = nullptr) {
        out.clear();
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return false;
        if (param)
            sqlite3_bind_text(stmt, 1, param->c_str(), static_cast<int>(param->size()), SQLITE_TRANSIENT);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
                // A NULL cell becomes an empty text. The byte count is passed along so that a text
                // with a NUL inside keeps its full length.
                row.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)));
            }
            out.push_back(std::move(row));
        }
        sqlite3_finalize(stmt);
        // The loop also ends on an error, and only SQLITE_DONE means that every row was read;
        // `out` may hold part of the rows when this is false.
        return rc == SQLITE_DONE;
    }

private:
    sqlite3* db = nullptr;
};

std::string fileProblem(const fs::path& file, std::uintmax_t maxBytes) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec || !fs::is_regular_file(file, ec)) return "no file";
    if (size > maxBytes) return "too large";
    std::ifstream in(file, std::ios::binary);
    std::string head(HEADER.size(), '\0');
    // A file shorter than the header fails the read and gets the same answer as one with other
    // bytes.
    if (!in.read(head.data(), static_cast<std::streamsize>(head.size())) || head != HEADER)
        return "not a database";
    return "";
}

// Only the store's table and the index SQLite makes for its primary key.
std::string schemaProblem(ReadOnlyDb& db, const std::string& table) {
    Rows rows;
    if (!db.rows("SELECT type, name, tbl_name FROM sqlite_schema", rows)) return "unreadable schema";
    // Views and triggers first: they are the rule a crafted file is most likely to break.
    for (const auto& row : rows)
        if (row[0] == "view" || row[0] == "trigger") return "a " + row[0];
    bool hasTable = false;
    for (const auto& row : rows) {
        if (row[0] == "table" && row[1] == table) {
            hasTable = true;
            continue;
        }
        // SQLite names the index itself: for a table "etc_data_x" it is
        // "sqlite_autoindex_etc_data_x_1". Any other index, and a second table, ends in the
        // refusal below.
        const bool keyIndex =
            row[0] == "index" && row[2] == table && row[1] == "sqlite_autoindex_" + table + "_1";
        if (!keyIndex) return "an unknown " + row[0];
    }
    if (!hasTable) return "no save table";
    if (!db.rows("SELECT name FROM pragma_table_info(?)", rows, &table)) return "unreadable columns";
    const bool columns =
        rows.size() == 3 && rows[0][0] == "key" && rows[1][0] == "value" && rows[2][0] == "type";
    return columns ? "" : "wrong columns";
}

std::string rowsProblem(ReadOnlyDb& db, const std::string& table, const std::string& savekey) {
    Rows rows;
    // The name comes from the store's own prefix (letters, digits, '_'), never from the file.
    if (!db.rows("SELECT DISTINCT type FROM " + table, rows)) return "unreadable rows";
    // A NULL type arrives here as an empty text and is refused too, while a table without rows
    // passes.
    for (const auto& row : rows)
        if (!TYPE_LETTERS.count(row[0])) return "an unknown type";
    if (savekey.empty()) return "";
    if (!db.rows("SELECT value FROM " + table + " WHERE key = 'savekey'", rows)) return "unreadable rows";
    // Exactly one row must match, so a missing save key and a doubled one both fail.
    return rows.size() == 1 && rows[0][0] == savekey ? "" : "another save key";
}

} // namespace

std::string SaveFileCheck::problem(const fs::path& file, const Rules& rules) {
    if (std::string found = fileProblem(file, rules.maxBytes); !found.empty()) return found;
    ReadOnlyDb db(file);
    if (!db.isOpen()) return "not a database";
    Rows rows;
    // The check gives one row "ok" for an intact file and rows describing the damage otherwise, so
    // both the count and the text are compared.
    if (!db.rows("PRAGMA quick_check", rows) || rows.size() != 1 || rows[0][0] != "ok") return "damaged";
    if (std::string found = schemaProblem(db, rules.table); !found.empty()) return found;
    return rowsProblem(db, rules.table, rules.savekey);
}
