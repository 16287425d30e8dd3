#pragma once
// The standard Base64 of RFC 4648 (alphabet "A-Z a-z 0-9 + /", "=" padding), over raw bytes held in a
// std::string. A whole save database travels between devices in this form, so decoding is strict: a
// text that is not exactly the canonical encoding of some bytes is refused rather than repaired.
#include <optional>
#include <string>
#include <string_view>

class Base64 {
public:
    static std::string encode(std::string_view bytes);

    // The bytes of `text`, or nothing when the text is not canonical Base64: a length that is not a
    // multiple of 4, a character outside the alphabet (blanks and line breaks included), padding
    // anywhere but at the end, or padding bits that are not zero.
    static std::optional<std::string> decode(std::string_view text);
};
