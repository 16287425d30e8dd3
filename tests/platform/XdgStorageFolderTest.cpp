/*
 * Checks which folder is chosen from the environment and which names are refused, with the
 * variables replaced for the length of a test by a guard that restores them.
 */
#include "platform/XdgStorageFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace {

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
public:
    // The old value is copied into a string, because setenv may invalidate the pointer from
    // getenv. A null value removes the variable.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

private:
    const char* m_name;
    // Empty when the variable was not set before; the destructor then removes it instead of
    // leaving an empty value.
    std::optional<std::string> m_old;
};

TEST(XdgStorageFolderTest, FollowsXdgDataHomeElseTheHomeFolder) {
    struct Case {
        const char* name;
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"absolute XDG_DATA_HOME", "/data/home", "/data/home/game"},
        {"relative XDG_DATA_HOME ignored", "rel/data", "/users/me/.local/share/game"},
        {"unset", nullptr, "/users/me/.local/share/game"},
    };
    ScopedEnv home("HOME", "/users/me");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each round, so every case starts from the original environment.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(platform::XdgStorageFolder("game").path(), c.expected);
    }
}

TEST(XdgStorageFolderTest, NamesThatLeaveTheDataFolderAreRefused) {
    for (const char* name : {"", ".", "..", "a/b", "/abs"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(platform::XdgStorageFolder{name}, std::invalid_argument);
    }
}

} // namespace
