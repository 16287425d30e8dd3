#pragma once
// The drawn library: every symbol of assets/library and every picture of assets/pictures, loaded and
// validated once at start-up, then used to make clips by name. The application object owns one
// Library for the whole run (lint and tests make their own); it is read-only after loading, except
// that pictures are made on first use and then shared by every caller.
//
// Loading reads every file, checks all of it and throws LibraryError listing every fault, each
// naming the file and the JSON path, with the likely cause:
//     pop/BasePop.json: children[3].kind: unknown kind 'shap' (expected shape, picture, text, symbol, hit)
//
// ---------------------------------------------------------------------------------------------------
// Symbol files
// ---------------------------------------------------------------------------------------------------
// One JSON file per symbol under the library folder; the file name without ".json" is the symbol's
// name, and names are unique across all folders (folders only mirror the code: pop/BasePop.json,
// stage/STAGE_TOMATO.json). Every key below is optional unless marked; any other key is an error, so
// a misspelt key never passes silently. Frames are 1-based. Colours are "#RRGGBB" or "#RRGGBBAA".
//
//   {
//     "extends":  "PopTemplate",             template symbol (see Templates)
//     "frames":   17,                        total frames, 1 or more (default 1)
//     "labels":   {"POP_OPEN": 2},           label -> frame
//     "stops":    [1, 10],                   frames whose entry stops the timeline
//     "cues":     {"17": "frameEnd"},        frame -> cue, given to the clip's cue handler
//     "look":     [ <look>, ... ],           the clip's own drawing per frame range (or one <look>)
//     "children": [ <child>, ... ],          named instances, bottom first, present on every frame
//     "tracks":   [ <track>, ... ]           keyframed child properties
//   }
//
// <look>: a drawing, and what it says: words for the player centred on its shapes ("text",
// "textSize" 24, "textColor" "#4a3828") or a name for debugging ("label", "labelSize" 20), drawn only
// when the renderer shows names (the window's debug key). Not both.
//     {"frames": [2, 10], "shapes": [<shape>...], "text": "とじる", "textSize": 24}
//   "frames" is [first, last] or one frame number; without it the look covers every frame. Looks
//   must not overlap; a frame with no look draws nothing of its own. "shapes" is required.
//
// <shape>: exactly one geometry key, then paint (at least one of fill and stroke; a line needs stroke).
//     {"rect": [x, y, w, h]}   {"roundRect": [x, y, w, h], "radius": 8}   {"ellipse": [x, y, w, h]}
//     {"polygon": [[x, y], [x, y], [x, y], ...]}   {"line": [[x, y], [x, y], ...]}
//     "fill": colour, "stroke": colour, "strokeWidth": 1
//   A fill of alpha 0 ("#00000000") still covers its area for touches.
//
// <child>: "name" and "kind" are required; the name is unique in the symbol. Placement (all kinds):
//   "x", "y" (0), "scaleX", "scaleY" (1), "rotation" (0, degrees clockwise), "alpha" (1), "visible"
//   (true), set as timeline values, so code that sets them later keeps them. Per kind:
//     "shape":   "shapes" (required), and as a look: "text", "textSize",
//                "textColor" or "label", "labelSize"                  -> rt::Shape (takes no touch)
//     "picture": "picture" (required: a picture name)                 -> rt::Picture
//     "text":    "width", "height" (required), "size" (24), "color" ("#000000"),
//                "align" ("left", "center", "right"), "multiline", "wordWrap" (false), "text" ("")
//                                                                     -> rt::TextField
//     "symbol":  "symbol" (required: a symbol name)                   -> that symbol's clip, made by its
//                                                                        registered class if it has one
//     "hit":     "rect" (required: [x, y, w, h])                      -> rt::Clip drawing a transparent
//                                                                        box: a touch target
//   Repetition: "for": [first, last] repeats the child for n = first..last; "{n}" in "name",
//   "symbol", "picture" and "text" becomes n, and "step": [dx, dy] moves copy n by (n - first) steps.
//     {"for": [1, 5], "name": "_item{n}", "kind": "symbol", "symbol": "ItemWaku", "x": 40, "step": [110, 0]}
//
// <track>: one property of one child, linear between keys, held before the first and after the last.
//     {"child": "_dialogMC", "property": "alpha", "keys": [[2, 0], [10, 1]]}
//   "property" is x, y, scaleX, scaleY, rotation, alpha or visible (visible steps, 0 = hidden). Keys
//   are [frame, value] with frames rising strictly, inside 1..frames. Once code sets a property of a
//   child, the tracks leave that property alone.
//
// Templates. "extends" names another symbol. The result is the template with each of "frames",
// "labels", "stops", "cues", "look" and "tracks" replaced as a whole where the extending file gives
// it; "children" merge by name: a child named as one of the template's replaces it in its place, the
// others are added on top. Templates may extend templates; a cycle is an error. Everything is checked
// on the merged symbol (a track must name a child, a label must lie inside the frames).
//
// ---------------------------------------------------------------------------------------------------
// Pictures (assets/pictures/pictures.json)
// ---------------------------------------------------------------------------------------------------
//   {"pictures": {
//      "HAKO_DUMMY_BMP": {"size": [200, 150], "color": "#c8b496", "label": "photo box"},
//      "ITEM_TOMATO_1_BMP": {"size": [100, 84], "symbol": "STAGE_TOMATO_ITEM1"},
//      "TITLE_BMP":      {"png": "title.png"} }}
// A picture is a generated placeholder (size and colour; its label says what it stands for, for
// debugging, and is never drawn), a drawing of a symbol's first frame with the symbol's origin at the
// picture's centre (so an item is drawn once, for the stage and for its picture), or a PNG file in the
// pictures folder, given as a plain file name (no folders, so a name can never reach outside).
//
// ---------------------------------------------------------------------------------------------------
// The pack (see LibraryPack)
// ---------------------------------------------------------------------------------------------------
// The build packs the library folder and the picture list into one file after checking them as load
// does. A library loaded from the pack reads only its index at start and decodes each symbol when it
// is first asked for; what it gives is the same as from the JSON. A pack that is broken or older than
// one of its files is an error naming the pack and the file, never an old drawing.
//
// ---------------------------------------------------------------------------------------------------
#include "runtime/Bitmap.h"
#include "runtime/SymbolDef.h"

#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Clip;
class LibraryPack;
class Node;
class Registry;
struct Timeline;

// Every fault found while loading; what() lists them one per line.
class LibraryError : public std::runtime_error {
public:
    explicit LibraryError(std::vector<std::string> errors);
    const std::vector<std::string>& errors() const { return m_errors; }

private:
    std::vector<std::string> m_errors; // "file: json.path: message"
};

struct LibraryDef {
    std::string libraryDir = HINATA_ASSETS "/library"; // symbol files, searched recursively
    std::string picturesFile =
        HINATA_ASSETS "/pictures/pictures.json"; // picture list; its folder holds the PNGs
    const Registry* registry = nullptr;          // classes for symbol children; null = plain clips only
    std::string packFile;                        // read instead of the JSON when it was made from
                                                 // libraryDir; "" = read the JSON
};

class Library {
public:
    // Reads and checks every file; throws LibraryError. The def is not kept; the registry must outlive
    // the library.
    static Library load(const LibraryDef& def);
    // Reads and checks the JSON of def.libraryDir and def.picturesFile as load does and writes them
    // packed to `packFile` (def.packFile is not used). Symbols that children name and no file draws are
    // taken as classes; loading the pack checks them against its registry. Throws LibraryError, or
    // std::runtime_error when the pack cannot be written.
    static void writePack(const LibraryDef& def, const std::string& packFile);
    // The same from texts in memory (tests): symbol files by path relative to the library folder
    // ("pop/BasePop.json"), the picture list's text ("" = no pictures) and the folder of its PNGs.
    static Library fromTexts(const std::map<std::string, std::string>& symbolFiles,
                             const std::string& picturesText, const std::string& picturesDir,
                             const Registry* registry = nullptr);

    // Symbols ------------------------------------------------------------------------------------
    bool hasSymbol(std::string_view name) const;
    const SymbolDef* symbol(std::string_view name) const; // merged and expanded; null if none
    std::vector<std::string> symbolNames() const;         // sorted
    std::shared_ptr<const Timeline>
    timeline(std::string_view name) const; // shared by all its clips; null if none

    // A new instance: made by the registered class of that name if there is one, else a plain clip
    // of the symbol; null when there is neither.
    std::shared_ptr<Node> create(std::string_view name, const std::any& context = {}) const;
    // Draws the symbol into a clip that a class has made: adds its children (bottom first, made as in
    // create), sets its looks and its timeline (which enters frame 1). Throws std::invalid_argument
    // for an unknown symbol, naming it.
    void build(Clip& clip, std::string_view symbolName, const std::any& context = {}) const;

    // Pictures -----------------------------------------------------------------------------------
    bool hasPicture(std::string_view name) const;
    // The picture's pixels, made on first use and then the same instance for every caller; null if
    // the library has no picture of that name, its PNG cannot be read or its symbol is missing (a
    // picture list may be shared by smaller libraries).
    std::shared_ptr<const Bitmap> picture(std::string_view name) const;
    std::vector<std::string> pictureNames() const;             // sorted
    const PictureDef* pictureDef(std::string_view name) const; // null if none

    const Registry* registry() const { return m_registry; }

private:
    struct SymbolEntry {
        mutable std::unique_ptr<const SymbolDef> def;     // decoded from the pack on first use
        mutable std::shared_ptr<const Timeline> timeline; // made with def
        std::size_t packIndex = 0;                        // in the pack's index, when there is a pack
    };
    // Symbols named by children that no file draws: (name, the child that names it).
    using ClassUses = std::vector<std::pair<std::string, std::string>>;

    struct PictureEntry {
        PictureDef def;                               // how to make it
        mutable std::shared_ptr<const Bitmap> bitmap; // made on first use
        mutable bool tried = false;                   // made or failed once
    };

    static Library read(const std::map<std::string, std::string>& symbolFiles,
                        const std::string& picturesText, const std::string& picturesDir,
                        const Registry* registry, ClassUses* classes);
    static std::map<std::string, std::string> readFiles(const LibraryDef& def, std::string& picturesText);
    static Library fromPack(std::shared_ptr<const LibraryPack> pack, const LibraryDef& def);
    const SymbolEntry* entry(std::string_view name) const; // decoded; null if none
    std::shared_ptr<Node> makeChild(const ChildDef& child, const std::any& context) const;
    Bitmap makePicture(const PictureDef& def) const;

    std::map<std::string, SymbolEntry, std::less<>> m_symbols;   // by name
    std::shared_ptr<const LibraryPack> m_pack;                   // null: read from JSON
    std::map<std::string, PictureEntry, std::less<>> m_pictures; // by picture name
    std::string m_picturesDir;                                   // folder of the PNGs
    const Registry* m_registry = nullptr;                        // not owned
};

} // namespace rt
