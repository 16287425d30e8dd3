// The application descriptor: the version in its text, the shipped file, and the version the game
// takes from it at start-up.
#include "system/MainShori.h"

#include "Main.h"
#include "harness/Harness.h"
#include "platform/FileAppDescriptor.h"
#include "platform/FixedAppDescriptor.h"

#include <gtest/gtest.h>

namespace {

TEST(AppDescriptorTest, VersionOfTakesTheFirstVersionNumberElement) {
    struct Case {
        const char* name;
        const char* text;
        const char* version;
    };
    // The first complete element wins, and a similar name such as versionLabel does not count. A
    // missing, an empty and an unclosed element all give an empty text, so a caller cannot tell
    // them apart.
    const Case cases[] = {
        {"plain", "<application><versionNumber>1.2.3</versionNumber></application>", "1.2.3"},
        {"the first of two lines", "<versionNumber>2.0</versionNumber>\n<versionNumber>3.0</versionNumber>",
         "2.0"},
        {"the shipped layout", "<application>\n    <versionNumber>1.0.0</versionNumber>\n</application>\n",
         "1.0.0"},
        {"none", "<application><versionLabel>1.0</versionLabel></application>", ""},
        {"empty element", "<versionNumber></versionNumber>", ""},
        {"unclosed", "<versionNumber>1.0", ""},
        {"empty text", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MainShori::versionOf(c.text), c.version);
    }
}

TEST(AppDescriptorTest, TheShippedDescriptorCarriesTheVersion) {
    const auto text = platform::FileAppDescriptor(std::filesystem::path(HINATA_ASSETS) / "app.xml").text();
    // Fatal, because the next check dereferences the optional.
    ASSERT_TRUE(text);
    // Tied to the shipped app.xml: a new version there has to be entered here and in the first row
    // of the start-up table below.
    EXPECT_EQ(MainShori::versionOf(*text), "1.0.0");
    EXPECT_FALSE(platform::FileAppDescriptor("/nonexistent/app.xml").text());
}

TEST(AppDescriptorTest, StartUpTakesTheVersionOrLeavesItEmpty) {
    struct Case {
        const char* name;
        std::shared_ptr<platform::AppDescriptor> descriptor; // null: the shipped file
        const char* vNo;
    };
    // Neither a text without a version nor one that cannot be read (nullopt) stops the start-up;
    // both leave vNo empty.
    const Case cases[] = {
        {"shipped", nullptr, "1.0.0"},
        {"other version",
         std::make_shared<platform::FixedAppDescriptor>("<versionNumber>2.5.1</versionNumber>"), "2.5.1"},
        {"without a version", std::make_shared<platform::FixedAppDescriptor>("<application/>"), ""},
        {"unreadable", std::make_shared<platform::FixedAppDescriptor>(std::nullopt), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HarnessDef def;
        // The hook sets the service before the game reads its version. The null of the first row
        // is passed on too, which covers the fallback to the shipped file.
        def.adjust = [&](MainDef& game) { game.services.descriptor = c.descriptor; };
        Harness h(def);
        EXPECT_EQ(h.game().vNo, c.vNo);
    }
}

} // namespace
