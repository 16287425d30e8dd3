/*
 * Turns child specs into the indented JSON text of a symbol file. Scaffold::write sets the head of
 * the document, then hands each spec and its index to child, which parses it and fills in the
 * fields for its kind. A malformed spec throws, so no partial text is returned. Keys appear in the
 * order they are assigned, because ordered_json keeps insertion order.
 */
#include "Scaffold.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

constexpr double kRowHeight = 80; // points between placeholder children, top to bottom

nlohmann::ordered_json placeholder() {
    return {{"rect", {0, 0, 300, 60}}, {"fill", "#dddddd"}, {"stroke", "#888888"}};
}

nlohmann::ordered_json child(const std::string& spec, int row) {
    // Splits at the first colon; without one the kind is shape, but a trailing colon leaves an
    // empty kind, which is rejected.
    const auto colon = spec.find(':');
    const std::string name = spec.substr(0, colon);
    const std::string kind = colon == std::string::npos ? "shape" : spec.substr(colon + 1);
    if (name.empty()) throw std::invalid_argument("libscaffold: '" + spec + "' has no child name");
    nlohmann::ordered_json c = {{"name", name}};
    const auto reference = [&](const char* key) {
        const std::string prefix = std::string(key) + "=";
        // Catches picturesX and a bare picture= alike, since the branches below test only the
        // leading word.
        if (kind.rfind(prefix, 0) != 0 || kind.size() == prefix.size())
            throw std::invalid_argument("libscaffold: '" + spec + "' needs " + key + "=NAME");
        c["kind"] = key;
        c[key] = kind.substr(prefix.size());
    };
    if (kind == "shape") {
        c["kind"] = "shape";
        c["label"] = name;
        c["shapes"] = {placeholder()};
    } else if (kind == "text") {
        c["kind"] = "text";
        c["width"] = 300;
        c["height"] = 40;
    } else if (kind == "hit") {
        c["kind"] = "hit";
        c["rect"] = {0, 0, 100, 60};
    } else if (kind.rfind("picture", 0) == 0) {
        reference("picture");
    } else if (kind.rfind("symbol", 0) == 0) {
        reference("symbol");
    } else {
        throw std::invalid_argument("libscaffold: '" + spec +
                                    "': unknown kind (expected shape, text, hit, picture=NAME, symbol=NAME)");
    }
    c["x"] = 20;
    // Row 0 lands at y 20, row 2 at 180.
    c["y"] = 20 + row * kRowHeight;
    return c;
}

} // namespace

std::string Scaffold::write(const std::vector<std::string>& childSpecs, const Options& options) {
    nlohmann::ordered_json doc;
    // With a template, frames is ignored.
    if (!options.extends.empty())
        doc["extends"] = options.extends;
    else if (options.frames > 1)
        doc["frames"] = options.frames;
    // Created first so that an empty list still writes an array.
    doc["children"] = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < childSpecs.size(); ++i)
        doc["children"].push_back(child(childSpecs[i], static_cast<int>(i)));
    return doc.dump(2) + "\n";
}
