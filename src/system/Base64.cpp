/*
 * Turns bytes into Base64 text and back, packing three bytes or four characters into one 24-bit
 * group at a time.
 */
#include "system/Base64.h"

#include <cstdint>

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of a character of the alphabet, or -1.
int sextet(char ch) {
    if (ch >= 'A' && ch <= 'Z') return ch - 'A';
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
    if (ch >= '0' && ch <= '9') return ch - '0' + 52;
    if (ch == '+') return 62;
    if (ch == '/') return 63;
    return -1;
}

} // namespace

std::string Base64::encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // The cast to an unsigned byte keeps a value above 127 from spreading sign bits over the
        // group. The single byte 0x4D gives 0x4D0000, indexes 19 and 16, so "TQ==".
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (left > 1) group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (left > 2) group |= static_cast<std::uint8_t>(bytes[i + 2]);
        out += ALPHABET[(group >> 18) & 63];
        out += ALPHABET[(group >> 12) & 63];
        out += left > 1 ? ALPHABET[(group >> 6) & 63] : '=';
        out += left > 2 ? ALPHABET[group & 63] : '=';
    }
    return out;
}

std::optional<std::string> Base64::decode(std::string_view text) {
    // An empty text passes and decodes to no bytes.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding: "xy==" or "xyz=" in the last group only.
        const int pad = last && text[i + 3] == '=' ? (text[i + 2] == '=' ? 2 : 1) : 0;
        std::uint32_t group = 0;
        for (int k = 0; k < 4 - pad; ++k) {
            // `sextet` gives -1 for "=", so padding not counted in `pad` is refused here.
            const int value = sextet(text[i + k]);
            if (value < 0) return std::nullopt;
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        // Moves a short group up to the full 24 bits: "TQ==" becomes 0x4D0000 and passes, while
        // "TR==" becomes 0x4D1000 and is refused below.
        group <<= 6 * pad;
        // Bits below the last whole byte must be zero, or two texts would decode to the same bytes.
        if ((pad == 1 && (group & 0xff) != 0) || (pad == 2 && (group & 0xffff) != 0)) return std::nullopt;
        out += static_cast<char>(group >> 16);
        if (pad < 2) out += static_cast<char>((group >> 8) & 0xff);
        if (pad < 1) out += static_cast<char>(group & 0xff);
    }
    return out;
}
