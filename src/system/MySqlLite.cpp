#include "system/MySqlLite.h"

#include "system/SaveValueCodec.h"

#include <iostream>

namespace {

MySqlLite* registered = nullptr;

// A column read as text; a file from elsewhere may hold a number or NULL where text is expected.
std::string columnText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_null() ? "" : value.dump();
}

bool isVectorType(const std::string& type) {
    return type.size() >= 2 && type[0] == 'V';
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
        if (isVectorType(type)) vectorTypes[key] = type;
    }
}

bool MySqlLite::flush() {
    if (torikomiSaikidou || !oneSQL->isWritable()) return false;
    std::map<std::string, nlohmann::json> written;
    if (!oneSQL->writeTransaction([&] { return writeChanges(written); })) return false;
    // Only a committed flush moves the reference, so a failed one is written again next time.
    for (auto& [key, value] : written)
        dataLast[key] = std::move(value);
    return true;
}

bool MySqlLite::writeChanges(std::map<std::string, nlohmann::json>& written) {
    for (auto& [key, live] : data.items()) {
        const auto last = dataLast.find(key);
        const bool stored = last != dataLast.end() && !last->is_null();
        if (live.is_null()) {
            // Nothing to delete when no row is known: a null that was never saved writes nothing.
            if (stored && !oneSQL->writeRow("DELETE FROM " + table + " WHERE key = ?", {key})) return false;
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
        const bool ok = stored
                            ? oneSQL->writeRow("UPDATE " + table + " SET value = ?, type = ? WHERE key = ?",
                                               {row.csv, row.type, key})
                            : oneSQL->writeRow("INSERT INTO " + table + " (key,value,type) VALUES (?,?,?)",
                                               {key, row.csv, row.type});
        if (!ok) return false;
        written[key] = live;
    }
    return true;
}
