/*
 * Checks which names the registry makes objects for, which registrations it refuses, and how a
 * caller's context travels through create to the factory. create takes a registered name of any
 * case, while createBuilt makes only those in upper case. The library passed along is empty,
 * because these factories take nothing from it.
 */
#include "runtime/Registry.h"

#include "runtime/Clip.h"
#include "runtime/Library.h"

#include <gtest/gtest.h>

namespace {

rt::Registry::Factory clipFactory() {
    return [](const rt::Library&, const std::any&) { return std::make_shared<rt::Clip>(); };
}

} // namespace

TEST(RegistryTest, MissingNameIsNoneAndBuiltNamesAreUpperCaseOnly) {
    rt::Registry registry;
    registry.add("STAGE_TOMATO", clipFactory());
    registry.add("MenuPop", clipFactory());
    const auto lib = rt::Library::fromTexts({}, "", "");
    struct Case {
        const char* name;
        bool made;      // by create
        bool madeBuilt; // by createBuilt
    };
    // MenuPop is registered, but its lower-case letters keep createBuilt from making it. The
    // trailing space and the lower-case spelling both miss, so names are compared exactly.
    const Case cases[] = {
        {"STAGE_TOMATO", true, true}, {"STAGE_NONE", false, false},    {"MenuPop", true, false},
        {"", false, false},           {"STAGE_TOMATO ", false, false}, {"stage_tomato", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(registry.create(c.name, lib) != nullptr, c.made);
        EXPECT_EQ(registry.createBuilt(c.name, lib) != nullptr, c.madeBuilt);
    }
    // Names come back sorted, not in the order they were added.
    EXPECT_EQ(registry.names(), (std::vector<std::string>{"MenuPop", "STAGE_TOMATO"}));
    EXPECT_EQ(registry.contract("NoSuch"), nullptr);
}

TEST(RegistryTest, BadRegistrationsThrow) {
    rt::Registry registry;
    registry.add("A", clipFactory());
    EXPECT_THROW(registry.add("A", clipFactory()), std::invalid_argument);
    EXPECT_THROW(registry.add("", clipFactory()), std::invalid_argument);
    EXPECT_THROW(registry.add("B", nullptr), std::invalid_argument);
}

TEST(RegistryTest, ContextReachesTheFactory) {
    rt::Registry registry;
    registry.add("A", [](const rt::Library&, const std::any& context) {
        auto clip = std::make_shared<rt::Clip>();
        // The pointer form of any_cast gives null for an empty or differently typed context
        // instead of throwing, so the second create below leaves the name empty.
        if (const int* n = std::any_cast<int>(&context)) clip->setName("made with " + std::to_string(*n));
        return clip;
    });
    const auto lib = rt::Library::fromTexts({}, "", "");
    EXPECT_EQ(registry.create("A", lib, 7)->name(), "made with 7");
    EXPECT_EQ(registry.create("A", lib)->name(), "");
}
