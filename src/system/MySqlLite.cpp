#include "system/MySqlLite.h"

#include "lib/MyUtil.h"
#include "runtime/FileText.h"
#include "system/Base64.h"
#include "system/FileCopy.h"
#include "system/SaveFileCheck.h"
#include "system/SaveValueCodec.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <system_error>

namespace {

MySqlLite* registered = nullptr;

// A column read as text; a file from elsewhere may hold a number or NULL where text is expected.
std::string columnText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_null() ? "" : value.dump();
}

namespace fs = std::filesystem;

const char* const GET_SAVEKEY = "ikou_ver2/get_savekey.php?";
const char* const SAVE_JSON = "ikou_ver2/save_json.php?";
const char* const SAVE_CAN = "ikou_ver2/save_can.php?";
const char* const SAVE_GET = "ikou_ver2/save_get.php";
const char* const SAVE_CHECK = "ikou_ver2/save_check.php?";
const char* const SAVE_COMP = "ikou_ver2/save_comp.php?";
const char* const USER_ID_LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int USER_ID_LENGTH = 16;

bool answeredOk(const MyHTTP::Record& answer) {
    return answer.as_stat == 1 && answer.var("res_stat") == "ok";
}

// The stored text of a key; numbers and other kinds read as nothing.
std::string storedText(const nlohmann::json& data, const std::string& key) {
    const auto found = data.find(key);
    return found != data.end() && found->is_string() ? found->get<std::string>() : "";
}

void removeFile(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

} // namespace

std::unique_ptr<MySqlLite> MySqlLite::getLocal(const OneSQLDef& def) {
    return std::unique_ptr<MySqlLite>(new MySqlLite(def));
}

MySqlLite* MySqlLite::getInstance() {
    return registered;
}

void MySqlLite::setInstance(MySqlLite* store) {
    registered = store;
}

MySqlLite::MySqlLite(const OneSQLDef& def)
    : oneSQL(std::make_unique<OneSQL>(def)), appPrefix(def.appPrefix), table("etc_data_" + def.appPrefix) {
    load();
}

void MySqlLite::load() {
    if (oneSQL->getOpenErrFlg() != 0) return;
    if (!oneSQL->execute("CREATE TABLE IF NOT EXISTS " + table +
                         " (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))"))
        return;
    if (!oneSQL->selectAction("select * from " + table)) return;
    for (nlohmann::json row = oneSQL->fetchRow(); !row.is_null(); row = oneSQL->fetchRow()) {
        const std::string key = columnText(row.value("key", nlohmann::json()));
        const std::string type = columnText(row.value("type", nlohmann::json()));
        dataLast[key] = SaveValueCodec::decode(columnText(row.value("value", nlohmann::json())), type);
        data[key] = dataLast[key];
        if (SaveValueCodec::isVectorType(type)) vectorTypes[key] = type;
    }
}

// The rows are worked out here, on the frame; the writer puts them on disk as one transaction. The
// reference moves at once: a write that fails disables the layer, so nothing is written after it.
bool MySqlLite::flush() {
    if (torikomiSaikidou || !oneSQL->isWritable()) return false;
    std::map<std::string, nlohmann::json> written;
    std::vector<OneSQL::Row> rows = changedRows(written);
    if (!oneSQL->writeRows(std::move(rows))) return false;
    for (auto& [key, value] : written)
        dataLast[key] = std::move(value);
    return true;
}

bool MySqlLite::waitForDisk() {
    return oneSQL->waitForDisk();
}

std::vector<OneSQL::Row> MySqlLite::changedRows(std::map<std::string, nlohmann::json>& written) {
    std::vector<OneSQL::Row> rows;
    for (auto& [key, live] : data.items()) {
        const auto last = dataLast.find(key);
        const bool stored = last != dataLast.end() && !last->is_null();
        if (live.is_null()) {
            // Nothing to delete when no row is known: a null that was never saved writes nothing.
            if (stored) rows.push_back({"DELETE FROM " + table + " WHERE key = ?", {key}});
            written[key] = nullptr;
            continue;
        }
        if (stored && !SaveValueCodec::differs(live, *last)) continue;
        if (live.is_object()) {
            std::cerr << "save store: \"" << key << "\" holds an object, which the store can't keep\n";
            continue;
        }
        const auto vector = vectorTypes.find(key);
        const auto row = SaveValueCodec::encode(live, vector == vectorTypes.end() ? "" : vector->second);
        if (stored)
            rows.push_back(
                {"UPDATE " + table + " SET value = ?, type = ? WHERE key = ?", {row.csv, row.type, key}});
        else
            rows.push_back(
                {"INSERT INTO " + table + " (key,value,type) VALUES (?,?,?)", {key, row.csv, row.type}});
        written[key] = live;
    }
    return rows;
}

// ---- Transfer between devices ----------------------------------------------------------------------

void MySqlLite::setTransfer(const TransferDef& def) {
    transfer = def;
    const RequestSources system = RequestSources::system();
    if (!transfer.sources.unixMillis) transfer.sources.unixMillis = system.unixMillis;
    if (!transfer.sources.random) transfer.sources.random = system.random;
    myHTTP.reset();
}

bool MySqlLite::isCode(const std::string& code, std::size_t length) {
    if (code.size() != length) return false;
    for (const char ch : code)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))) return false;
    return true;
}

MyHTTP* MySqlLite::http() {
    if (!myHTTP && transfer.loop && transfer.http)
        myHTTP = std::make_unique<MyHTTP>(*transfer.loop, *transfer.http, transfer.domain, transfer.sources);
    return myHTTP.get();
}

bool MySqlLite::sendRequest(const std::string& path, const MyHTTP::Fields& fields, MyHTTP::Callback done) {
    MyHTTP* requests = http();
    return requests && requests->_request(path, fields, std::move(done));
}

MyHTTP::Fields MySqlLite::withCodes(const MyHTTP::Fields& more) const {
    MyHTTP::Fields fields = more;
    fields.emplace_back("savekey", savekey);
    fields.emplace_back("rand_id", rand_id);
    fields.emplace_back("app_id", std::to_string(transfer.app_id));
    return fields;
}

// The user id is made once and then kept, so every upload of this player sends the same one.
std::string MySqlLite::userId() {
    std::string id = storedText(data, "tw_user_id");
    if (!id.empty()) return id;
    for (int i = 0; i < USER_ID_LENGTH; ++i)
        id += USER_ID_LETTERS[transfer.sources.random(0, 51)];
    data["tw_user_id"] = id;
    flush();
    return id;
}

void MySqlLite::sendSaveData(SendResult res_func) {
    // One operation at a time: a second one fails at once and leaves the first alone.
    if (myHTTP && myHTTP->is_setuzokuchu()) {
        if (res_func) res_func(0, "", "");
        return;
    }
    res_func1 = std::move(res_func);
    savekey.clear();
    rand_id.clear();
    data["savekey"] = "";
    data["rand_id"] = "";
    flush();
    const MyHTTP::Fields fields = {{"app_id", std::to_string(transfer.app_id)}, {"tw_user_id", userId()}};
    if (!sendRequest(GET_SAVEKEY, fields, [this](const MyHTTP::Record& r) { onSavekey(r); })) endSend(0);
}

void MySqlLite::onSavekey(const MyHTTP::Record& answer) {
    if (!answeredOk(answer) || !isCode(answer.var("savekey"), SAVEKEY_LENGTH) ||
        !isCode(answer.var("rand_id"), RAND_ID_LENGTH)) {
        endSend(0);
        return;
    }
    savekey = answer.var("savekey");
    rand_id = answer.var("rand_id");
    data["savekey"] = savekey;
    data["rand_id"] = rand_id;
    // The uploaded copy must hold the codes, so they must be written before the copy is taken.
    if (!flush()) {
        endSend(0);
        return;
    }
    sendSaveDataIN();
}

// A backup that could not be refreshed would send an older save: that is a failure, not a success.
void MySqlLite::sendSaveDataIN() {
    oneSQL->backupEXE();
    oneSQL->waitForDisk();
    const auto file = oneSQL->getOpenErrFlg() == 0 && oneSQL->getBackUpupdFlg() == 0
                          ? rt::readFileText(oneSQL->getbackupDB_PATH())
                          : std::nullopt;
    if (!file || file->empty()) {
        endSend(0);
        return;
    }
    if (!sendRequest(SAVE_JSON, withCodes({{"jsonStr", Base64::encode(*file)}}),
                     [this](const MyHTTP::Record& r) { onSaveJson(r); }))
        endSend(0);
}

// The codes shown must be the codes stored: an answer naming others is not trusted.
void MySqlLite::onSaveJson(const MyHTTP::Record& answer) {
    const bool same = answer.var("savekey") == savekey && answer.var("rand_id") == rand_id;
    endSend(answeredOk(answer) && same ? 1 : 0);
}

void MySqlLite::endSend(int ok_flg) {
    SendResult done = std::move(res_func1);
    res_func1 = nullptr;
    if (!done) return;
    if (ok_flg == 1)
        done(1, savekey, rand_id);
    else
        done(0, "", "");
}

void MySqlLite::sendSaveCan(const std::string& key, const std::string& id, OkResult res_func) {
    if (myHTTP && myHTTP->is_setuzokuchu()) {
        if (res_func) res_func(0);
        return;
    }
    res_func1 = [res_func](int ok_flg, const std::string&, const std::string&) {
        if (res_func) res_func(ok_flg);
    };
    savekey = key;
    rand_id = id;
    if (!sendRequest(SAVE_CAN, withCodes(),
                     [this](const MyHTTP::Record& r) { endSend(answeredOk(r) ? 1 : 0); }))
        endSend(0);
}

void MySqlLite::getSaveData(const std::string& key, const std::string& id, OkResult res_func) {
    if (myHTTP && myHTTP->is_setuzokuchu()) {
        if (res_func) res_func(0);
        return;
    }
    res_func2 = std::move(res_func);
    savekey = key;
    rand_id = id;
    if (!sendRequest(SAVE_GET, withCodes(), [this](const MyHTTP::Record& r) { onSaveGet(r); })) endImport(0);
}

// The download is written to the temporary file and checked there; the player's save is not touched
// and stays open, so a refused file costs nothing but the message.
void MySqlLite::onSaveGet(const MyHTTP::Record& answer) {
    if (!answeredOk(answer) || !isCode(answer.var("savekey"), SAVEKEY_LENGTH) ||
        !isCode(answer.var("rand_id"), RAND_ID_LENGTH)) {
        endImport(0);
        return;
    }
    savekey = answer.var("savekey");
    rand_id = answer.var("rand_id");
    std::string written;
    if (!writeImportFile(answer.var("jsonStr"), written)) {
        removeFile(oneSQL->getTmpDB_PATH());
        endImport(0);
        return;
    }
    if (!sendRequest(SAVE_CHECK, withCodes({{"jsonStr", Base64::encode(written)}}),
                     [this](const MyHTTP::Record& r) { onSaveCheck(r); })) {
        removeFile(oneSQL->getTmpDB_PATH());
        endImport(0);
    }
}

// Decodes the file into the temporary file, reads it back and checks it; `written` gets the bytes as
// read back, which are what the server is asked to confirm.
bool MySqlLite::writeImportFile(const std::string& jsonStr, std::string& written) {
    // Base64 holds 3 bytes in 4 characters: a longer text can only decode to a file over the limit.
    if (jsonStr.size() / 4 * 3 > transfer.maxSaveBytes + 2) return false;
    const auto bytes = Base64::decode(jsonStr);
    if (!bytes || bytes->empty() || bytes->size() > transfer.maxSaveBytes) return false;
    const fs::path tmp = oneSQL->getTmpDB_PATH();
    removeFile(tmp.string() + "-journal"); // a stray journal must not be played into the file
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
        if (!out.flush()) return false;
    }
    const auto readBack = rt::readFileText(tmp);
    if (!readBack || *readBack != *bytes) return false;
    written = *readBack;
    return SaveFileCheck::problem(tmp, {table, transfer.maxSaveBytes, savekey}).empty();
}

void MySqlLite::onSaveCheck(const MyHTTP::Record& answer) {
    const bool placed = answeredOk(answer) && placeImport();
    removeFile(oneSQL->getTmpDB_PATH());
    if (placed) sendRequest(SAVE_COMP, withCodes(), nullptr);
    endImport(placed ? 1 : 0);
}

// Puts the confirmed file in place of the save. The backup is made equal to the live file first, so
// a placement that fails can put the save back exactly as it was and reopen it.
bool MySqlLite::placeImport() {
    oneSQL->backupEXE();
    oneSQL->waitForDisk();
    if (oneSQL->getOpenErrFlg() != 0 || oneSQL->getBackUpupdFlg() != 0) return false;
    const fs::path db = oneSQL->getUserDB_PATH();
    const fs::path tmp = oneSQL->getTmpDB_PATH();
    torikomiSaikidou = true;
    oneSQL->_close();
    removeFile(db.string() + "-journal");
    const bool copied = FileCopy::replace(tmp, db);
    std::error_code ec1, ec2;
    const bool placed = copied && fs::file_size(db, ec1) == fs::file_size(tmp, ec2) && !ec1 && !ec2 &&
                        SaveFileCheck::problem(db, {table, transfer.maxSaveBytes, savekey}).empty();
    if (placed) {
        // The imported save is the player's now: the backup follows it at once, or the next copy
        // would find fewer rows than in the old backup and refuse. Should this copy fail, that
        // refusal's panel offers the way out.
        FileCopy::replace(db, oneSQL->getbackupDB_PATH());
        return true;
    }
    // A copy that failed left the save untouched; a placed file that failed its test is put back.
    if (!copied || FileCopy::replace(oneSQL->getbackupDB_PATH(), db)) {
        torikomiSaikidou = false;
        oneSQL->_open();
    }
    return false;
}

void MySqlLite::endImport(int ok_flg) {
    OkResult done = std::move(res_func2);
    res_func2 = nullptr;
    if (done) done(ok_flg);
}
