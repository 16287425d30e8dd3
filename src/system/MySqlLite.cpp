#include "system/MySqlLite.h"

namespace {
MySqlLite* registered = nullptr;
}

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
    : oneSQL(std::make_unique<OneSQL>(def)), appPrefix(def.appPrefix) {}
bool MySqlLite::flush() {
    return false;
}
