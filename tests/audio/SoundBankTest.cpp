/*
 * Checks how a sound bank is read, from the shipped file and from small documents written in the
 * tests. A bank either loads whole or throws a `std::runtime_error` whose text names the source
 * and the place of the fault. The second argument of `fromJson` supplies that source name, so no
 * file is needed to test the messages.
 */
#include "runtime/SoundBank.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

const std::string kShipped = std::string(HINATA_ASSETS) + "/sounds.json";

TEST(SoundBank, ShippedFileLoads) {
    const rt::SoundBank bank = rt::SoundBank::load(kShipped);
    ASSERT_EQ(bank.sounds().size(), 67u); // 62 effect sounds and 5 pieces of music; aliases share them
    ASSERT_NE(bank.find("SE_TAP"), nullptr);
    EXPECT_EQ(bank.find("SE_TAP")->file, "SE_TAP.wav");
    EXPECT_EQ(bank.find("SE_GET_1"), nullptr); // an alias is not a sound of its own
}

// Messages are matched as a part of the error text, so some cases leave off the end. For a sound
// listed twice the second entry is blamed: both are called A, and the path is /sounds/1/name.
TEST(SoundBank, FaultsNameTheFileAndField) {
    struct Case {
        const char* name;
        const char* doc;
        const char* message;
    };
    const Case cases[] = {
        {"no rate", R"({"sounds": []})", "bank.json: /rate: is missing"},
        {"rate out of range", R"({"rate": 10, "sounds": []})", "bank.json: /rate: must be a whole number"},
        {"sounds not a list", R"({"rate": 22050, "sounds": 3})", "bank.json: /sounds: must be an array"},
        {"missing length", R"({"rate": 22050, "sounds": [{"name": "A", "file": "A.wav", "hz": 440}]})",
         "bank.json: /sounds/0/ms: is missing"},
        {"zero length", R"({"rate": 22050, "sounds": [{"name": "A", "file": "A.wav", "ms": 0, "hz": 440}]})",
         "bank.json: /sounds/0/ms: must be a whole number from 1"},
        {"length as text",
         R"({"rate": 22050, "sounds": [{"name": "A", "file": "A.wav", "ms": "9", "hz": 440}]})",
         "bank.json: /sounds/0/ms: must be a whole number"},
        {"empty name", R"({"rate": 22050, "sounds": [{"name": "", "file": "A.wav", "ms": 9, "hz": 440}]})",
         "bank.json: /sounds/0/name: must be a non-empty text"},
        {"file outside the folder",
         R"({"rate": 22050, "sounds": [{"name": "A", "file": "../A.wav", "ms": 9, "hz": 440}]})",
         "bank.json: /sounds/0/file: must be a plain file name ending in .wav"},
        {"hidden file", R"({"rate": 22050, "sounds": [{"name": "A", "file": ".wav", "ms": 9, "hz": 440}]})",
         "bank.json: /sounds/0/file: must be a plain file name"},
        {"listed twice",
         R"({"rate": 22050, "sounds": [{"name": "A", "file": "A.wav", "ms": 9, "hz": 440},
                                       {"name": "A", "file": "B.wav", "ms": 9, "hz": 450}]})",
         "bank.json: /sounds/1/name: `A` is listed twice"},
        {"unknown key of the file", R"({"rate": 22050, "sounds": [], "volume": 1})",
         "bank.json: /volume: unknown key"},
        {"misspelt key of a sound",
         R"({"rate": 22050, "sounds": [{"name": "A", "file": "A.wav", "ms": 9, "hz": 440, "loop": true}]})",
         "bank.json: /sounds/0/loop: unknown key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only `std::runtime_error` counts as a refusal. The documents in the table must be
        // well-formed JSON, because a parse error of the JSON library is of another type and would
        // not be caught here.
        try {
            rt::SoundBank::fromJson(nlohmann::json::parse(c.doc), "bank.json");
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(SoundBank, UnreadableFileIsNamed) {
    try {
        rt::SoundBank::load(std::string(HINATA_TEST_DATA) + "/audio/broken_sounds.json");
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("broken_sounds.json: is not valid JSON"), std::string::npos);
        // The position of the syntax error has to survive into the message, since the file name
        // alone does not tell where to look.
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
    }
}

TEST(SoundBank, LengthsAreMicroseconds) {
    const auto bank = rt::SoundBank::fromJson(
        nlohmann::json::parse(
            R"({"rate": 8000, "sounds": [{"name": "A", "file": "A.wav", "ms": 250, "hz": 440}]})"),
        "bank.json");
    // 250 ms times 1000. The length does not depend on the sample rate, which is kept as given.
    EXPECT_EQ(bank.find("A")->length, 250'000);
    EXPECT_EQ(bank.sampleRate(), 8000);
}

} // namespace
