#include "system/OneSQL.h"

#include "lib/MyUtil.h"
#include "runtime/TextMarkup.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "system/FileCopy.h"

namespace {

namespace fs = std::filesystem;

// The panel texts, exactly as the player sees them.
const std::string NO_SPACE = "空き容量が不足しています。<br>50MB 以上の空き容量が必要です<br>残容量：";
const std::string BYTE_SUFFIX = " byte";
const std::string NO_MASTER = "マスターデータが存在しません";
const std::string ERROR_CODE = "<br> エラーコード：";
const std::string MASTER_FAILED =
    "マスターデータの読み込みに失敗しました。<br>下記の手順を実施して下さい。<br>";
const std::string STEPS_1_2 = "<br> 【手順その１】<br>アプリを再起動してください。<br>"
                              "<br> "
                              "【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、<br>"
                              "端末の電源を再起動し、アプリを起動してください。<br>";
const std::string SAVE_FAILED = "セーブデータの読み込みに失敗しました。<br>下記の手順を実施して下さい。<br>";
const std::string STEP_3 =
    "<br> "
    "【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>バックアップデータを使用します。<br>";
const std::string BACKUP_UNTIL = "バックアップデータを使用するボタンを押してください。<br>バックアップは  【";
const std::string BACKUP_UNTIL_END = "】 までのデータになります。以降のデータは消失します。<br>";
const std::string WAIT_NOTE = "<br>※ボタンを押した後は、<br>画面が切り替わるまでしばらくお待ちください。";
const std::string USE_BACKUP = "バックアップデータを使う";
const std::string RESTORED = "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。";
const std::string NOT_RESTORED = "バックアップデータから復旧できませんでした。";
const std::string WRITE_FAILED =
    "データの書き込みに失敗しました。<br>ストレージの空き容量が不足している可能性があります。<br>残容量：";
const std::string SQL_ERROR = "SQLエラー<br>-------------------<br>";

bool isPrefix(const std::string& prefix) {
    if (prefix.empty()) return false;
    for (char ch : prefix)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'))
            return false;
    return true;
}

// Disk trouble (the storage message) rather than a fault of the statement.
bool isStorageError(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_IOERR || primary == SQLITE_FULL;
}

// The coarsest step that both times are recorded in: a file system that keeps whole (or even)
// seconds gives such times only, and two writes within one such step get the same time.
fs::file_time_type::duration recordedStep(fs::file_time_type a, fs::file_time_type b) {
    using std::chrono::seconds;
    const auto onStep = [&](fs::file_time_type::duration step) {
        return a.time_since_epoch() % step == step.zero() && b.time_since_epoch() % step == step.zero();
    };
    for (const auto step : {seconds(2), seconds(1)})
        if (onStep(step)) return step;
    return fs::file_time_type::duration(1);
}

std::uintmax_t volumeFreeBytes(const fs::path& folder) {
    std::error_code ec;
    const fs::space_info info = fs::space(folder, ec);
    // An unreadable volume is not reported as full; opening the database will tell.
    return ec ? UINTMAX_MAX : info.available;
}

} // namespace

OneSQL::OneSQL(const OneSQLDef& def)
    : table("etc_data_" + def.appPrefix), dbFile(def.storageFolder / (def.appPrefix + "DB.db")),
      dbFileBackup(def.storageFolder / (def.appPrefix + "DB_BACKUP.db")),
      dbFileTmp(def.storageFolder / (def.appPrefix + "DB.dbtmp")),
      dbMster(def.installedFolder / (def.appPrefix + "DB_Master.db")), dbFileNew(dbFile.string() + "-new"),
      panel(def.panel), freeSpace(def.freeSpace ? def.freeSpace : volumeFreeBytes),
      beforeCommit(def.beforeCommit), loop(def.loop) {
    if (!isPrefix(def.appPrefix))
        throw std::invalid_argument("save database: app prefix \"" + def.appPrefix +
                                    "\" must be letters, digits or '_'");
    writer = std::make_unique<SaveWriter>(def.writeOnCaller, [this, alive = std::weak_ptr<int>(life)] {
        if (loop)
            loop->post([this, alive] {
                if (!alive.expired()) checkWriter();
            });
    });
    std::error_code ec;
    fs::create_directories(def.storageFolder, ec);
    firstFLg = fs::exists(dbFileBackup, ec) ? 0 : 1;
    // A "-new" file is what a first launch left when it ended before placing it: nothing to keep.
    fs::remove(dbFileNew.string() + "-journal", ec);
    fs::remove(dbFileNew, ec);
    firstFilePending = firstFLg == 1 && !fs::exists(dbFile, ec) && !def.writeOnCaller;
    if (const std::uintmax_t free = getSpaceSIze(); free < MIN_FREE_BYTES) {
        showErrorPanel(NO_SPACE + MyUtil::numberFormat(static_cast<double>(free)) + BYTE_SUFFIX);
        return;
    }
    if (!fs::exists(dbMster, ec)) {
        showErrorPanel(NO_MASTER);
        return;
    }
    _open();
}

OneSQL::~OneSQL() {
    life.reset();
    if (openErrFlg == 0 && firstFilePending && writeOpen) postFirstFilePlacement();
    writer.reset();
}

bool OneSQL::execute(const std::string& sql, const nlohmann::json& param) {
    return run(connIns, sql, param);
}

bool OneSQL::selectAction(const std::string& sql, const nlohmann::json& param) {
    return run(conn, sql, param);
}

bool OneSQL::selectActionMaster(const std::string& sql, const nlohmann::json& param) {
    return run(connMaster, sql, param);
}

nlohmann::json OneSQL::fetchRow() {
    if (openErrFlg != 0 || fetchCnt >= result.size()) return nullptr;
    return result[fetchCnt++];
}

int OneSQL::getResultLength() const {
    return openErrFlg != 0 ? 0 : static_cast<int>(result.size());
}

bool OneSQL::run(SqliteConnection& connection, const std::string& sql, const nlohmann::json& param) {
    result.clear();
    fetchCnt = 0;
    settle();
    if (openErrFlg != 0) return false;
    lastSql = sql;
    const int before = connection.totalChanges();
    if (!connection.run(sql, param, &result)) {
        result.clear();
        showSqlError(connection.lastError());
        return false;
    }
    if (&connection == &connIns && connIns.totalChanges() != before) backUpupdFlg = 1;
    return true;
}

// Waits for the writer, so that a statement sees every write handed over before it and the writer's
// connection is free; reports what the writer met.
void OneSQL::settle() {
    writer->waitIdle();
    checkWriter();
    if (readerMoved.exchange(false) && conn.isOpen() && !conn.open(dbFile, false)) {
        openErrFlg = 1;
        showOpenError();
    }
}

// A backup that can't follow the save (the save holds fewer rows: it has lost some) is the save-data
// panel with its way out; once the save is whole again (the backup put back, or the rows rewritten)
// the next copy goes through.
void OneSQL::checkWriter() {
    if (backupFailed.exchange(false)) backUpupdFlg = 1;
    if (openErrFlg == 0 && writer->failed()) showSqlError(writerError);
    if (openErrFlg == 0 && backupBehind.exchange(false)) showSaveDataError("");
}

void OneSQL::showSqlError(const SqlError& error) {
    if (isStorageError(error.code)) {
        showErrorPanel(WRITE_FAILED + MyUtil::numberFormat(static_cast<double>(getSpaceSIze())) +
                       BYTE_SUFFIX);
        return;
    }
    // SQLite's own words go into an HTML text field, so its markup characters are escaped.
    showErrorPanel(SQL_ERROR + "<br>" + std::to_string(error.code) + "<br>" +
                   rt::TextMarkup::escape(error.message) + "<br>" + rt::TextMarkup::escape(error.fullText));
}

void OneSQL::showErrorPanel(const std::string& message, const std::string& buttonLabel,
                            std::function<void()> onPress) {
    openErrFlg = 4;
    if (panel)
        panel->show(message, buttonLabel, std::move(onPress));
    else
        std::cerr << "save database: " << message << '\n';
}

void OneSQL::_open() {
    if (openErrFlg != 0) return;
    settle();
    if (openErrFlg != 0) return;
    if (!firstOpenDone) restoreASaveThatHoldsNothing();
    if (openErrFlg != 0) return;
    openConnections();
    if (openErrFlg == 0) return;
    if ((openErrFlg == 1 || openErrFlg == 2) && autoRekabari == 0 && tryAutomaticRestore()) return;
    showOpenError();
}

// A first launch works on its "-new" file, without syncs, until the file is placed.
void OneSQL::openConnections() {
    const fs::path& live = firstFilePending ? dbFileNew : dbFile;
    if (!connIns.isOpen()) {
        if (!connIns.open(live, true, !firstFilePending))
            openErrFlg = 2;
        else if (!firstOpenDone && firstFLg == 1 && !firstFilePending)
            postBackupCopy(); // a save without its backup: the backup is made at once
        firstOpenDone = firstOpenDone || connIns.isOpen();
        writeOpen = connIns.isOpen();
    }
    if (!conn.isOpen() && !conn.open(live, false)) openErrFlg = 1;
    if (!connMaster.isOpen() && !connMaster.open(dbMster, false)) openErrFlg = 3;
}

// Puts the backup in place of a database that can't be opened, once a run, but only when the
// database was provably written before the backup was taken: then nothing newer than the backup is
// lost. Times within one step of what the file system records can't be ordered, so they don't count.
bool OneSQL::tryAutomaticRestore() {
    autoRekabari = 1;
    std::error_code ec1, ec2;
    const auto dbTime = fs::last_write_time(dbFile, ec1);
    const auto backupTime = fs::last_write_time(dbFileBackup, ec2);
    if (ec1 || ec2 || dbTime + recordedStep(dbTime, backupTime) >= backupTime) return false;
    closeConnections();
    if (!replaceDatabaseWithBackup()) return false;
    openErrFlg = 0;
    _open();
    return true;
}

// Rows of the game's table in `file`: none when the file is missing or empty, or a sound database
// without the table; unreadable when it can't be opened as a sound database.
OneSQL::Contents OneSQL::contentsOf(const fs::path& file) const {
    std::error_code ec;
    if (!fs::exists(file, ec) || fs::file_size(file, ec) == 0) return {};
    SqliteConnection probe;
    std::vector<nlohmann::json> rows;
    if (!probe.open(file, false)) return {.readable = false};
    if (!probe.run("SELECT count(*) AS n FROM sqlite_schema WHERE type = 'table' AND name = ?",
                   nlohmann::json::array({table}), &rows))
        return {.readable = false};
    if (rows.at(0)["n"] == 0) return {};
    rows.clear();
    if (!probe.run("SELECT count(*) AS n FROM " + table, nullptr, &rows)) return {.readable = false};
    return {.rows = rows.at(0)["n"].get<std::int64_t>()};
}

// A save that is missing, empty or without the game's rows holds nothing a player made, so a backup
// that holds the game's rows takes its place before anything is opened: starting a new player there
// would overwrite the backup at the next copy. Also learns the backup's rows for `copyOverBackup`.
void OneSQL::restoreASaveThatHoldsNothing() {
    backupRows = contentsOf(dbFileBackup).rows.value_or(0);
    const Contents save = contentsOf(dbFile);
    if (!save.readable || save.rows.value_or(0) > 0 || backupRows == 0) return;
    if (replaceDatabaseWithBackup())
        std::cerr << "save database: the save held nothing; restored from the backup\n";
    else
        showErrorPanel(SAVE_FAILED + STEPS_1_2);
}

void OneSQL::showOpenError() {
    const std::string code = ERROR_CODE + std::to_string(openErrFlg);
    if (openErrFlg == 3) {
        showErrorPanel(code + "\u3000" + MASTER_FAILED + STEPS_1_2);
        return;
    }
    showSaveDataError(code + "\u3000\t");
}

// The save-data message with its way out: restart the app, then the device, then use the backup.
// The last step and its button are offered only when there is a backup to use.
void OneSQL::showSaveDataError(const std::string& code) {
    std::error_code ec;
    if (!fs::exists(dbFileBackup, ec) || fs::file_size(dbFileBackup, ec) == 0 || ec) {
        showErrorPanel(code + SAVE_FAILED + STEPS_1_2);
        return;
    }
    showErrorPanel(code + SAVE_FAILED + STEPS_1_2 + STEP_3 + BACKUP_UNTIL + backupTimeText() +
                       BACKUP_UNTIL_END + WAIT_NOTE,
                   USE_BACKUP, [this] { restoreFromBackup(); });
}

void OneSQL::restoreFromBackup() {
    if (backFlg != 0) return;
    backFlg = 1;
    writer->waitIdle();
    SqliteConnection probe;
    const bool readable = probe.open(dbFileBackup, false);
    probe.close();
    closeConnections();
    if (readable && replaceDatabaseWithBackup()) {
        backUpupdFlg = 0;
        showErrorPanel(RESTORED);
    } else {
        showErrorPanel(NOT_RESTORED);
    }
}

// The journal of the old file must go first: left beside the restored file it would be played back
// into it. Removed before the rename, a crash in between still leaves the backup to restore from.
bool OneSQL::replaceDatabaseWithBackup() {
    std::error_code ec;
    fs::remove(dbFile.string() + "-journal", ec);
    return !ec && FileCopy::replace(dbFileBackup, dbFile);
}

// "2024年3月5日 9時7分3秒": the backup's time in local time, without leading zeros.
std::string OneSQL::backupTimeText() const {
    std::error_code ec;
    const auto written = fs::last_write_time(dbFileBackup, ec);
    if (ec) return "";
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::file_clock::to_sys(written)));
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::to_string(local.tm_year + 1900) + "年" + std::to_string(local.tm_mon + 1) + "月" +
           std::to_string(local.tm_mday) + "日 " + std::to_string(local.tm_hour) + "時" +
           std::to_string(local.tm_min) + "分" + std::to_string(local.tm_sec) + "秒";
}

// The copy runs on the writer, after the flushes handed over before it; the mark is set again when
// it fails, so the next call tries again.
void OneSQL::backupEXE() {
    checkWriter();
    if (openErrFlg != 0 || !writeOpen) return;
    if (firstFilePending) {
        postFirstFilePlacement();
        return;
    }
    if (backUpupdFlg == 0) return;
    backUpupdFlg = 0;
    postBackupCopy();
}

void OneSQL::postBackupCopy() {
    writer->post([this] {
        if (!copyOverBackup()) backupFailed = true;
        return true;
    });
}

// Outside a transaction the database file is whole (journal mode DELETE, synced at commit), so it
// can be copied while the write connection stays open. No key is ever deleted, so a save with fewer
// rows than the backup has lost something: it never replaces the backup.
bool OneSQL::copyOverBackup() {
    std::vector<nlohmann::json> rows;
    if (!connIns.run("SELECT count(*) AS n FROM sqlite_schema WHERE type = 'table' AND name = ?",
                     nlohmann::json::array({table}), &rows))
        return false;
    std::int64_t saveRows = 0;
    if (rows.at(0)["n"] != 0) {
        rows.clear();
        if (!connIns.run("SELECT count(*) AS n FROM " + table, nullptr, &rows)) return false;
        saveRows = rows.at(0)["n"].get<std::int64_t>();
    }
    if (saveRows < backupRows) {
        backupBehind = true;
        return false;
    }
    if (!FileCopy::replace(dbFile, dbFileBackup)) return false;
    backupRows = saveRows;
    return true;
}

// The first launch's file is placed first: a closed layer is about to have its files read or replaced.
void OneSQL::_close() {
    if (openErrFlg != 0) return;
    if (firstFilePending && writeOpen) postFirstFilePlacement();
    settle();
    if (openErrFlg != 0) return;
    closeConnections();
}

void OneSQL::closeConnections() {
    writeOpen = false;
    connIns.close();
    conn.close();
    connMaster.close();
}

std::uintmax_t OneSQL::getDBSize() const {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(dbFile, ec);
    return ec ? 0 : size;
}

std::uintmax_t OneSQL::getSpaceSIze() const {
    return freeSpace(dbFile.parent_path());
}

bool OneSQL::isWritable() {
    checkWriter();
    return openErrFlg == 0 && writeOpen;
}

bool OneSQL::writeRows(std::vector<Row> rows) {
    if (!isWritable()) return false;
    if (rows.empty()) return true;
    backUpupdFlg = 1;
    writer->post([this, rows = std::move(rows)] { return commitRows(rows); });
    return true;
}

// On the writer's thread.
bool OneSQL::commitRows(const std::vector<Row>& rows) {
    bool ok = connIns.run("BEGIN IMMEDIATE", nullptr, nullptr);
    for (std::size_t i = 0; ok && i < rows.size(); ++i)
        ok = connIns.run(rows[i].sql, rows[i].param, nullptr);
    if (ok && beforeCommit) beforeCommit();
    ok = ok && connIns.run("COMMIT", nullptr, nullptr);
    if (ok) return true;
    writerError = connIns.lastError();
    connIns.run("ROLLBACK", nullptr, nullptr);
    return false;
}

bool OneSQL::waitForDisk() {
    if (openErrFlg == 0 && firstFilePending && writeOpen) postFirstFilePlacement();
    settle();
    return openErrFlg == 0;
}

int OneSQL::totalChanges() {
    writer->waitIdle();
    return connIns.totalChanges();
}

// The placement is the backup copy too.
void OneSQL::postFirstFilePlacement() {
    firstFilePending = false;
    backUpupdFlg = 0;
    writer->post([this] { return placeFirstFile(); });
}

// On the writer's thread: the first launch's file and its copy are synced, renamed to the save and
// the backup, and the folder synced once; then the write connection works on the save, with syncs.
bool OneSQL::placeFirstFile() {
    const fs::path copy = dbFileBackup.string() + "-copy";
    connIns.close();
    const bool placed = FileCopy::syncFile(dbFileNew) && FileCopy::copySynced(dbFileNew, copy) &&
                        std::rename(dbFileNew.c_str(), dbFile.c_str()) == 0 &&
                        std::rename(copy.c_str(), dbFileBackup.c_str()) == 0;
    if (placed) FileCopy::syncFolder(dbFile.parent_path());
    backupRows = 0;
    readerMoved = true;
    if (placed && connIns.open(dbFile, true, true)) return true;
    writerError = placed ? connIns.lastError()
                         : SqlError{SQLITE_IOERR, "the first save could not be placed", dbFile.string()};
    return false;
}
