/*
 * Turns symbol files and the picture list into a checked library, then builds nodes and bitmaps
 * from it on request. load takes a pack made by writePack when it belongs to the same folder;
 * otherwise read parses the texts and Linker merges symbols with their templates and checks them.
 * Faults gather in a list and are thrown together as a LibraryError. create, build and makeChild
 * call one another to make a symbol's tree. Packed symbols are decoded and bitmaps made at first
 * use and then kept, so const calls write to the entries without a lock.
 */
#include "runtime/Library.h"

#include "runtime/Clip.h"
#include "runtime/FileText.h"
#include "runtime/LibraryPack.h"
#include "runtime/Picture.h"
#include "runtime/PlaceholderPicture.h"
#include "runtime/Png.h"
#include "runtime/Registry.h"
#include "runtime/Renderer.h"
#include "runtime/Shape.h"
#include "runtime/SymbolReader.h"
#include "runtime/TextField.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace rt {

namespace {

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines)
        out += line + "\n";
    return out;
}

std::string range(int first, int last) {
    return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

std::vector<std::string> keysOf(const auto& map) {
    std::vector<std::string> out;
    for (const auto& [key, value] : map)
        out.push_back(key);
    return out;
}

std::string hint(const std::string& name, const std::vector<std::string>& candidates) {
    const std::string guess = closestName(name, candidates);
    return guess.empty() ? "" : "; misspelt '" + guess + "'?";
}

std::string noSymbol(const std::string& source, const std::string& name,
                     const std::vector<std::string>& known) {
    return source + ".symbol: no symbol '" + name + "'" + hint(name, known);
}

// A symbol merged with its templates, with the file each timeline field came from (for messages).
struct Merged {
    SymbolDef def;
    std::map<std::string, std::string> fieldFile; // "frames", "labels", ... -> file that gave it
};

// Merges templates into symbols and checks what needs the merged result; collects every fault.
class Linker {
public:
    // With `classes`, a symbol child that names no symbol file is recorded there instead of checked
    // against the registry.
    Linker(const std::map<std::string, RawSymbol>& raw, const std::set<std::string>& pictures,
           const Registry* registry, std::vector<std::string>& errors,
           std::vector<std::pair<std::string, std::string>>* classes)
        : m_raw(raw), m_pictures(pictures), m_errors(errors), m_registry(registry), m_classes(classes) {}

    // The passes need this order. check replaces a look's first frame 0 with the symbol's full
    // range, so it waits until all merging is done: a template of 10 frames hands the 0 on, and a
    // symbol of 20 frames that extends it gets 1-20, not 1-10. visit follows children through the
    // complete m_done. The result is moved out, so a Linker links once.
    std::map<std::string, Merged> link() {
        for (const auto& [name, raw] : m_raw)
            resolve(name);
        for (auto& [name, merged] : m_done)
            check(merged);
        for (const auto& [name, merged] : m_done) {
            std::vector<std::string> path;
            visit(name, path);
        }
        return std::move(m_done);
    }

private:
    void fail(const std::string& file, const std::string& path, const std::string& message) {
        m_errors.push_back(file + ": " + path + ": " + message);
    }

    const Merged* resolve(const std::string& name);
    void merge(Merged& out, const RawSymbol& raw);
    void check(Merged& m);
    void checkFrame(const Merged& m, const std::string& field, const std::string& path, int frame);
    void checkLooks(const Merged& m);
    void checkTracks(const Merged& m);
    void checkChildren(const Merged& m);
    void visit(const std::string& name, std::vector<std::string>& path);

    const std::map<std::string, RawSymbol>& m_raw; // as read, by name
    const std::set<std::string>& m_pictures;       // picture names
    std::vector<std::string>& m_errors;            // every fault
    std::map<std::string, Merged> m_done;          // merged so far
    std::set<std::string> m_busy;                  // being merged: a template cycle if met again
    std::map<std::string, int> m_nesting;          // walk state per symbol, see visit
    const Registry* m_registry;                    // classes that may stand for symbols; may be null
    std::vector<std::pair<std::string, std::string>>* m_classes; // symbols taken as classes; may be null
};

// Merges the template first, by recursion, then lays the symbol's own fields over a copy of it.
// The name must be in m_raw. Null comes back only for a name still being merged: with a extending
// b and b extending a, the second call for a records the fault, b is merged without a template,
// and a on top of b.
const Merged* Linker::resolve(const std::string& name) {
    if (auto it = m_done.find(name); it != m_done.end()) return &it->second;
    const RawSymbol& raw = m_raw.at(name);
    if (m_busy.count(name)) {
        fail(raw.file, "extends", "template cycle through '" + name + "'");
        return nullptr;
    }
    m_busy.insert(name);
    Merged out;
    if (!raw.extends.empty()) {
        if (!m_raw.count(raw.extends))
            fail(raw.file, "extends", "no symbol '" + raw.extends + "'" + hint(raw.extends, keysOf(m_raw)));
        else if (const Merged* base = resolve(raw.extends))
            out = *base;
    }
    // The copy brought the template's own name, file and template along; these three must be the
    // symbol's.
    out.def.name = raw.name;
    out.def.file = raw.file;
    out.def.extends = raw.extends;
    merge(out, raw);
    m_busy.erase(name);
    return &m_done.emplace(name, std::move(out)).first->second;
}

// A field the file gives replaces the template's whole value, so a symbol with its own stops keeps
// none of the inherited ones. Children are matched by name instead: a template with a, b and a
// symbol with b, c give a, the symbol's b in the old place, then c.
void Linker::merge(Merged& out, const RawSymbol& raw) {
    Timeline& t = out.def.timeline;
    const auto take = [&](const char* field, const auto& given, auto& target) {
        if (!given) return;
        target = *given;
        // Replaces the entry copied from the template, so a fault is reported in the file that
        // holds the value.
        out.fieldFile[field] = raw.file;
    };
    take("frames", raw.frames, t.frames);
    take("labels", raw.labels, t.labels);
    take("stops", raw.stops, t.stops);
    take("cues", raw.cues, t.cues);
    take("look", raw.looks, out.def.looks);
    take("tracks", raw.tracks, t.tracks);
    for (const ChildDef& child : raw.children) {
        auto same = std::find_if(out.def.children.begin(), out.def.children.end(),
                                 [&](const ChildDef& c) { return c.name == child.name; });
        if (same != out.def.children.end())
            *same = child;
        else
            out.def.children.push_back(child);
    }
}

// An inherited frame can fit its template and not this symbol: a label at frame 12 of a 20-frame
// template fails in a symbol that sets frames to 10. The message then names the template's file
// and adds the symbol, which that file alone would not reveal.
void Linker::checkFrame(const Merged& m, const std::string& field, const std::string& path, int frame) {
    if (frame <= m.def.timeline.frames) return;
    const std::string file = m.fieldFile.count(field) ? m.fieldFile.at(field) : m.def.file;
    const std::string of = file == m.def.file ? "" : " of '" + m.def.name + "'";
    fail(file, path,
         "frame " + std::to_string(frame) + " is past the last frame" + of + " (" +
             std::to_string(m.def.timeline.frames) + ")");
}

void Linker::check(Merged& m) {
    const Timeline& t = m.def.timeline;
    for (const auto& [label, frame] : t.labels)
        checkFrame(m, "labels", "labels." + label, frame);
    for (int frame : t.stops)
        checkFrame(m, "stops", "stops", frame);
    for (const auto& [frame, cue] : t.cues)
        checkFrame(m, "cues", "cues." + std::to_string(frame), frame);
    // Done before checkLooks, which compares real ranges; a look for every frame therefore
    // overlaps any second look.
    for (LookDef& look : m.def.looks)
        if (look.firstFrame == 0) look.firstFrame = 1, look.lastFrame = t.frames; // "every frame"
    checkLooks(m);
    checkTracks(m);
    checkChildren(m);
}

// The lookup of "look" in fieldFile finds an entry whenever there are looks, because merge sets
// the two together.
void Linker::checkLooks(const Merged& m) {
    const auto& looks = m.def.looks;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const std::string path = "look[" + std::to_string(i) + "].frames";
        checkFrame(m, "look", path, looks[i].lastFrame);
        // Ranges include both ends, so 1-5 and 5-9 overlap at frame 5 while 1-5 and 6-9 do not.
        // Comparing with earlier looks only reports a pair once.
        for (std::size_t j = 0; j < i; ++j)
            if (looks[i].firstFrame <= looks[j].lastFrame && looks[j].firstFrame <= looks[i].lastFrame)
                fail(m.fieldFile.at("look"), path,
                     "frames " + range(looks[i].firstFrame, looks[i].lastFrame) + " overlap look[" +
                         std::to_string(j) + "] (" + range(looks[j].firstFrame, looks[j].lastFrame) + ")");
    }
}

// A track may move an inherited child, so names are looked up among the merged children. Only the
// last key is held against the frame count, which needs at least one key in each track and the
// highest frame at the end.
void Linker::checkTracks(const Merged& m) {
    std::vector<std::string> names;
    for (const auto& c : m.def.children)
        names.push_back(c.name);
    const auto& tracks = m.def.timeline.tracks;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const std::string path = "tracks[" + std::to_string(i) + "]";
        if (!m.def.child(tracks[i].child))
            fail(m.fieldFile.at("tracks"), path + ".child",
                 "no child '" + tracks[i].child + "' in '" + m.def.name + "'" + hint(tracks[i].child, names));
        checkFrame(m, "tracks", path + ".keys", tracks[i].keys.back().frame);
    }
}

void Linker::checkChildren(const Merged& m) {
    for (const ChildDef& c : m.def.children) {
        // While a pack is being written, a name without a symbol file is taken for a class and
        // kept with the place that uses it, for fromPack to check later. Otherwise the registry
        // has to know it now.
        if (c.kind == ChildKind::Symbol && !c.symbol.empty() && !m_raw.count(c.symbol) && m_classes)
            m_classes->emplace_back(c.symbol, c.source);
        else if (c.kind == ChildKind::Symbol && !c.symbol.empty() && !m_raw.count(c.symbol) &&
                 !(m_registry && m_registry->has(c.symbol)))
            m_errors.push_back(noSymbol(c.source, c.symbol, keysOf(m_raw)));
        if (c.kind == ChildKind::Picture && !c.picture.empty() && !m_pictures.count(c.picture))
            m_errors.push_back(c.source + ".picture: no picture '" + c.picture + "' in the picture list" +
                               hint(c.picture, {m_pictures.begin(), m_pictures.end()}));
    }
}

// A symbol that contains itself, directly or through other symbols, could never be made.
void Linker::visit(const std::string& name, std::vector<std::string>& path) {
    int& state = m_nesting[name]; // 0 unseen, 1 on the path, 2 done (map references stay valid)
    if (state == 2) return;
    if (state == 1) {
        std::string cycle;
        // The chain starts where the name was first met: coming from x through a and b back to a,
        // it reads "a -> b -> a" and leaves out x, which only leads into the cycle.
        for (auto it = std::find(path.begin(), path.end(), name); it != path.end(); ++it)
            cycle += *it + " -> ";
        fail(m_done.at(name).def.file, "children", "'" + name + "' contains itself (" + cycle + name + ")");
        return;
    }
    state = 1;
    path.push_back(name);
    // A name that is not in m_done has no definition here whose children could be followed.
    for (const ChildDef& c : m_done.at(name).def.children)
        if (c.kind == ChildKind::Symbol && m_done.count(c.symbol)) visit(c.symbol, path);
    path.pop_back();
    state = 2;
}

// Spreads the looks over a table with one slot per frame, holding the look's index or -1 for none.
// Five frames with looks 1-2 and 4-5 give 0, 0, -1, 1, 1. Without looks the table stays empty.
std::shared_ptr<const Timeline> makeTimeline(const SymbolDef& def) {
    auto t = std::make_shared<Timeline>(def.timeline);
    t->looks.clear();
    if (!def.looks.empty()) {
        t->looks.assign(static_cast<std::size_t>(t->frames), -1);
        // read makes timelines before it throws the gathered faults, so a look past the last frame
        // can still arrive here; the limit on t->frames keeps the writes inside the table.
        for (std::size_t i = 0; i < def.looks.size(); ++i)
            for (int f = def.looks[i].firstFrame; f <= def.looks[i].lastFrame && f <= t->frames; ++f)
                t->looks[static_cast<std::size_t>(f - 1)] = static_cast<int>(i);
    }
    return t;
}

// A text takes the place of a label when both are given. The text has its own colour, the label is
// black.
std::shared_ptr<Node> makeShape(const LookDef& look) {
    auto shape = std::make_shared<Shape>(look.shapes);
    if (!look.text.empty())
        shape->setLabel({look.text, look.textSize, look.textColor, false});
    else
        shape->setLabel({look.label, look.labelSize, Color{0, 0, 0, 255}, true});
    return shape;
}

// Records a failure and gives empty text, so that readFiles can go on and name the other
// unreadable files as well.
std::string readFile(const std::filesystem::path& path, std::vector<std::string>& errors,
                     const std::string& shown) {
    auto text = readFileText(path);
    if (!text) errors.push_back(shown + ": cannot be read");
    return text.value_or("");
}

} // namespace

// The base class is initialised before the member, so joinLines reads the list before it is moved
// away.
LibraryError::LibraryError(std::vector<std::string> errors)
    : std::runtime_error("library:\n" + joinLines(errors)), m_errors(std::move(errors)) {}

// Keys are paths relative to the library folder with forward slashes, such as "menu/button.json",
// and the same names head the messages. The map sorts them, so the result does not depend on the
// order in which the system lists a folder.
std::map<std::string, std::string> Library::readFiles(const LibraryDef& def, std::string& picturesText) {
    namespace fs = std::filesystem;
    std::vector<std::string> errors;
    std::map<std::string, std::string> files;
    std::error_code ec;
    if (!fs::is_directory(def.libraryDir, ec))
        errors.push_back(def.libraryDir + ": no such library folder");
    else
        for (const auto& entry : fs::recursive_directory_iterator(def.libraryDir, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                const std::string rel = fs::relative(entry.path(), def.libraryDir).generic_string();
                files[rel] = readFile(entry.path(), errors, rel);
            }
    picturesText = readFile(def.picturesFile, errors, fs::path(def.picturesFile).filename().string());
    if (!errors.empty()) throw LibraryError(errors);
    return files;
}

Library Library::load(const LibraryDef& def) {
    namespace fs = std::filesystem;
    if (!def.packFile.empty()) {
        auto pack = LibraryPack::open(def.packFile);
        std::error_code ec;
        // A pack made from another folder is passed over and the texts are read. A pack of this
        // folder that has gone stale is not passed over: fromPack throws for it.
        if (pack->contents().libraryDir == fs::weakly_canonical(def.libraryDir, ec).generic_string())
            return fromPack(std::move(pack), def);
    }
    std::string pictures;
    const auto files = readFiles(def, pictures);
    return fromTexts(files, pictures, fs::path(def.picturesFile).parent_path().string(), def.registry);
}

void Library::writePack(const LibraryDef& def, const std::string& packFile) {
    namespace fs = std::filesystem;
    std::error_code ec;
    LibraryPack::Contents contents;
    contents.libraryDir = fs::weakly_canonical(def.libraryDir, ec).generic_string();
    // Taken before reading, so that a file changed while packing shows as stale, never as packed.
    contents.sources = LibraryPack::sourcesOf(contents.libraryDir, def.picturesFile);
    contents.folders = LibraryPack::foldersOf(contents.libraryDir);
    std::string picturesText;
    const auto files = readFiles(def, picturesText);
    ClassUses classes;
    // With a null registry and a class list, read records class names instead of rejecting them,
    // so packing does not need the program's classes.
    const Library lib = read(files, picturesText, "", nullptr, &classes);
    // Two parallel lists: entry i of classUsers tells where entry i of classNames is used.
    for (const auto& [name, user] : classes)
        contents.classNames.push_back(name), contents.classUsers.push_back(user);
    for (const auto& [name, entry] : lib.m_pictures)
        contents.pictures.push_back(entry.def);
    std::vector<const SymbolDef*> symbols;
    std::vector<std::vector<std::string>> merged; // each symbol's file and its templates'
    for (const auto& [name, entry] : lib.m_symbols) {
        symbols.push_back(entry.def.get());
        merged.emplace_back();
        // Follows the templates upwards: c extending b extending a lists the files of c, b and a.
        // The walk ends because read has already thrown on a template cycle.
        for (const SymbolDef* s = entry.def.get(); s;
             s = s->extends.empty() ? nullptr : lib.symbol(s->extends))
            merged.back().push_back(s->file);
    }
    // Written beside and renamed over, so that a program starting meanwhile reads the old pack or the
    // new one, never half of one.
    const std::string partial = packFile + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << LibraryPack::encode(contents, symbols, merged);
        // A failed write throws before the rename and leaves the old pack in place. On success the
        // end of the block closes the file before it is renamed.
        if (!out.flush()) throw std::runtime_error(partial + ": cannot be written");
    }
    fs::rename(partial, packFile);
}

// Checks that the pack is fresh and its classes are known, but decodes no symbol. Faults in the
// texts made read throw when the pack was written; which classes exist depends on the registry
// given now.
Library Library::fromPack(std::shared_ptr<const LibraryPack> pack, const LibraryDef& def) {
    if (std::string stale = pack->staleness(def.picturesFile); !stale.empty()) throw LibraryError({stale});
    const LibraryPack::Contents& c = pack->contents();
    Library lib;
    lib.m_registry = def.registry;
    lib.m_picturesDir = std::filesystem::path(def.picturesFile).parent_path().string();
    std::vector<std::string> errors;
    std::vector<std::string> names; // for the hints, listed at the first fault only
    for (std::size_t i = 0; i < c.classNames.size(); ++i) {
        // Without a registry, each recorded class is a fault.
        if (def.registry && def.registry->has(c.classNames[i])) continue;
        if (names.empty())
            for (const auto& e : c.symbols)
                names.push_back(e.name);
        errors.push_back(noSymbol(c.classUsers[i], c.classNames[i], names));
    }
    if (!errors.empty()) throw LibraryError(errors);
    for (const PictureDef& p : c.pictures)
        lib.m_pictures[p.name].def = p;
    // The null definition marks a symbol as not decoded yet, and i tells entry where the pack
    // holds it. The hint saves a search when names arrive sorted, as writePack lists them from a
    // map; in another order the result is the same.
    for (std::size_t i = 0; i < c.symbols.size(); ++i)
        lib.m_symbols.emplace_hint(lib.m_symbols.end(), c.symbols[i].name, SymbolEntry{nullptr, nullptr, i});
    lib.m_pack = std::move(pack);
    return lib;
}

Library Library::fromTexts(const std::map<std::string, std::string>& symbolFiles,
                           const std::string& picturesText, const std::string& picturesDir,
                           const Registry* registry) {
    return read(symbolFiles, picturesText, picturesDir, registry, nullptr);
}

// Goes on after a fault, so that one LibraryError can list the faults of the pictures, the symbols
// and the links between them. The library is returned only if the list is still empty at the end.
Library Library::read(const std::map<std::string, std::string>& symbolFiles, const std::string& picturesText,
                      const std::string& picturesDir, const Registry* registry, ClassUses* classes) {
    std::vector<std::string> errors;
    Library lib;
    lib.m_registry = registry;
    lib.m_picturesDir = picturesDir;
    std::set<std::string> pictureNames;
    if (!picturesText.empty())
        for (PictureDef& p : SymbolReader::readPictures("pictures.json", picturesText, errors)) {
            pictureNames.insert(p.name);
            // std::move is only a cast here: the name is used as the key before the assignment
            // takes the contents of p.
            lib.m_pictures[p.name].def = std::move(p);
        }
    std::map<std::string, RawSymbol> raw;
    for (const auto& [file, text] : symbolFiles) {
        RawSymbol s = SymbolReader::readSymbol(file, text, errors);
        // Files come in name order, so when a.json and b.json define the same symbol, a.json keeps
        // it and b.json gets the fault.
        if (auto it = raw.find(s.name); it != raw.end())
            errors.push_back(file + ": symbol '" + s.name + "' is also defined in " + it->second.file);
        else
            raw.emplace(s.name, std::move(s));
    }
    // link returns its map by value, so the loop can use it after the temporary Linker is gone.
    for (auto& [name, merged] : Linker(raw, pictureNames, registry, errors, classes).link()) {
        SymbolEntry& entry = lib.m_symbols[name];
        entry.def = std::make_unique<const SymbolDef>(std::move(merged.def));
        entry.timeline = makeTimeline(*entry.def);
    }
    if (!errors.empty()) throw LibraryError(errors);
    return lib;
}

// Decodes a packed symbol at its first request and keeps the result, so later calls give the same
// objects. read fills in each definition at once, so a null one comes from fromPack, which also
// sets the m_pack used here. An unknown name gives null.
const Library::SymbolEntry* Library::entry(std::string_view name) const {
    const auto it = m_symbols.find(name);
    if (it == m_symbols.end()) return nullptr;
    const SymbolEntry& e = it->second;
    if (!e.def) {
        e.def = std::make_unique<const SymbolDef>(m_pack->decode(m_pack->contents().symbols[e.packIndex]));
        e.timeline = makeTimeline(*e.def);
    }
    return &e;
}

// Looks at the name alone, so asking does not decode a packed symbol.
bool Library::hasSymbol(std::string_view name) const {
    return m_symbols.find(name) != m_symbols.end();
}

const SymbolDef* Library::symbol(std::string_view name) const {
    const SymbolEntry* e = entry(name);
    return e ? e->def.get() : nullptr;
}

std::vector<std::string> Library::symbolNames() const {
    return keysOf(m_symbols);
}

// build hands this same shared object to each clip of the symbol, so it must stay constant.
std::shared_ptr<const Timeline> Library::timeline(std::string_view name) const {
    const SymbolEntry* e = entry(name);
    return e ? e->timeline : nullptr;
}

// A registered class wins over a symbol of the same name and makes the node itself, given this
// library and the context. A name that is neither gives null, where build throws.
std::shared_ptr<Node> Library::create(std::string_view name, const std::any& context) const {
    if (m_registry && m_registry->has(name)) return m_registry->create(name, *this, context);
    if (!hasSymbol(name)) return nullptr;
    auto clip = std::make_shared<Clip>();
    build(*clip, name, context);
    return clip;
}

// Fills a clip that the caller made, passing the same context on to each child. The looks keep the
// definition's order because the table from makeTimeline refers to them by index. The timeline
// goes in last, when the children its tracks name and the looks its table numbers are already
// there.
void Library::build(Clip& clip, std::string_view symbolName, const std::any& context) const {
    const SymbolEntry* e = entry(symbolName);
    if (!e) throw std::invalid_argument("Library::build: no symbol '" + std::string(symbolName) + "'");
    for (const ChildDef& child : e->def->children)
        clip.addChild(makeChild(child, context));
    std::vector<std::shared_ptr<Node>> looks;
    for (const LookDef& look : e->def->looks)
        looks.push_back(makeShape(look));
    clip.setLooks(std::move(looks));
    clip.setTimeline(e->timeline);
}

// A symbol child goes through create, which can come back here through build for its own children.
// Among symbol files this recursion ends, because Linker rejects a symbol that contains itself.
std::shared_ptr<Node> Library::makeChild(const ChildDef& c, const std::any& context) const {
    std::shared_ptr<Node> node;
    switch (c.kind) {
    case ChildKind::Shape:
        node = makeShape(c.look);
        break;
    case ChildKind::Picture:
        node = std::make_shared<Picture>(picture(c.picture), c.picture);
        break;
    case ChildKind::Text: {
        TextFieldDef def;
        def.width = c.width;
        def.height = c.height;
        def.format = c.format;
        def.multiline = c.multiline;
        def.wordWrap = c.wordWrap;
        auto field = std::make_shared<TextField>(def);
        field->setText(c.text);
        node = field;
        break;
    }
    case ChildKind::Symbol:
        node = create(c.symbol, context);
        // Stops a null before the calls below use the node, and names the place in the files that
        // asked for it.
        if (!node) throw std::logic_error("Library: class '" + c.symbol + "' made nothing for " + c.source);
        break;
    case ChildKind::Hit:
    case ChildKind::Any: {
        auto area = std::make_shared<Clip>();
        area->setLooks({makeShape(c.look)});
        node = area;
        break;
    }
    }
    node->setName(c.name);
    // Applied in this order to each kind of child, those made by a class included. Visible travels
    // as 1 or 0 because the table holds numbers.
    const std::pair<NodeProperty, double> placement[] = {{NodeProperty::X, c.x},
                                                         {NodeProperty::Y, c.y},
                                                         {NodeProperty::ScaleX, c.scaleX},
                                                         {NodeProperty::ScaleY, c.scaleY},
                                                         {NodeProperty::Rotation, c.rotation},
                                                         {NodeProperty::Alpha, c.alpha},
                                                         {NodeProperty::Visible, c.visible ? 1.0 : 0.0}};
    for (const auto& [property, value] : placement)
        node->setByTimeline(property, value);
    return node;
}

bool Library::hasPicture(std::string_view name) const {
    return m_pictures.find(name) != m_pictures.end();
}

// Null stands both for an unknown name and for a picture that could not be made; hasPicture tells
// the two apart.
std::shared_ptr<const Bitmap> Library::picture(std::string_view name) const {
    const auto it = m_pictures.find(name);
    if (it == m_pictures.end()) return nullptr;
    const PictureEntry& entry = it->second;
    if (entry.tried) return entry.bitmap;
    // Set before the work starts: if the picture's symbol shows this same picture, the nested call
    // returns the still null bitmap instead of recursing without end. It also keeps a failed
    // picture from being tried again at each request.
    entry.tried = true;
    try {
        entry.bitmap = std::make_shared<const Bitmap>(makePicture(entry.def));
    } catch (const std::exception&) {
        entry.bitmap = nullptr; // an unreadable PNG or a missing symbol; library_lint reports both
    }
    return entry.bitmap;
}

// A PNG comes first, then a drawing of the symbol, and a placeholder when the definition names
// neither. build is called rather than create, so a class registered under the symbol's name is
// not used; an unknown symbol throws, which picture turns into null.
Bitmap Library::makePicture(const PictureDef& def) const {
    if (!def.png.empty()) return Png::read(std::filesystem::path(m_picturesDir) / def.png);
    if (def.symbol.empty()) return PlaceholderPicture::make(def);
    Clip drawing;
    build(drawing, def.symbol);
    Bitmap out(def.width, def.height);
    // Dividing by 2.0 keeps the half: a width of 5 gives -2.5, where whole-number division would
    // give -2.
    Renderer().draw(drawing, {-def.width / 2.0, -def.height / 2.0}, out); // its origin at the centre
    return out;
}

// The pointer leads into m_pictures, so it must not be kept longer than this library.
const PictureDef* Library::pictureDef(std::string_view name) const {
    const auto it = m_pictures.find(name);
    return it == m_pictures.end() ? nullptr : &it->second.def;
}

std::vector<std::string> Library::pictureNames() const {
    return keysOf(m_pictures);
}

} // namespace rt
