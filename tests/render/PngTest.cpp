#include "runtime/Png.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

class PngTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("png-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // The message of the error reading `path` throws, or "" when it reads.
    static std::string readError(const std::filesystem::path& path) {
        try {
            rt::Png::read(path);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }

    std::filesystem::path m_dir;
};

TEST_F(PngTest, RoundTripKeepsEveryChannel) {
    rt::Bitmap bitmap(3, 2);
    bitmap.setPixel(0, 0, {255, 0, 0, 255});
    bitmap.setPixel(1, 0, {1, 2, 3, 4});
    bitmap.setPixel(2, 1, {10, 200, 30, 128});
    rt::Png::write(bitmap, m_dir / "a.png");
    EXPECT_EQ(rt::Png::read(m_dir / "a.png"), bitmap);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "a.png.partial"));
}

TEST_F(PngTest, BadFilesAreRefusedWithTheirName) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"missing", ""},
        {"not a png", "hello, this is text"},
        {"truncated", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = m_dir / (std::string(c.name) + ".png");
        if (!c.bytes.empty()) std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_NE(readError(path).find(path.string()), std::string::npos) << readError(path);
    }
}

TEST_F(PngTest, RefusesImagesLargerThanTheLimit) {
    rt::Png::write(rt::Bitmap(rt::Png::kMaxSide + 1, 1), m_dir / "wide.png");
    EXPECT_NE(readError(m_dir / "wide.png").find("larger than"), std::string::npos);
}

TEST_F(PngTest, WriteToAMissingFolderFailsAndLeavesNothing) {
    const auto path = m_dir / "no-such-folder" / "a.png";
    EXPECT_THROW(rt::Png::write(rt::Bitmap(2, 2), path), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
