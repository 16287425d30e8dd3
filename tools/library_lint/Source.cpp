/*
 * Reads a source file into lines once, then answers searches for a quoted name with a short path
 * and a 1-based line number.
 */
#include "Source.h"

#include <filesystem>
#include <fstream>

Source::Source(const char* file) : shown(shownName(file)) {
    std::ifstream in(file ? file : "");
    // If neither path opens, lines stays empty and at() returns the name alone.
    if (!in) in.open(std::filesystem::path(HINATA_ASSETS).parent_path() / shown);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
}

std::string Source::at(const std::string& literal) const {
    const std::string quoted = "\"" + literal + "\"";
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(quoted) != std::string::npos) return shown + ":" + std::to_string(i + 1);
    return shown;
}

// From the checkout's root: the last "/src/" or "/tests/" of the path.
std::string Source::shownName(const char* file) {
    const std::string path = file ? file : "?";
    // The later match wins: "/a/src/b/tests/T.cpp" becomes "tests/T.cpp".
    std::size_t from = std::string::npos;
    for (const char* folder : {"/src/", "/tests/"})
        if (const auto at = path.rfind(folder);
            at != std::string::npos && (from == std::string::npos || at > from))
            from = at;
    return from == std::string::npos ? path : path.substr(from + 1);
}
