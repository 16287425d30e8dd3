#pragma once
// Pixel data: width x height RGBA8 pixels, rows top first, straight alpha. Pictures share one bitmap
// through std::shared_ptr<const Bitmap>; the picture lookup hands the same data to every scene, and it
// stays valid for as long as anyone holds it. Also the renderer's target.
#include "runtime/Geometry.h"

#include <cstdint>
#include <vector>

namespace rt {

class Bitmap {
public:
    Bitmap(int width, int height);                                 // transparent black
    Bitmap(int width, int height, std::vector<std::uint8_t> rgba); // throws if the size does not match

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<std::uint8_t>& pixels() const { return m_rgba; } // 4 bytes per pixel
    std::vector<std::uint8_t>& pixels() { return m_rgba; }
    Color pixel(int x, int y) const;      // transparent black outside
    void setPixel(int x, int y, Color c); // ignored outside
    void fill(Color c);
    // Sets pixels x0 <= x < x1 of row y, which must lie inside, to c, whole 32-bit pixels at a time.
    void fillRow(int y, int x0, int x1, Color c);

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int m_width;                      // pixels
    int m_height;                     // pixels
    std::vector<std::uint8_t> m_rgba; // width * height * 4 bytes
};

} // namespace rt
