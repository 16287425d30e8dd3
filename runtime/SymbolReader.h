#pragma once
// Reads one symbol file or the picture list (formats in Library.h) into plain data, checking every
// key, type and kind, and expanding `for` repetitions. What a file can only be checked against once
// its template is merged (frame ranges, track children) is left to the library. Faults are appended
// to a list as "file: json.path: message"; reading goes on after a fault, so one pass reports all.
// Used only by Library while loading.
#include "runtime/SymbolDef.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rt {

// One symbol file as written: the fields it gives, before its template is merged.
struct RawSymbol {
    std::string name;          // file name without .json
    std::string file;          // path relative to the library folder
    std::string extends;       // "" = none
    std::optional<int> frames; // given or not
    std::optional<std::map<std::string, int>> labels;
    std::optional<std::set<int>> stops;
    std::optional<std::map<int, std::string>> cues;
    std::optional<std::vector<LookDef>> looks;
    std::optional<std::vector<Timeline::Track>> tracks;
    std::vector<ChildDef> children; // expanded, in file order
};

class SymbolReader {
public:
    static RawSymbol readSymbol(const std::string& file, const std::string& text,
                                std::vector<std::string>& errors);
    static std::vector<PictureDef> readPictures(const std::string& file, const std::string& text,
                                                std::vector<std::string>& errors);
};

} // namespace rt
