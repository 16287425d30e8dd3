// The browser seam: which addresses count as web addresses, and the desktop side's spawn, watched
// through a stand-in "xdg-open" early on PATH that writes down the arguments it was given.
#include "platform/AttributionKey.h"
#include "platform/RecordingBrowserOpener.h"
#include "platform/XdgBrowserOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdlib.h>
#include <thread>

namespace {

TEST(BrowserOpenerTest, OnlyPlainWebAddressesAreOpened) {
    struct Case {
        const char* address;
        bool web;
    };
    // The scheme must stand at the very start, in either letter case, and be followed by
    // something. A leading dash is refused because a command line would read it as an option, and
    // blanks, tabs and line breaks are refused even after a good scheme.
    const Case cases[] = {
        {"http://example.test/a?b=1", true},
        {"https://example.test/", true},
        {"HTTPS://example.test/", true},
        {"http://example.test/$(touch${IFS}x);`id`", true}, // no shell: only ever one literal argument
        {"ftp://example.test/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://", false},
        {"http://a b", false},
        {"http://a\n--help", false},
        {"http://a\tb", false},
        {"-http://a", false},
        {"--help", false},
        {"", false},
    };
    platform::RecordingBrowserOpener recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(platform::BrowserOpener::isWebAddress(c.address), c.web);
        EXPECT_EQ(recorder.open(c.address), c.web);
    }
    // One for each row marked true: open records an address only when it accepts it.
    EXPECT_EQ(recorder.opened().size(), 4u);
}

class XdgBrowserOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "hinata-xdg-XXXXXX").string();
        // mkdtemp replaces the six X in place, so it needs a writable text, and pattern holds the
        // real folder name only after the call.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
        // The arguments are written under a temporary name and renamed as the last step. A rename
        // inside one folder is atomic, so arguments() finds either no file or a complete one.
        std::ofstream(folder / "xdg-open")
            << "#!/bin/sh\nenv > \"" << (folder / "env").string()
            << "\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << (folder / "args.tmp").string()
            << "\"\nmv \"" << (folder / "args.tmp").string() << "\" \"" << (folder / "args").string()
            << "\"\n";
        std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
        // An unset PATH leaves oldPath empty, which lets TearDown unset the variable again and not
        // leave it behind as an empty text.
        if (const char* path = std::getenv("PATH")) oldPath = path;
        ::setenv("PATH", (folder.string() + ":" + oldPath.value_or("/usr/bin:/bin")).c_str(), 1);
    }
    void TearDown() override {
        oldPath ? ::setenv("PATH", oldPath->c_str(), 1) : ::unsetenv("PATH");
        std::filesystem::remove_all(folder);
    }
    // The arguments the stand-in got, once it has written them; none within five seconds.
    std::optional<std::string> arguments() {
        for (int i = 0; i < 500; ++i) {
            std::ifstream in(folder / "args");
            if (in) {
                std::ostringstream text;
                text << in.rdbuf();
                return text.str();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

    std::filesystem::path folder;
    std::optional<std::string> oldPath;
};

TEST_F(XdgBrowserOpenerTest, TheAddressIsTheOneArgumentAndNoShellReadsIt) {
    // A shell would turn ${IFS} into a blank, so the address passes the check for blanks and would
    // still create a file if a shell expanded it.
    const std::string quiet = "http://example.test/a?b=1&c=$(touch${IFS}pwned);`touch${IFS}pwned2`";
    EXPECT_TRUE(platform::XdgBrowserOpener().open(quiet));
    EXPECT_EQ(arguments(), quiet + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
    // A relative path ends up in the child's working folder, so the test's own is looked at as
    // well.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

// The attribution key is taken out of the environment before anything starts, and the opener passes
// on only what finds the browser: neither the key nor any other setting of the game reaches it.
TEST_F(XdgBrowserOpenerTest, TheChildGetsNoKeyAndNoOtherSettingOfTheGame) {
    ::setenv("HINATA_ATTRIBUTION_KEY", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 1);
    ::setenv("HINATA_OTHER_SETTING", "x", 1);
    EXPECT_EQ(platform::takeAttributionKey(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    EXPECT_EQ(std::getenv("HINATA_ATTRIBUTION_KEY"), nullptr) << "gone from the game's own environment";
    EXPECT_EQ(platform::takeAttributionKey(), "") << "read once";
    ::setenv("HINATA_ATTRIBUTION_KEY", "SET_AGAIN_AFTER_THE_START", 1); // not even a later one
    EXPECT_TRUE(platform::XdgBrowserOpener().open("http://example.test/"));
    ASSERT_TRUE(arguments());
    std::ifstream in(folder / "env");
    std::ostringstream environment;
    environment << in.rdbuf();
    ::unsetenv("HINATA_ATTRIBUTION_KEY");
    ::unsetenv("HINATA_OTHER_SETTING");
    EXPECT_EQ(environment.str().find("HINATA_"), std::string::npos) << environment.str();
    // The value is searched for as well as the name, in case it had been passed on under another
    // variable.
    EXPECT_EQ(environment.str().find("ABCDEFGHIJ"), std::string::npos);
    EXPECT_NE(environment.str().find("PATH=" + folder.string()), std::string::npos)
        << "the path is passed on";
}

TEST_F(XdgBrowserOpenerTest, RefusedAddressesRunNothing) {
    platform::XdgBrowserOpener opener;
    for (const char* address : {"--help", "-http://a", "file:///etc/passwd", "http://a b", ""}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(opener.open(address));
    }
    // A file that should not appear cannot be waited for, so a child started by mistake gets 100
    // ms to write it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(folder / "args"));
}

} // namespace
