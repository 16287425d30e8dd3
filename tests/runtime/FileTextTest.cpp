#include "runtime/FileText.h"

#include "harness/TestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// A folder opens like a file on this system and reads as nothing: it must not come back as empty text.
TEST(FileTextTest, OnlyARegularFileThatReadsWholeGivesText) {
    const fs::path root = TestProgram::ownTempDir("file-text");
    fs::remove_all(root);
    fs::create_directories(root / "a folder");
    std::ofstream(root / "empty");
    std::ofstream(root / "bytes", std::ios::binary) << std::string("a\0b\n", 4);
    struct Case {
        const char* name;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"a folder", std::nullopt},
        {"missing", std::nullopt},
        {"empty", ""},
        {"bytes", std::string("a\0b\n", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rt::readFileText(root / c.name), c.expected);
    }
    fs::remove_all(root);
}

} // namespace
