/*
 * Escaping works byte by byte, and the list functions build on it: encode escapes both sides
 * before joining, decode splits on the raw separators before unescaping. An escaped "&" or "="
 * inside a value therefore never splits it. One malformed piece makes the whole decode fail, with
 * no partial list.
 */
#include "platform/UrlForm.h"

namespace platform {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

std::string UrlForm::escape(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Where char is signed, bytes above 127 would be negative and the shift below would index
        // outside the digits; unsigned, 0xE9 gives 14 and 9, so "%E9".
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
            continue;
        }
        out += '%';
        out += digits[c >> 4];
        out += digits[c & 0x0F];
    }
    return out;
}

std::optional<std::string> UrlForm::unescape(std::string_view text, Plus plus) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+' && plus == Plus::Blank) {
            out += ' ';
        } else if (c != '%') {
            out += c;
        } else {
            // Two characters must follow the percent: "%4" fails as 0 + 2 >= 2, while "%41" goes
            // on and gives 4 * 16 + 1 = 65, an "A".
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return out;
}

std::string UrlForm::encode(const Fields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Each field adds at least its "=", so out is empty only before the first one.
        if (!out.empty()) out += '&';
        out += escape(name);
        out += '=';
        out += escape(value);
    }
    return out;
}

std::optional<UrlForm::Fields> UrlForm::decode(std::string_view text, Plus plus) {
    Fields fields;
    while (!text.empty()) {
        const std::size_t amp = text.find('&');
        const std::string_view piece = text.substr(0, amp);
        text = amp == std::string_view::npos ? std::string_view{} : text.substr(amp + 1);
        if (piece.empty()) continue;
        const std::size_t eq = piece.find('=');
        // Only the first "=" splits: "a=b=c" gives the value "b=c", and "a=" an empty value.
        if (eq == std::string_view::npos || eq == 0) return std::nullopt;
        auto name = unescape(piece.substr(0, eq), plus);
        auto value = unescape(piece.substr(eq + 1), plus);
        if (!name || !value) return std::nullopt;
        fields.emplace_back(std::move(*name), std::move(*value));
    }
    return fields;
}

} // namespace platform
