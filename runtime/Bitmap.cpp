/*
 * Allocates, checks and writes the pixel bytes. byteCount gives both constructors the same size
 * rule, fillPixels does the work of both fills, and pixel and setPixel find a single pixel by the
 * same index: row times width plus column, times 4.
 */
#include "runtime/Bitmap.h"

#include "runtime/WideLoop.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace rt {

namespace {

std::size_t byteCount(int width, int height) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("bitmap size " + std::to_string(width) + "x" + std::to_string(height));
    // Widened before multiplying, as the product can overflow an int: 30000 x 30000 pixels need
    // 3.6 billion bytes.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// Writes `count` copies of c from `d` on as 32-bit words (a loop the compiler turns into wide stores,
// the wider ones where the processor has them).
RT_WIDE_LOOP void fillPixels(std::uint8_t* d, std::size_t count, Color c) {
    // Copying the bytes into the word keeps r, g, b, a in this order in memory, whatever the
    // processor's byte order.
    const std::uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    std::uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    for (std::size_t i = 0; i < count; ++i)
        std::memcpy(d + i * 4, &word, sizeof word);
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : m_width(width), m_height(height), m_rgba(byteCount(width, height), 0) {}

Bitmap::Bitmap(int width, int height, std::vector<std::uint8_t> rgba)
    : m_width(width), m_height(height), m_rgba(std::move(rgba)) {
    // m_rgba is measured, not rgba, which has been moved from by now.
    if (m_rgba.size() != byteCount(width, height))
        throw std::invalid_argument("bitmap " + std::to_string(width) + "x" + std::to_string(height) +
                                    " given " + std::to_string(m_rgba.size()) + " bytes");
}

Color Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    // With a width of 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4;
    return {m_rgba[i], m_rgba[i + 1], m_rgba[i + 2], m_rgba[i + 3]};
}

void Bitmap::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4;
    m_rgba[i] = c.r;
    m_rgba[i + 1] = c.g;
    m_rgba[i + 2] = c.b;
    m_rgba[i + 3] = c.a;
}

void Bitmap::fill(Color c) {
    fillPixels(m_rgba.data(), m_rgba.size() / 4, c);
}

// The caller keeps the range inside the row. x0 == x1 writes nothing; x1 must not be smaller than
// x0, because the negative difference would become a huge count.
void Bitmap::fillRow(int y, int x0, int x1, Color c) {
    const std::size_t first =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x0);
    fillPixels(m_rgba.data() + first * 4, static_cast<std::size_t>(x1 - x0), c);
}

} // namespace rt
