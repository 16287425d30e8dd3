#pragma once
// What a game class declares that it looks up by name: the symbol it is drawn from, the named children
// it binds (with the kind each must be), the frames and labels it goes to, and the library names it asks
// for at run time (pictures, sounds, further symbols). The class registry keeps one contract per class;
// `library_lint` proves every entry against the drawn library and the sound list before the game runs,
// so a misspelt `_closeBtn` is a build failure and not a null in play. A contract is plain data.
#include <string>
#include <vector>

namespace rt {

// The kinds of a symbol's children, as written in the symbol files ("shape", "picture", "text",
// "symbol", "hit"). Any means the class only needs the name to exist.
enum class ChildKind { Shape, Picture, Text, Symbol, Hit, Any };

const char* childKindName(ChildKind kind); // "shape" ... "hit", "any"

// The candidate nearest to a misspelt name (by edit distance, at most a third of its length), or ""
// when none is close: the "misspelt?" hint of lint and loader messages.
std::string closestName(const std::string& name, const std::vector<std::string>& candidates);

struct Contract {
    struct Child {
        std::string path; // child name, or names joined by '/' through symbol children: "_dialogMC/_okBtn"
        ChildKind kind = ChildKind::Any;
        int frames = 0;                  // highest frame the class sends this symbol child to; 0 = none
        std::vector<std::string> labels; // labels of this symbol child the class goes to or compares with
    };

    std::string symbol;                // symbol it is drawn from; "" = the class name itself
    std::vector<Child> children;       // named children it binds
    int frames = 0;                    // highest frame number it goes to; 0 = none
    std::vector<std::string> labels;   // frame labels it goes to or compares with
    std::vector<std::string> pictures; // picture names it asks the library for ("HAKO_DUMMY_BMP")
    std::vector<std::string> sounds;   // sound names it plays ("SE_TAP")
    std::vector<std::string> symbols;  // symbols it instantiates by name
    std::vector<std::string> steps;    // dialogue steps of its own block it asks for by name ("talk_1_3")
    std::string source; // the file that defines it, where the lint reports its names; "" = none
};

} // namespace rt
