#pragma once
// The SQL database layer: owns the save database files for the whole run. It places the files,
// checks free space and the shipped master database before anything is opened, opens the three
// connections (write, read, master), restores the database from its backup copy when it can't be
// opened, keeps the backup copy current, runs statements with a simple row cursor, and shows the
// blocking error panel (`SqlErrorPanel`) when any of this fails. Once the panel is shown the layer
// refuses all further work until the app starts again.
//
// The save store `MySqlLite` creates it and owns it; nothing else holds one. Files, all named after
// the app prefix: "<prefix>DB.db", "<prefix>DB_BACKUP.db", "<prefix>DB.dbtmp" in the storage folder,
// "<prefix>DB_Master.db" in the installed folder. The database runs in journal mode DELETE because
// whole files are copied; every copy is written to a temporary name, synced and renamed, never while
// a transaction is open and never over a file that a connection has open.
//
// The disk work of the store's flush and of the backup copy runs on the layer's writer thread
// (`SaveWriter`), in the order it was handed over, so the frame that changed the state goes on at
// once. Every other call (statements, opening, closing, the restore) first waits for the writer, so
// it sees everything handed over before it; `waitForDisk` waits too, for the pause and the exit. A
// write that fails is rolled back, the writing stops and the panel is shown on the loop.
//
// What a crash leaves, at any moment:
// - During a flush's transaction: SQLite's rollback journal (journal DELETE, synchronous FULL: the
//   journal is synced before the database is touched, the database before the journal is deleted)
//   holds the old pages, and the next open plays it back: the state before that flush. Flushes
//   handed over but not yet begun are lost whole; the file holds some earlier flush's state, never
//   a part of one.
// - During a backup copy or a restore: the bytes go to "<target>-copy", are synced and renamed over
//   the target, and the folder is synced (`FileCopy`): the target is the old file or the new one.
// - During a first launch (neither the save nor its backup exists): the database is built under
//   "<prefix>DB.db-new" without syncs until the first backup copy is due; then that file and its
//   copy are synced, renamed to the save and the backup, and the folder is synced once. A crash
//   before the renames leaves no save, so the next start is a first launch again (the "-new" file
//   is removed); between the two renames one of the two files exists, and the start-up restores a
//   missing save from the backup.
#include "runtime/Loop.h"
#include "system/SaveWriter.h"
#include "system/SqlErrorPanel.h"
#include "system/SqliteConnection.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// Settings of the layer; no reference to it is kept.
struct OneSQLDef {
    std::string appPrefix = "vemo";        // letters, digits and '_' only: it names files and the table
    std::filesystem::path storageFolder;   // the user's save folder (see `SaveFolder`), created if missing
    std::filesystem::path installedFolder; // the folder that ships "<prefix>DB_Master.db"
    std::shared_ptr<SqlErrorPanel> panel;  // null: panel messages go to stderr only
    // Free bytes on the volume of a folder; null asks the file system.
    std::function<std::uintmax_t(const std::filesystem::path&)> freeSpace;
    // Fault hook for tests: runs inside every write transaction just before its COMMIT, on the
    // writer's thread.
    std::function<void()> beforeCommit;
    rt::Loop* loop = nullptr; // where a failed write shows the panel; null: at the layer's next call
    // The disk work on the caller's frame and a first launch synced from the start, as before the
    // writer (for benchmarks that compare).
    bool writeOnCaller = false;
};

class OneSQL {
public:
    static constexpr std::uintmax_t MIN_FREE_BYTES = 50'000'000;

    // Start-up: free-space check, master check, `_open` with its automatic restore. Never throws for
    // file or database trouble (that shows the panel); throws std::invalid_argument for a bad prefix.
    explicit OneSQL(const OneSQLDef& def);
    ~OneSQL(); // what was handed over reaches the disk first
    OneSQL(const OneSQL&) = delete;
    OneSQL& operator=(const OneSQL&) = delete;

    // ---- Statements. Each binds `param` (a JSON array, or null) by position and makes the rows the
    // cursor. A failure shows the "SQLエラー" panel (or the storage panel for a disk I/O error) and
    // returns false. While the layer is disabled they return false at once and the cursor is empty.
    bool execute(const std::string& sql, const nlohmann::json& param = nullptr);            // write conn
    bool selectAction(const std::string& sql, const nlohmann::json& param = nullptr);       // read conn
    bool selectActionMaster(const std::string& sql, const nlohmann::json& param = nullptr); // master
    nlohmann::json fetchRow(); // next row as an object column -> value, or null when none is left
    int getResultLength() const;

    // ---- Files.
    void backupEXE(); // refreshes the backup copy when something was written since the last copy
    void _open();     // opens what is not open; automatic restore and panel as at start-up
    void _close();    // closes the three connections (nothing while disabled)
    std::uintmax_t getDBSize() const;    // bytes of the save database, 0 when missing
    std::uintmax_t getSpaceSIze() const; // free bytes on the volume of the storage folder
    std::filesystem::path getUserDB_PATH() const { return dbFile; }
    std::filesystem::path getbackupDB_PATH() const { return dbFileBackup; }
    std::filesystem::path getMsterDB_PATH() const { return dbMster; }
    std::filesystem::path getTmpDB_PATH() const { return dbFileTmp; }

    // ---- The store's flush. `writeRows` hands the rows of one flush to the writer, which runs them
    // in one transaction after every earlier one: committed whole, or rolled back whole on a failure,
    // which then shows the panel. False when the layer can't take them (disabled, write connection
    // closed); an empty list writes nothing.
    struct Row {
        std::string sql;
        nlohmann::json param;
    };
    bool isWritable(); // working and the write connection open
    bool writeRows(std::vector<Row> rows);
    // Blocks until everything handed over is on disk (the first launch's file placed too). False, with
    // the panel shown, when the layer is disabled or a write failed.
    bool waitForDisk();

    // ---- State, for the store and for tests.
    int getOpenErrFlg() const { return openErrFlg; }     // 0 working; 1, 2, 3 open failures; 4 panel
    int getBackUpupdFlg() const { return backUpupdFlg; } // 1: written since the last backup copy
    int getFirstFLg() const { return firstFLg; }         // 1: the backup did not exist at start
    int totalChanges(); // rows changed on the write connection, once the writer is idle

    // Shows the panel and disables the layer for the rest of the run.
    void showErrorPanel(const std::string& message, const std::string& buttonLabel = "",
                        std::function<void()> onPress = nullptr);

private:
    bool run(SqliteConnection& connection, const std::string& sql, const nlohmann::json& param);
    void settle();
    void checkWriter();
    void showSqlError(const SqlError& error);
    void openConnections();
    bool tryAutomaticRestore();
    void showOpenError();
    void showSaveDataError(const std::string& code);
    void restoreFromBackup();
    bool replaceDatabaseWithBackup();
    std::string backupTimeText() const;
    void postBackupCopy();
    bool copyOverBackup();
    bool commitRows(const std::vector<Row>& rows);
    void postFirstFilePlacement();
    bool placeFirstFile();
    void closeConnections();
    struct Contents {
        bool readable = true;
        std::optional<std::int64_t> rows; // none: no game table
    };
    Contents contentsOf(const std::filesystem::path& file) const;
    void restoreASaveThatHoldsNothing();

    std::string table;                  // the game's table, "etc_data_<prefix>"
    std::filesystem::path dbFile;       // the save database
    std::filesystem::path dbFileBackup; // its backup copy
    std::filesystem::path dbFileTmp;    // an import's temporary file
    std::filesystem::path dbMster;      // the shipped master database (read-only)
    std::filesystem::path dbFileNew;    // a first launch's database until it is placed
    std::shared_ptr<SqlErrorPanel> panel;
    std::function<std::uintmax_t(const std::filesystem::path&)> freeSpace;
    std::function<void()> beforeCommit;

    SqliteConnection connIns;    // read-write: table creation, every write, the flush
    SqliteConnection conn;       // read-only: queries
    SqliteConnection connMaster; // read-only: the master database

    int openErrFlg = 0;
    int backUpupdFlg = 0;
    int firstFLg = 0;
    int autoRekabari = 0; // 1 once the automatic restore has been tried this run
    int backFlg = 0;      // 1 once the panel's restore button has been pressed this run
    bool firstOpenDone = false;
    bool firstFilePending = false; // a first launch whose database is still "-new"
    bool writeOpen = false;        // the write connection is open (kept on the caller's thread)
    std::int64_t backupRows = 0;   // rows of the game's table in the backup, as far as known

    std::vector<nlohmann::json> result; // the cursor's rows
    std::size_t fetchCnt = 0;           // rows already handed out
    std::string lastSql;                // the text of the last statement

    // Shared with the writer's thread.
    SqlError writerError;                  // of the failed write; read once the writer has failed
    std::atomic<bool> backupFailed{false}; // a copy failed: the mark is set again
    std::atomic<bool> backupBehind{false}; // a copy was refused: the save holds fewer rows
    std::atomic<bool> readerMoved{false};  // the first file was placed: the read connection reopens
    std::shared_ptr<int> life = std::make_shared<int>(0); // the loop's failure notice ends with it
    rt::Loop* loop = nullptr;
    std::unique_ptr<SaveWriter> writer; // last: ended first, while the connections are still open
};
