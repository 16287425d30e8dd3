/*
 * Starts the desktop's opener as a child process and returns without waiting for it to end. open
 * checks the address, builds the argument list and a filtered list of environment entries, spawns,
 * and leaves the wait to a detached thread.
 */
#include "platform/XdgBrowserOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace platform {

namespace {

// What the desktop's opener needs to find the user's browser and show it on the user's display;
// nothing else of the game's environment (settings, keys) goes to a program it starts.
bool passedOn(std::string_view entry) {
    // Entries are matched by prefix: the '=' makes a name match in full, so HOMEPAGE=x is dropped,
    // while LC_ and XDG_ let whole families through, such as LC_ALL.
    static constexpr std::string_view NAMES[] = {"PATH=",       "HOME=",
                                                 "USER=",       "LOGNAME=",
                                                 "LANG=",       "LANGUAGE=",
                                                 "DISPLAY=",    "WAYLAND_DISPLAY=",
                                                 "XAUTHORITY=", "DBUS_SESSION_BUS_ADDRESS=",
                                                 "BROWSER=",    "DESKTOP_SESSION=",
                                                 "TMPDIR=",     "LC_",
                                                 "XDG_"};
    for (std::string_view name : NAMES)
        if (entry.substr(0, name.size()) == name) return true;
    return false;
}

std::vector<char*> cleanEnvironment() {
    std::vector<char*> kept;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (passedOn(*entry)) kept.push_back(*entry);
    // posix_spawnp finds the end of the list by this null; the strings themselves still belong to
    // environ.
    kept.push_back(nullptr);
    return kept;
}

} // namespace

bool XdgBrowserOpener::open(const std::string& address) {
    if (!isWebAddress(address) || address.front() == '-') return false;
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    std::vector<char*> environment = cleanEnvironment();
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environment.data()) != 0) return false;
    // Without a wait the ended child would stay a zombie. The result true means only that the
    // program started; its exit status is dropped.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return true;
}

} // namespace platform
