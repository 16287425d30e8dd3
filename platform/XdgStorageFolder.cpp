/*
 * Works out an app's data folder from the environment and the user database, without creating it,
 * after the constructor has made sure that the name is a single path component.
 */
#include "platform/XdgStorageFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace platform {

namespace {

std::filesystem::path homeFolder() {
    // An empty HOME counts as unset; then the password entry's folder is used, and last the
    // working directory.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return ".";
}

} // namespace

XdgStorageFolder::XdgStorageFolder(std::string appName) : m_appName(std::move(appName)) {
    if (m_appName.empty() || m_appName == "." || m_appName == ".." ||
        m_appName.find('/') != std::string::npos)
        throw std::invalid_argument("storage folder: bad app name \"" + m_appName + "\"");
}

std::filesystem::path XdgStorageFolder::path() const {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty value is not absolute either, so it too leads to the home folder.
    if (xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / m_appName;
    return homeFolder() / ".local" / "share" / m_appName;
}

} // namespace platform
