#pragma once
// The key/value save store: the system's only persistent store. `data` is a JSON object of named
// values that every user reads and writes directly; `flush` writes back, in one transaction, only
// what changed since the last save, as rows (key, value, type) of the table "etc_data_<prefix>" in the
// save database of `OneSQL`, which the store owns.
//
// `Main` creates the store at start-up with `getLocal`, keeps it, and registers it with `setInstance`
// so that `getInstance` finds it; tests make as many as they like on folders of their own.
//
// Values: null, booleans, numbers, texts, arrays of those, and arrays holding arrays. After a restart
// plain numbers come back as texts and list elements as texts ("true"/"false" as booleans); readers
// convert. Setting a value to null deletes its row; erasing the key leaves the row in place.
//
// The transfer between devices (glossary: torikomi take in, saikidou restart, sousin send, ikou move)
// sends the whole save database to the game's server under a save key and takes one in on another
// device. `setTransfer` gives it the loop, the HTTP client and the server; each operation reports once
// through its callback, on the loop, with ok_flg 1 (done) or 0 (failed), also when it could not start.
// A file taken in passes `SaveFileCheck` before anything is replaced, and the player's save stays
// open and working until the server has confirmed it; after a successful import `torikomiSaikidou`
// is set, the connections are closed and the next start of the app loads the new file. The codes,
// the user id and the file are never logged.
#include "platform/HttpClient.h"
#include "runtime/Loop.h"
#include "system/MyHTTP.h"
#include "system/OneSQL.h"
#include "system/RequestSources.h"

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Settings of the transfer; no reference to the struct is kept. The loop and the client must outlive
// the store.
struct TransferDef {
    rt::Loop* loop = nullptr;                 // where answers arrive
    platform::HttpClient* http = nullptr;     // the requests
    std::string domain;                       // the server address with its scheme: "http://host"
    int app_id = 0;                           // `appID` of Main
    std::uintmax_t maxSaveBytes = 16'000'000; // the largest save file taken in
    RequestSources sources;                   // clock and random numbers; unset: the system's
};

class MySqlLite {
public:
    // Opens the layer with `def`, creates the table if missing and loads it into `data`. When the
    // layer is disabled (panel shown) `data` starts empty and `flush` writes nothing.
    static std::unique_ptr<MySqlLite> getLocal(const OneSQLDef& def);
    static MySqlLite* getInstance();           // the registered store, or null
    static void setInstance(MySqlLite* store); // `Main` registers its store; null unregisters

    nlohmann::json data = nlohmann::json::object(); // the live values, name -> value
    bool torikomiSaikidou = false;                  // set by an import: `flush` writes nothing more

    // Hands every changed name to the layer's writer, which writes them in one transaction after the
    // earlier flushes; the frame does not wait for the disk. Returns false when nothing can be written
    // (disabled, import pending, write connection closed). A transaction that fails is rolled back,
    // the layer is disabled and the panel is shown.
    bool flush();
    // Blocks until every flush so far is on disk; false when the layer is disabled or a write failed
    // (the panel is shown). The pause and the exit call it: the app may never come back.
    bool waitForDisk();

    // Straight to the layer.
    OneSQL& sql() { return *oneSQL; }
    void backupEXE() { oneSQL->backupEXE(); }
    void _open() { oneSQL->_open(); }
    void _close() { oneSQL->_close(); }
    bool execute(const std::string& q, const nlohmann::json& p = nullptr) { return oneSQL->execute(q, p); }
    bool selectAction(const std::string& q, const nlohmann::json& p = nullptr) {
        return oneSQL->selectAction(q, p);
    }
    bool selectActionMaster(const std::string& q, const nlohmann::json& p = nullptr) {
        return oneSQL->selectActionMaster(q, p);
    }
    nlohmann::json fetchRow() { return oneSQL->fetchRow(); }
    int getResultLength() const { return oneSQL->getResultLength(); }
    std::uintmax_t getDBSize() const { return oneSQL->getDBSize(); }
    std::uintmax_t getSpaceSIze() const { return oneSQL->getSpaceSIze(); }
    std::filesystem::path getUserDB_PATH() const { return oneSQL->getUserDB_PATH(); }
    std::filesystem::path getbackupDB_PATH() const { return oneSQL->getbackupDB_PATH(); }
    std::filesystem::path getMsterDB_PATH() const { return oneSQL->getMsterDB_PATH(); }
    const std::string& tableName() const { return table; } // "etc_data_<prefix>"

    // ---- Transfer between devices.
    using SendResult =
        std::function<void(int ok_flg, const std::string& savekey, const std::string& rand_id)>;
    using OkResult = std::function<void(int ok_flg)>;
    static constexpr std::size_t SAVEKEY_LENGTH = 8; // ASCII letters and digits
    static constexpr std::size_t RAND_ID_LENGTH = 4; //

    void setTransfer(const TransferDef& def); // before the first operation; later calls replace it
    // Upload: issues the codes, refreshes the backup copy and sends it; the callback gets the codes as
    // stored under "savekey" and "rand_id" (two empty texts on failure).
    void sendSaveData(SendResult res_func);
    void sendSaveDataIN(); // its second half, once the codes are stored
    void sendSaveCan(const std::string& savekey, const std::string& rand_id, OkResult res_func); // cancel
    // Import of the upload under these codes (trimmed by the caller).
    void getSaveData(const std::string& savekey, const std::string& rand_id, OkResult res_func);
    // A code of the server's form: `length` ASCII letters and digits. The game takes no other from an
    // answer, so it shows no other, and takes no other typed in.
    static bool isCode(const std::string& code, std::size_t length);

private:
    explicit MySqlLite(const OneSQLDef& def);
    void load();
    std::vector<OneSQL::Row> changedRows(std::map<std::string, nlohmann::json>& written);

    std::unique_ptr<OneSQL> oneSQL;
    std::string appPrefix;
    std::string table;
    nlohmann::json dataLast = nlohmann::json::object(); // what the table holds, as far as we know
    std::map<std::string, std::string> vectorTypes;     // names loaded with a typed-vector letter

    // Transfer.
    MyHTTP* http(); // made at the first request; null without settings
    bool sendRequest(const std::string& path, const MyHTTP::Fields& fields, MyHTTP::Callback done);
    void endSend(int ok_flg);
    void onSavekey(const MyHTTP::Record& answer);
    void onSaveJson(const MyHTTP::Record& answer);
    void onSaveGet(const MyHTTP::Record& answer);
    void onSaveCheck(const MyHTTP::Record& answer);
    bool writeImportFile(const std::string& jsonStr, std::string& written);
    bool placeImport();
    void endImport(int ok_flg);
    MyHTTP::Fields withCodes(const MyHTTP::Fields& more = {}) const;
    std::string userId();

    TransferDef transfer;           // settings
    std::unique_ptr<MyHTTP> myHTTP; // the transfer's requests
    std::string savekey;            // working codes of the operation under way
    std::string rand_id;            //
    SendResult res_func1;           // callback of an upload or a cancel
    OkResult res_func2;             // callback of an import
};
