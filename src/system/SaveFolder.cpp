/*
 * Builds the save path from the environment and falls back from XDG_DATA_HOME to HOME, then to the
 * user database, then to the working directory.
 */
#include "system/SaveFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace {

std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return ".";
}

} // namespace

std::filesystem::path SaveFolder::forApp(const std::string& appName) {
    // A slash is refused anywhere, since joining a path with an absolute name would drop the
    // folder before it.
    if (appName.empty() || appName == "." || appName == ".." || appName.find('/') != std::string::npos)
        throw std::invalid_argument("save folder: bad app name \"" + appName + "\"");
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / appName;
    return homeFolder() / ".local" / "share" / appName;
}
