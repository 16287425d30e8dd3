/*
 * Writes pictures with rt::Png into a folder made for the running test, reads them back and
 * compares the bitmaps, then gives the reader files it has to refuse. SetUp and TearDown frame
 * each test, so file names inside the folder can repeat from test to test. Pictures too wide for
 * rt::Png::read go through libpng directly, which keeps the check of the writer apart from the
 * reader's limit. Refusals are judged by the text of the thrown error.
 */
#include "runtime/Png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include <unistd.h>

namespace {

class PngTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process's own folder: suites of other builds may run the same test at the same time.
        m_dir = std::filesystem::temp_directory_path() /
                ("png-test-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // The message of the error reading `path` throws, or "" when it reads.
    static std::string readError(const std::filesystem::path& path) {
        // Another type of exception passes through and fails the calling test, so a refusal has to
        // arrive as a std::runtime_error.
        try {
            rt::Png::read(path);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }

    // Reads any size, past the limit that Png::read sets.
    static rt::Bitmap readPixels(const std::filesystem::path& path) {
        // libpng's simplified API wants the struct zeroed and its version set before the first
        // call.
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        // An unreadable file gives a 0 x 0 bitmap, which cannot equal a written picture of at
        // least one pixel.
        if (!png_image_begin_read_from_file(&image, path.c_str())) return rt::Bitmap(0, 0);
        // Set after the header is read, because that call fills in the file's own format; libpng
        // then converts to four bytes a pixel.
        image.format = PNG_FORMAT_RGBA;
        rt::Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        png_image_finish_read(&image, nullptr, bitmap.pixels().data(), 0, nullptr);
        return bitmap;
    }

    std::filesystem::path m_dir;
};

TEST_F(PngTest, RoundTripKeepsEveryChannel) {
    rt::Bitmap bitmap(3, 2);
    bitmap.setPixel(0, 0, {255, 0, 0, 255});
    // Faint pixels would not survive premultiplied alpha: 3 x 4 / 255 rounds to 0.
    bitmap.setPixel(1, 0, {1, 2, 3, 4});
    bitmap.setPixel(2, 1, {10, 200, 30, 128});
    rt::Png::write(bitmap, m_dir / "a.png");
    EXPECT_EQ(rt::Png::read(m_dir / "a.png"), bitmap);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "a.png.partial"));
}

// What is written reads back the same, whatever the picture: flat areas, repeats along and across
// rows, noise, and the smallest and widest sizes.
TEST_F(PngTest, WrittenPicturesReadBackTheSame) {
    struct Case {
        const char* name;
        int width, height;
        std::function<rt::Color(int x, int y)> colour;
    };
    // Unsigned products wrap, so the same x and y give the same colour on every run; alpha varies
    // like the other channels.
    const auto noise = [](int x, int y) {
        const auto h =
            (static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u) *
            2654435761u;
        return rt::Color{static_cast<std::uint8_t>(h >> 24), static_cast<std::uint8_t>(h >> 16),
                         static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h)};
    };
    // At four bytes a pixel, a row of 9000 takes 36000 bytes, more than the 32768 that deflate can
    // look back, so row 2 cannot be coded as a copy of row 0.
    const Case cases[] = {
        {"one pixel", 1, 1,
         [](int, int) {
             return rt::Color{1, 2, 3, 4};
         }},
        {"one flat colour", 640, 1120, [](int, int) { return rt::Color::rgb(0xF0E8D8); }},
        {"stripes down", 37, 50, [](int x, int) { return rt::Color::rgb(x % 3 ? 0x336699 : 0xFFFFFF); }},
        {"stripes across", 50, 37, [](int, int y) { return rt::Color::rgb(y % 2 ? 0x102030 : 0x405060); }},
        {"noise", 301, 97, noise},
        {"noise with repeated rows", 64, 64, [&](int x, int y) { return noise(x, y / 4); }},
        {"one column", 1, 300, [&](int, int y) { return noise(0, y / 3); }},
        {"wider than a match reaches", 9000, 3, [&](int x, int y) { return noise(x / 100, y % 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Bitmap bitmap(c.width, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                bitmap.setPixel(x, y, c.colour(x, y));
        // Each case overwrites the file of the one before, so write also has to replace an
        // existing file.
        rt::Png::write(bitmap, m_dir / "case.png");
        if (c.width <= rt::Png::kMaxSide)
            EXPECT_EQ(rt::Png::read(m_dir / "case.png"), bitmap);
        else
            EXPECT_EQ(readPixels(m_dir / "case.png"), bitmap);
    }
}

// The example screenshots, read and written again, read back the same.
TEST_F(PngTest, ExampleShotsWrittenAgainReadBackTheSame) {
    for (const char* name : {"title", "tomato_result", "himawari_puzzle"}) {
        SCOPED_TRACE(name);
        const rt::Bitmap shot = rt::Png::read(std::string(HINATA_SHOTS) + "/" + name + ".png");
        rt::Png::write(shot, m_dir / "again.png");
        EXPECT_EQ(rt::Png::read(m_dir / "again.png"), shot);
    }
}

TEST_F(PngTest, BadFilesAreRefusedWithTheirName) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The explicit length of 20 keeps the zero bytes in the string and ends the file inside its
    // IHDR chunk, after the width.
    const Case cases[] = {
        {"missing", ""},
        {"not a png", "hello, this is text"},
        {"truncated", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = m_dir / (std::string(c.name) + ".png");
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the read.
        if (!c.bytes.empty()) std::ofstream(path, std::ios::binary) << c.bytes;
        // When nothing is thrown the message is empty, the path is not found in it and the case
        // fails.
        EXPECT_NE(readError(path).find(path.string()), std::string::npos) << readError(path);
    }
}

TEST_F(PngTest, RefusesImagesLargerThanTheLimit) {
    // One pixel past the limit in width alone; write has no such limit, so it can make the file.
    rt::Png::write(rt::Bitmap(rt::Png::kMaxSide + 1, 1), m_dir / "wide.png");
    EXPECT_NE(readError(m_dir / "wide.png").find("larger than"), std::string::npos);
}

TEST_F(PngTest, WriteToAMissingFolderFailsAndLeavesNothing) {
    // The parent folder is left out on purpose: write must not create it.
    const auto path = m_dir / "no-such-folder" / "a.png";
    EXPECT_THROW(rt::Png::write(rt::Bitmap(2, 2), path), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
