/*
 * Converts between UTF-8 bytes and code points. Decoding, counting and validating all step through
 * the text with next, so they agree on where each code point ends; encoding goes through append,
 * which substitutes what UTF-8 cannot carry.
 */
#include "runtime/Utf8.h"

namespace rt::utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at text[i], advancing i; a malformed sequence takes one byte.
char32_t next(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0)
        extra = 1, c = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        extra = 2, c = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        extra = 3, c = lead & 0x07;
    else
        return kReplacement;
    if (i + static_cast<std::size_t>(extra) > text.size()) return kReplacement;
    for (int k = 0; k < extra; ++k) {
        // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
        // The index stays just past the lead until everything checks out, so a rejected sequence
        // costs one byte.
        const auto byte = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((byte & 0xC0) != 0x80) return kReplacement;
        c = (c << 6) | (byte & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, surrogates and values past U+10FFFF; C0 80, for instance, yields 0,
    // below the two-byte minimum of 0x80.
    if (c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
    i += static_cast<std::size_t>(extra);
    return c;
}

} // namespace

// A replacement character written in the text is valid; one made by `next` is not.
std::size_t validLength(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        // The decoder returns the same value for malformed bytes and for a written U+FFFD, so the
        // three source bytes tell them apart.
        if (next(text, i) == kReplacement && text.substr(at, 3) != "\xEF\xBF\xBD") return at;
    }
    return text.size();
}

std::u32string decode(std::string_view text) {
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is always enough room.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        out.push_back(next(text, i));
    return out;
}

void append(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        append(out, c);
    return out;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count)
        next(text, i);
    return count;
}

} // namespace rt::utf8
