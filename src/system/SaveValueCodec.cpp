/*
 * Turns JSON values into a type and a text and back. `encode` picks the type from the value's
 * shape and the vector letters it was loaded with, and `decode` uses that type to choose between
 * plain cells and typed vector cells. Both directions share one line rule: a separator follows
 * each element, so the reader ignores what stands behind the last one. `differs` and the vector
 * reader both lean on `toNumber`, so a change there alters what is saved as well as what is
 * loaded.
 */
#include "system/SaveValueCodec.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using nlohmann::json;

bool isNumberVector(const std::string& type) {
    return type == "VI" || type == "VN" || type == "VUI" || type == "VVI" || type == "VVN" || type == "VVUI";
}

bool isOtherVector(const std::string& type) {
    return type == "VS" || type == "VB" || type == "VVS" || type == "VVB";
}

// Integers skip the double, so digits beyond its 53 bits survive. The unsigned test comes first
// because an unsigned value also counts as an integer and, above the signed range, would come out
// negative.
std::string jsonNumberText(const json& v) {
    if (v.is_number_unsigned()) return std::to_string(v.get<std::uint64_t>());
    if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
    return SaveValueCodec::numberText(v.get<double>());
}

bool isNaN(const json& v) {
    return v.is_number_float() && std::isnan(v.get<double>());
}

// An element's text form; undefined stand-ins are replaced in the list first.
std::string elementText(json& element, bool numberVector) {
    // The replacement is written into the caller's list, so the value in memory matches the text
    // that is stored.
    if (isNaN(element) || (element.is_string() && element.get_ref<const std::string&>() == "undefined"))
        element = numberVector ? json(0) : json("");
    if (element.is_string()) return element.get<std::string>();
    if (element.is_boolean()) return element.get<bool>() ? "true" : "false";
    if (element.is_null()) return "null";
    if (element.is_number()) return jsonNumberText(element);
    // An object, or a list nested deeper than the format knows, is written as JSON text and comes
    // back as a plain text.
    return element.dump();
}

// Splits stored lines: the first CR LF counts as a line feed, and the piece behind the last line
// feed is dropped, because every element is written with a line feed after it.
std::vector<std::string> pieces(std::string text, char separator, bool firstCrLf) {
    if (firstCrLf)
        if (const auto crlf = text.find("\r\n"); crlf != std::string::npos)
            text.erase(crlf, 1); // drops the CR, keeps the LF
    // An empty text gives no pieces and so an empty list, while a lone line feed gives one empty
    // element; the two stay apart.
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        out.push_back(text.substr(start, at - start));
    return out;
}

// Only the booleans regain their kind. A stored 5 comes back as the text "5" and a null as the
// text "null".
json plainCell(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return text;
}

// An integer the way a 32-bit conversion cuts it: NaN and infinities are 0, others wrap.
std::int64_t cut32(double number, bool isUnsigned) {
    if (!std::isfinite(number)) return 0;
    // The remainder keeps the sign of the number, so a negative one is lifted by 2^32: -1 becomes
    // 4294967295 when unsigned and -1 again when signed. 3000000000 read as signed gives
    // -1294967296.
    const double wrapped = std::fmod(std::trunc(number), 4294967296.0);
    auto bits =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(wrapped < 0 ? wrapped + 4294967296.0 : wrapped));
    return isUnsigned ? static_cast<std::int64_t>(bits)
                      : static_cast<std::int64_t>(static_cast<std::int32_t>(bits));
}

json vectorCell(const std::string& text, const std::string& elementType) {
    if (elementType == "S") return text == "null" || text == "undefined" ? json(nullptr) : json(text);
    // Every other text is true, "0" included.
    if (elementType == "B")
        return !(text.empty() || text == "false" || text == "null" || text == "undefined");
    const double number = SaveValueCodec::toNumber(text);
    if (elementType == "N") return number;
    // Left are "I" and "UI"; a cell that is no number reads as NaN and ends as 0.
    return cut32(number, elementType == "UI");
}

bool looselyEqual(const json& a, const json& b) {
    if (a.is_null() || b.is_null()) return a.is_null() && b.is_null();
    // Two texts compare as texts, so "1" and "1.0" differ, while the number 1 equals either of
    // them through the last line.
    if (a.is_string() && b.is_string()) return a == b;
    if (a.is_boolean() && b.is_boolean()) return a == b;
    // Lists have been dealt with by `differs`, so this is where objects are compared in depth.
    if (a.is_structured() || b.is_structured()) return a == b;
    return SaveValueCodec::toNumber(a) == SaveValueCodec::toNumber(b);
}

} // namespace

SaveValueCodec::Encoded SaveValueCodec::encode(json& value, const std::string& vectorType) {
    if (value.is_array()) return arrayTOcsv(value, vectorType);
    if (value.is_string()) return {"P", value.get<std::string>()};
    if (value.is_boolean()) return {"P", value.get<bool>() ? "true" : "false"};
    if (value.is_number()) return {"P", jsonNumberText(value)};
    // Null and objects are stored as their JSON text.
    return {"P", value.dump()};
}

SaveValueCodec::Encoded SaveValueCodec::arrayTOcsv(json& arr, const std::string& vectorType) {
    // allLists starts false for an empty list, so the nested case below has to admit an empty list
    // by itself.
    bool anyList = false, allLists = !arr.empty();
    for (const auto& element : arr) {
        anyList = anyList || element.is_array();
        allLists = allLists && element.is_array();
    }
    const bool nested = vectorType.rfind("VV", 0) == 0;
    // Nested letters need lists throughout and flat letters need none: [[1],[2]] keeps "VVI", but
    // [1,[2]] loaded as "VI" becomes "AA", and [1,2] loaded as "VVI" becomes "A".
    const bool keepsVector = !vectorType.empty() && (nested ? allLists || arr.empty() : !anyList);
    const std::string type = keepsVector ? vectorType : anyList ? "AA" : "A";
    const bool numbers = keepsVector && isNumberVector(vectorType);
    std::string csv;
    for (auto& element : arr) {
        if (anyList && element.is_array())
            csv += arrayTOcsv2(element, numbers);
        else
            csv += elementText(element, numbers);
        // The line feed follows the last element too, since the reader drops an unfinished line:
        // [[1,2],[3]] is written as 1 TAB 2 TAB LF 3 TAB LF.
        csv += '\n';
    }
    return {type, csv};
}

std::string SaveValueCodec::arrayTOcsv2(json& inner, bool numberVector) {
    std::string csv;
    for (auto& element : inner)
        csv += elementText(element, numberVector) + '\t';
    return csv;
}

bool SaveValueCodec::isVectorType(const std::string& type) {
    return isNumberVector(type) || isOtherVector(type);
}

// A row from an unknown writer keeps its text as read, so rewriting it loses nothing.
json SaveValueCodec::decode(const std::string& csv, const std::string& type) {
    if (type == "A" || type == "AA") return csvToArray(csv, type);
    if (isVectorType(type)) return csvToVector(csv, type);
    if (type == "P") return plainCell(csv);
    return csv;
}

json SaveValueCodec::csvToArray(const std::string& csv, const std::string& type) {
    json out = json::array();
    for (const auto& line : pieces(csv, '\n', true)) {
        if (type == "A") {
            out.push_back(plainCell(line));
            continue;
        }
        json row = json::array();
        for (const auto& cell : pieces(line, '\t', false))
            row.push_back(plainCell(cell));
        out.push_back(std::move(row));
    }
    return out;
}

json SaveValueCodec::csvToVector(const std::string& csv, const std::string& type) {
    const bool nested = type.rfind("VV", 0) == 0;
    // What is left after the one or two V's names the element: "VUI" and "VVUI" both give "UI".
    const std::string elementType = type.substr(nested ? 2 : 1);
    json out = json::array();
    for (const auto& line : pieces(csv, '\n', true)) {
        if (!nested) {
            out.push_back(vectorCell(line, elementType));
            continue;
        }
        json row = json::array();
        for (const auto& cell : pieces(line, '\t', false))
            row.push_back(vectorCell(cell, elementType));
        out.push_back(std::move(row));
    }
    return out;
}

bool SaveValueCodec::differs(const json& live, const json& last) {
    // A list against a plain value always counts as a change, before any loose comparison could
    // call them equal.
    if (live.is_array() != last.is_array()) return true;
    if (live.is_array()) return live != last;
    return !looselyEqual(live, last);
}

double SaveValueCodec::toNumber(const json& value) {
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_number()) return value.get<double>();
    if (value.is_null()) return 0;
    if (!value.is_string()) return NAN;
    const std::string& text = value.get_ref<const std::string&>();
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return 0;
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    // from_chars takes a minus sign but no plus sign, so a leading plus is stepped over.
    const char* begin = text.data() + first + (text[first] == '+' ? 1 : 0);
    const char* end = text.data() + last + 1;
    double number = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, number);
    // The whole trimmed text must be used up: " 12 " is 12, but "12abc" is NaN. So is a number
    // outside the range of a double.
    return ec == std::errc() && ptr == end ? number : NAN;
}

std::string SaveValueCodec::numberText(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // The bound keeps the cast inside long long. 5.0 becomes "5"; from 1e18 on, whole numbers take
    // the shortest form below, such as "1e+18".
    if (number == std::trunc(number) && std::fabs(number) < 1e18)
        return std::to_string(static_cast<long long>(number));
    // The shortest text of a double has at most 24 characters, so the buffer cannot run short.
    char buffer[32];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, ptr);
}
