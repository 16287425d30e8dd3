#pragma once
// The parsed, checked content of one symbol file (format in Library.h) and of one picture entry, as
// plain data. The library keeps them merged with their templates and with `for` repetitions
// expanded, so every child listed here is one real child with its final name. Read by the library
// to make clips and by library_lint to check class contracts.
#include "runtime/Contract.h"
#include "runtime/Geometry.h"
#include "runtime/Primitive.h"
#include "runtime/TextFormat.h"
#include "runtime/Timeline.h"

#include <string>
#include <vector>

namespace rt {

// A drawing: primitives, and either words drawn on them for the player or a name saying what the
// drawing shows, for debugging.
struct LookDef {
    int firstFrame = 1;                     // frames it covers, inclusive
    int lastFrame = 1;                      //
    std::vector<Primitive> shapes;          // bottom first
    std::string label;                      // debugging name; "" = none
    double labelSize = 20;                  // points
    std::string text;                       // words for the player; "" = none
    double textSize = 24;                   // points
    Color textColor = Color::rgb(0x4a3828); //

    friend bool operator==(const LookDef&, const LookDef&) = default;
};

struct ChildDef {
    std::string name;                  // unique in the symbol
    std::string source;                // "pop/BasePop.json: children[3]", for messages
    ChildKind kind = ChildKind::Shape; // never Any
    double x = 0, y = 0;               // placement in the symbol's space
    double scaleX = 1, scaleY = 1;     //
    double rotation = 0;               // degrees clockwise
    double alpha = 1;                  //
    bool visible = true;               //
    LookDef look;                      // shape: its drawing; hit: one transparent rect
    std::string picture;               // picture: its name
    std::string symbol;                // symbol: its name
    double width = 0, height = 0;      // text: field box
    TextFormat format;                 // text: default format
    bool multiline = false;            // text
    bool wordWrap = false;             // text
    std::string text;                  // text: initial plain text

    friend bool operator==(const ChildDef&, const ChildDef&) = default;
};

struct SymbolDef {
    std::string name;               // file name without .json
    std::string file;               // path relative to the library folder, for messages
    std::string extends;            // template name as written; "" = none
    Timeline timeline;              // frames, labels, stops, cues, look per frame, tracks
    std::vector<LookDef> looks;     // indexed by timeline.looks
    std::vector<ChildDef> children; // bottom first

    const ChildDef* child(const std::string& name) const; // null if none

    friend bool operator==(const SymbolDef&, const SymbolDef&) = default;
};

struct PictureDef {
    std::string name;          // "HAKO_DUMMY_BMP"
    int width = 0, height = 0; // placeholder size, pixels
    Color color;               // placeholder fill
    std::string label;         // what it shows, for debugging; never drawn
    std::string png;           // file in the pictures folder; "" = drawn or placeholder
    std::string symbol;        // drawn from this symbol's first frame; "" = placeholder

    friend bool operator==(const PictureDef&, const PictureDef&) = default;
};

} // namespace rt
