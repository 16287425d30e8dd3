#pragma once
// Reads and writes PNG files as RGBA bitmaps (libpng). Used for screenshots, goldens in tests and
// pictures shipped as PNG. Every failure throws std::runtime_error naming the file and the cause;
// nothing is left half-written under the target name (a file is written to a temporary name first).
// Files are written for speed (screenshots are made often), not for the smallest size.
#include "runtime/Bitmap.h"

#include <filesystem>

namespace rt {

class Png {
public:
    // Larger images are refused on read, so a hostile header cannot make us allocate gigabytes.
    static constexpr int kMaxSide = 8192;

    static Bitmap read(const std::filesystem::path& path);
    static void write(const Bitmap& bitmap, const std::filesystem::path& path);
};

} // namespace rt
