#pragma once
// A class or stage definition's source file, to report a name at the line it is written on.
#include <string>
#include <vector>

class Source {
public:
    // The compiler may give `file` relative to the build folder; it is then read from the checkout.
    explicit Source(const char* file);
    // "src/stage/STAGE_X.cpp:12" for the first line holding the literal; the file alone if none does.
    std::string at(const std::string& literal) const;

private:
    static std::string shownName(const char* file);
    std::string shown;
    std::vector<std::string> lines;
};
