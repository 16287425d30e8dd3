#include "runtime/Png.h"

#include <png.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace rt {

namespace {

std::runtime_error failure(const std::filesystem::path& path, const std::string& cause) {
    return std::runtime_error(path.string() + ": " + cause);
}

} // namespace

Bitmap Png::read(const std::filesystem::path& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) throw failure(path, image.message);
    if (image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        throw failure(path, "image " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                                " is larger than " + std::to_string(kMaxSide) + " pixels a side");
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels().data(), 0, nullptr)) {
        const std::string cause = image.message;
        png_image_free(&image);
        throw failure(path, cause);
    }
    return bitmap;
}

void Png::write(const Bitmap& bitmap, const std::filesystem::path& path) {
    if (bitmap.width() <= 0 || bitmap.height() <= 0) throw failure(path, "cannot write an empty image");
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width());
    image.height = static_cast<png_uint_32>(bitmap.height());
    image.format = PNG_FORMAT_RGBA;
    // No row filter and zlib level 3: several times faster than the defaults on our screens (large
    // flat areas, little noise), for files about one and a half times as large.
    image.flags = PNG_IMAGE_FLAG_FAST;
    std::filesystem::path partial = path;
    partial += ".partial";
    if (!png_image_write_to_file(&image, partial.c_str(), 0, bitmap.pixels().data(), 0, nullptr)) {
        const std::string cause = image.message;
        png_image_free(&image);
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw failure(path, cause);
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) throw failure(path, error.message());
}

} // namespace rt
