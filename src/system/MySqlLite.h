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
#include "system/OneSQL.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

class MySqlLite {
public:
    // Opens the layer with `def`, creates the table if missing and loads it into `data`. When the
    // layer is disabled (panel shown) `data` starts empty and `flush` writes nothing.
    static std::unique_ptr<MySqlLite> getLocal(const OneSQLDef& def);
    static MySqlLite* getInstance();           // the registered store, or null
    static void setInstance(MySqlLite* store); // `Main` registers its store; null unregisters

    nlohmann::json data = nlohmann::json::object(); // the live values, name -> value
    bool torikomiSaikidou = false;                  // set by an import: `flush` writes nothing more

    // Writes every changed name. Returns false when nothing could be written (disabled, import
    // pending, write connection closed) or the transaction failed; a failed transaction is rolled
    // back, the last saved state is kept as the reference and the panel is shown.
    bool flush();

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

private:
    explicit MySqlLite(const OneSQLDef& def);
    void load();
    bool writeChanges(std::map<std::string, nlohmann::json>& written);

    std::unique_ptr<OneSQL> oneSQL;
    std::string appPrefix;
    std::string table;
    nlohmann::json dataLast = nlohmann::json::object(); // what the table holds, as far as we know
    std::map<std::string, std::string> vectorTypes;     // names loaded with a typed-vector letter
};
