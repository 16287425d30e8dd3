#include "system/OneSQL.h"

OneSQL::OneSQL(const OneSQLDef&) {}
bool OneSQL::execute(const std::string&, const nlohmann::json&) {
    return false;
}
bool OneSQL::selectAction(const std::string&, const nlohmann::json&) {
    return false;
}
bool OneSQL::selectActionMaster(const std::string&, const nlohmann::json&) {
    return false;
}
nlohmann::json OneSQL::fetchRow() {
    return nullptr;
}
int OneSQL::getResultLength() const {
    return 0;
}
void OneSQL::backupEXE() {}
void OneSQL::_open() {}
void OneSQL::_close() {}
std::uintmax_t OneSQL::getDBSize() const {
    return 0;
}
std::uintmax_t OneSQL::getSpaceSIze() const {
    return 0;
}
bool OneSQL::isWritable() const {
    return false;
}
bool OneSQL::writeTransaction(const std::function<bool()>&) {
    return false;
}
bool OneSQL::writeRow(const std::string&, const nlohmann::json&) {
    return false;
}
void OneSQL::showErrorPanel(const std::string&, const std::string&, std::function<void()>) {}
