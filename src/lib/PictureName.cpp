/*
 * Builds a picture name from three pieces after checking that the middle one holds plain name
 * characters.
 */
#include "lib/PictureName.h"

#include <iostream>

bool PictureName::isKey(std::string_view key) {
    if (key.empty()) return false;
    for (const char c : key) {
        // Explicit ranges, unlike isalnum, do not depend on the locale or on char being signed.
        const bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

std::string PictureName::of(std::string_view prefix, std::string_view key, std::string_view suffix) {
    if (!isKey(key)) {
        std::cerr << "picture: key \"" << key << "\" after " << prefix
                  << " is not made of A-Z, a-z, 0-9 and _; the stand-by picture is shown\n";
        return "";
    }
    return std::string(prefix).append(key).append(suffix);
}
