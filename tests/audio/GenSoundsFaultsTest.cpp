// gen_sounds refuses a broken sound table with the file and the field at fault, and writes nothing.
#include "harness/TestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The table is wrapped one row at a time into a bank with a single sound, which is why each
// expected path begins at /sounds/0. In the third case the chords `1 5` ask for two bars and the
// melody has one, hence the (2) in the message.
TEST(GenSoundsFaults, NameTheFileAndField) {
    const struct Case {
        const char* name;
        // The JSON object of the bank's only sound, pasted in as it stands.
        std::string row;
        // Text that has to follow `bank.json: ` in the error output. It is searched for, not
        // compared whole, so a message may go on after it.
        const char* message;
    } cases[] = {
        {"no voice and no music", R"({"name": "A", "file": "A.wav", "ms": 100, "hz": 440})",
         "/sounds/0/voice: must be one of"},
        {"unknown voice", R"({"name": "A", "file": "A.wav", "ms": 100, "hz": 440, "voice": "hum"})",
         "/sounds/0/voice: must be one of"},
        {"a bar short of the chords",
         R"({"name": "A", "file": "A.wav", "ms": 100, "hz": 440, "music": {"scale": "major", "lead": "flute",
             "harmony": "arp", "chords": "1 5", "melody": ["1 2"], "bass": ["1"], "drums": ["k"]}})",
         "/sounds/0/music/melody: must have one bar per chord (2)"},
        {"a word that is no degree",
         R"({"name": "A", "file": "A.wav", "ms": 100, "hz": 440, "music": {"scale": "major", "lead": "flute",
             "harmony": "arp", "chords": "1", "melody": ["1 x"], "bass": ["1"], "drums": ["k"]}})",
         "/sounds/0/music/melody/0: `x` is not a degree"},
        {"an unknown drum",
         R"({"name": "A", "file": "A.wav", "ms": 100, "hz": 440, "music": {"scale": "major", "lead": "flute",
             "harmony": "arp", "chords": "1", "melody": ["1"], "bass": ["1"], "drums": ["kq"]}})",
         "/sounds/0/music/drums/0: must be letters"},
        {"an unknown scale",
         R"({"name": "A", "file": "A.wav", "ms": 100, "hz": 440, "music": {"scale": "blues"}})",
         "/sounds/0/music/scale: must be major, minor"},
    };
    const std::filesystem::path dir = TestProgram::ownTempDir("gen_sounds_faults");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty directory; an A.wav left by an earlier case would fail
        // the last check for the wrong reason.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "bank.json") << R"({"rate": 22050, "sounds": [)" << c.row << "]}";
        const int status =
            TestProgram::run("'" + std::string(HINATA_GEN_SOUNDS) + "' '" + (dir / "bank.json").string() +
                             "' '" + (dir / "out").string() + "' 2>'" + (dir / "err.txt").string() + "'");
        const std::string err = TestProgram::readFile(dir / "err.txt");
        EXPECT_EQ(status, 1) << err;
        EXPECT_NE(err.find("bank.json: " + std::string(c.message)), std::string::npos) << err;
        // The rows all give A.wav as their file, so this is the output a wrongly accepted row
        // would leave.
        EXPECT_FALSE(std::filesystem::exists(dir / "out" / "A.wav"));
    }
}

} // namespace
