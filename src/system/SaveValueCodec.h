#pragma once
// How the save store writes its values as text rows and reads them back: the type letters ("P",
// "A", "AA" and the typed vectors "VI" ... "VVUI"), the list encodings, and the comparison that
// decides whether a value has changed. `MySqlLite` uses it; whole database files move between
// devices, so the letters and encodings must stay exactly as they are.
//
// Lists have no escaping: an element of a list must not hold a line feed, nor an element of an
// inner list a tab (a line feed comes back as two elements).
#include <nlohmann/json.hpp>
#include <string>

class SaveValueCodec {
public:
    // A value as one row: its type letters and its text.
    struct Encoded {
        std::string type;
        std::string csv;
    };

    static bool isArray(const nlohmann::json& value) { return value.is_array(); }
    static bool isVectorType(const std::string& type); // one of the ten typed-vector letters

    // Encodes a value. Lists get "A" or "AA"; a list that was loaded with a typed-vector letter keeps
    // it when it still has that shape (`vectorType`, empty for none). Anything else is "P". List
    // elements that read as undefined or NaN are first replaced in `value` itself by "" (by 0 in a
    // vector of numbers).
    static Encoded encode(nlohmann::json& value, const std::string& vectorType = "");
    static Encoded arrayTOcsv(nlohmann::json& arr, const std::string& vectorType = "");
    static std::string arrayTOcsv2(nlohmann::json& inner, bool numberVector); // one inner list

    // Decodes a row's text by its type letters; an unknown letter gives the text itself, unchanged.
    static nlohmann::json decode(const std::string& csv, const std::string& type);
    static nlohmann::json csvToArray(const std::string& csv, const std::string& type);  // "A", "AA"
    static nlohmann::json csvToVector(const std::string& csv, const std::string& type); // "V..."

    // True when `live` must be written over `last`: lists compare deeply (value and kind of every
    // element), plain values loosely (1 equals "1", true equals 1, false equals 0).
    static bool differs(const nlohmann::json& live, const nlohmann::json& last);

    // The number a value reads as: texts are parsed after trimming white space ("" is 0, a text that
    // is no number NaN), booleans are 1 or 0.
    static double toNumber(const nlohmann::json& value);
    // A number's decimal text: whole numbers without a point, others as the shortest exact text.
    static std::string numberText(double number);
};
