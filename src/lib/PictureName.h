#pragma once
// Library picture names built from a data-table key (a stage or extra-story tag): prefix + key +
// suffix, such as "PHOTO_KAIHO_" + "TOMATO" + "_BMP". The key comes from a data file, so it is
// accepted only when it is made of the letters, digits and underscores that library names use;
// anything else gives no name at all, which the picture lookups answer with their stand-by picture.
// The name is only ever looked up in the picture list, never turned into a path. No state.
#include <string>
#include <string_view>

class PictureName {
public:
    PictureName() = delete;

    static bool isKey(std::string_view key); // not empty, [A-Za-z0-9_] only
    // The name, or "" when `key` is no key (`warn` hears why, naming the key).
    static std::string of(std::string_view prefix, std::string_view key, std::string_view suffix);
};
