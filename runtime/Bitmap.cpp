#include "runtime/Bitmap.h"

#include <stdexcept>
#include <string>

namespace rt {

namespace {

std::size_t byteCount(int width, int height) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("bitmap size " + std::to_string(width) + "x" + std::to_string(height));
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : m_width(width), m_height(height), m_rgba(byteCount(width, height), 0) {}

Bitmap::Bitmap(int width, int height, std::vector<std::uint8_t> rgba)
    : m_width(width), m_height(height), m_rgba(std::move(rgba)) {
    if (m_rgba.size() != byteCount(width, height))
        throw std::invalid_argument("bitmap " + std::to_string(width) + "x" + std::to_string(height) +
                                    " given " + std::to_string(m_rgba.size()) + " bytes");
}

Color Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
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
    for (std::size_t i = 0; i < m_rgba.size(); i += 4) {
        m_rgba[i] = c.r;
        m_rgba[i + 1] = c.g;
        m_rgba[i + 2] = c.b;
        m_rgba[i + 3] = c.a;
    }
}

} // namespace rt
