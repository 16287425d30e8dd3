#pragma once
// URL form coding: the percent escapes of query strings and of application/x-www-form-urlencoded
// bodies, and the "a=b&c=d" lists built from them. Static operations only; shared by the HTTP users of
// the game and by the loopback test server, so both sides agree byte for byte.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class UrlForm {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>; // name and value, in order

    // How a "+" reads when decoding: a blank in request bodies (the form rule), itself in answers,
    // where a server may send Base64 unescaped.
    enum class Plus { Blank, Literal };

    // Percent-escapes every byte except the unreserved ones (letters, digits, "-", ".", "_", "~").
    // A blank becomes "%20" and a "+" "%2B", so neither can be misread on the other side.
    static std::string escape(std::string_view text);

    // Undoes the percent escapes; none when an escape is not "%" and two hex digits.
    static std::optional<std::string> unescape(std::string_view text, Plus plus);

    // "n1=v1&n2=v2" with both sides escaped.
    static std::string encode(const Fields& fields);

    // Reads "n1=v1&n2=v2"; empty pieces are skipped. None when a piece has no "=", an empty name, or
    // a broken escape.
    static std::optional<Fields> decode(std::string_view text, Plus plus);
};

} // namespace platform
