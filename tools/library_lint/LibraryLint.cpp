/*
 * Compares the names, child paths and frame numbers that C++ classes use with what the loaded
 * library, its pictures and the sound set hold, and returns each mismatch as a line of text.
 * Contracts are checked from the class down through its symbol, its child paths and their
 * timelines; source files are checked from the text up, by picking out string literals and testing
 * those shaped like a library name. Problems are collected in a vector, so an empty result means
 * nothing was found. The public checks leave the object unchanged and can run in any order.
 */
#include "LibraryLint.h"

#include "Source.h"
#include "runtime/Node.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

namespace {

// A string literal without its quotes, and the 1-based line on which it opens.
struct Literal {
    int line;
    std::string text;
};

// The string literals of C++ source, with their lines; comments and character literals are skipped.
// Escapes are kept as written: a library name never holds one.
std::vector<Literal> literalsOf(const std::string& text) {
    std::vector<Literal> out;
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The '\0' at the end of the text lets the tests below look one character ahead without a
        // bounds check of their own.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '\n') {
            ++line;
        } else if (c == '/' && next == '/') {
            while (i < text.size() && text[i] != '\n')
                ++i;
            // Steps back so that the loop's own ++i lands on the newline again and the branch
            // above counts it.
            --i;
        } else if (c == '/' && next == '*') {
            for (i += 2; i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/'); ++i)
                line += text[i] == '\n';
            // Moves from the closing '*' to its '/', which the outer loop then passes; left
            // unread, that '/' could seem to open another comment.
            ++i;
        } else if (c == '"' || c == '\'') {
            // Both kinds of quote go through the same scan, so the character literal '"' does not
            // open a string; only double-quoted text is kept.
            std::string body;
            const int startLine = line;
            for (++i; i < text.size() && text[i] != c && text[i] != '\n'; ++i) {
                // Copies the backslash here and the escaped character on the next line, so an
                // escaped quote does not end the literal.
                if (text[i] == '\\' && i + 1 < text.size()) body += text[i++];
                body += text[i];
            }
            if (c == '"') out.push_back({startLine, body});
            // An unclosed literal stops at the newline, which the outer ++i will step over, so it
            // is counted here.
            if (i < text.size() && text[i] == '\n') ++line;
        }
    }
    return out;
}

// The last character may not be an underscore, so a prefix such as "SE_GET_" that is completed at
// run time is not taken for a sound name.
const std::regex kSound("(SE|BGM)_[A-Z0-9_]*[A-Z0-9]");
// Needs at least one character before "_BMP", so the bare suffix does not match.
const std::regex kPicture("[A-Z0-9][A-Z0-9_]*_BMP");
// Child names are "_" + camelCase + "MC" (_dialogMC, _char1Scenario1MC); method names logged as text
// (_stop_interAdMC) have inner underscores and are not children.
const std::regex kChild("_[a-z][A-Za-z0-9]*MC");
const std::regex kStageClipFile("stage/STAGE_[A-Z0-9_]+\\.json");
const std::regex kPickUpItem("_stageItem[0-9]+MC");
// A sound-table row {"SE_GET_1", "SE_GET", ...} defines an alias that plays a listed sound.
const std::regex kAliasRow("\\{\\s*\"((?:SE|BGM)_[A-Z0-9_]+)\"\\s*,\\s*\"((?:SE|BGM)_[A-Z0-9_]+)\"");

// Works for a vector or a set of names, and adds nothing to the message when closestName returns
// an empty guess.
std::string hint(const std::string& name, const auto& candidates) {
    const std::string guess = rt::closestName(name, {candidates.begin(), candidates.end()});
    return guess.empty() ? "" : "; misspelt '" + guess + "'?";
}

// Cuts a child path at its slashes: "_dialogMC/_okBtn" gives "_dialogMC" and "_okBtn", and an
// empty path gives no parts.
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> out;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');)
        out.push_back(part);
    return out;
}

// "file:line: " of a name in the source that defines a class; "" when it names none.
std::string at(const Source* source, const std::string& literal) {
    return source ? source->at(literal) + ": " : "";
}

} // namespace

// The library and the registry are kept by reference and must outlive this object; the sounds are
// its own copy. Child names of all symbols go into one set, because a literal in a source file
// does not tell which symbol it belongs to.
LibraryLint::LibraryLint(const rt::Library& library, const rt::Registry& registry,
                         std::set<std::string> sounds)
    : m_library(library), m_registry(registry), m_sounds(std::move(sounds)) {
    for (const auto& name : library.symbolNames())
        for (const auto& child : library.symbol(name)->children)
            m_childNames.insert(child.name);
}

std::vector<std::string> LibraryLint::checkContracts() const {
    std::vector<std::string> out;
    for (const auto& name : m_registry.names())
        checkContract(name, *m_registry.contract(name), out);
    return out;
}

void LibraryLint::checkContract(const std::string& name, const rt::Contract& c,
                                std::vector<std::string>& out) const {
    // The source is read once here and shared by the checks below; without one the pointer stays
    // null and at() adds no position.
    const std::optional<Source> defined =
        c.source.empty() ? std::nullopt : std::optional<Source>(Source(c.source.c_str()));
    const Source* source = defined ? &*defined : nullptr;
    const std::string who = "class " + name + ": ";
    // A contract that gives no symbol uses the symbol named like the class.
    const std::string symbolName = c.symbol.empty() ? name : c.symbol;
    const rt::SymbolDef* symbol = m_library.symbol(symbolName);
    if (!symbol) {
        out.push_back(at(source, symbolName) + who + "no symbol '" + symbolName + "' in the library" +
                      hint(symbolName, m_library.symbolNames()));
        // Children, frames and labels have nothing to be compared with, so the rest of this
        // contract is left until the symbol is found.
        return;
    }
    for (const auto& child : c.children)
        checkChild(name, *symbol, child, source, out);
    checkTimeline(who, *symbol, c.frames, c.labels, source, out);
    for (const auto& picture : c.pictures)
        if (!m_library.hasPicture(picture))
            out.push_back(at(source, picture) + who + "no picture '" + picture + "' in pictures.json" +
                          hint(picture, m_library.pictureNames()));
    for (const auto& sound : c.sounds)
        if (!m_sounds.count(sound))
            out.push_back(at(source, sound) + who + "no sound '" + sound + "' in sounds.json" +
                          hint(sound, m_sounds));
    // A name may be a library symbol or a registered class; either is enough.
    for (const auto& other : c.symbols)
        if (!m_library.hasSymbol(other) && !m_registry.has(other))
            out.push_back(at(source, other) + who + "no symbol '" + other + "' in the library" +
                          hint(other, m_library.symbolNames()));
}

// Walks a child path through symbol children, then compares the kind.
void LibraryLint::checkChild(const std::string& name, const rt::SymbolDef& root,
                             const rt::Contract::Child& child, const Source* source,
                             std::vector<std::string>& out) const {
    const std::string where = at(source, child.path.substr(0, child.path.find('/')));
    const rt::SymbolDef* symbol = &root;
    const rt::ChildDef* found = nullptr;
    // For "_dialogMC/_okBtn" the first pass finds _dialogMC in the root, and the second moves into
    // the symbol of _dialogMC and looks for _okBtn there. The move waits for the next part, so the
    // last child of a path need not be a symbol.
    for (const auto& part : split(child.path)) {
        if (found && !(symbol = m_library.symbol(found->symbol))) {
            out.push_back(where + "class " + name + ": child '" + found->name + "' of '" + child.path +
                          "' is not a symbol, so it has no child '" + part + "'");
            return;
        }
        found = symbol->child(part);
        if (!found) {
            std::vector<std::string> names;
            for (const auto& c : symbol->children)
                names.push_back(c.name);
            out.push_back(where + "class " + name + ": no child '" + part + "' in '" + symbol->name + "' (" +
                          symbol->file + ")" + hint(part, names));
            return;
        }
    }
    // A wrong kind does not end the check, so the timeline of the same child is still compared
    // below.
    if (found && child.kind != rt::ChildKind::Any && child.kind != found->kind)
        out.push_back(where + "class " + name + ": child '" + child.path + "' is a " +
                      rt::childKindName(found->kind) + ", the class needs a " +
                      rt::childKindName(child.kind) + " (" + found->source + ")");
    // Zero frames and no labels mean the class asks nothing of the child's timeline, so a child
    // without one is accepted.
    if (child.frames == 0 && child.labels.empty()) return;
    const rt::SymbolDef* childSymbol = found ? m_library.symbol(found->symbol) : nullptr;
    if (!childSymbol) {
        out.push_back(where + "class " + name + ": child '" + child.path + "' has no timeline of its own");
        return;
    }
    checkTimeline("class " + name + ": child '" + child.path + "' ", *childSymbol, child.frames, child.labels,
                  source, out);
}

void LibraryLint::checkTimeline(const std::string& who, const rt::SymbolDef& symbol, int frames,
                                const std::vector<std::string>& labels, const Source* source,
                                std::vector<std::string>& out) const {
    const std::string where = "'" + symbol.name + "' (" + symbol.file + ")";
    // The frame count itself is allowed: with 10 frames in the timeline, 10 passes and 11 is
    // reported.
    if (frames > symbol.timeline.frames)
        out.push_back(at(source, "") + who + "goes to frame " + std::to_string(frames) + " but " + where +
                      " has " + std::to_string(symbol.timeline.frames));
    for (const auto& label : labels)
        if (!symbol.timeline.labels.count(label))
            out.push_back(at(source, label) + who + "no label '" + label + "' in " + where);
}

std::vector<std::string> LibraryLint::instantiateAll() const {
    std::vector<std::string> out;
    for (const auto& name : m_registry.names()) {
        // The try sits inside the loop so that one class that throws does not hide the results of
        // those after it.
        try {
            if (!m_registry.create(name, m_library))
                out.push_back("class " + name + ": its factory made nothing");
        } catch (const std::exception& e) {
            out.push_back("class " + name + ": making it headless threw: " + e.what());
        }
    }
    return out;
}

std::vector<std::string> LibraryLint::checkPictures() const {
    std::vector<std::string> out;
    for (const auto& name : m_library.pictureNames()) {
        if (m_library.picture(name)) continue;
        // An empty symbol means the picture comes from a PNG file; otherwise it is drawn from that
        // symbol. This decides which field the message blames.
        const std::string& symbol = m_library.pictureDef(name)->symbol;
        out.push_back("pictures.json: pictures." + name +
                      (symbol.empty() ? ".png: the file cannot be read as a PNG"
                                      : ".symbol: no symbol '" + symbol + "' to draw it from" +
                                            hint(symbol, m_library.symbolNames())));
    }
    return out;
}

std::vector<std::string> LibraryLint::checkStageTouchAreas() const {
    std::vector<std::string> out;
    for (const auto& name : m_library.symbolNames()) {
        const rt::SymbolDef& def = *m_library.symbol(name);
        if (!std::regex_match(def.file, kStageClipFile)) continue;
        std::shared_ptr<rt::Node> clip;
        try {
            clip = m_library.create(name);
        } catch (const std::exception&) {
            continue; // instantiateAll reports it
        }
        // Both boxes are measured in the clip's own coordinates, so they can be compared even if
        // the children are placed or scaled differently.
        const auto box = [&](const rt::ChildDef& c) {
            return clip->childByName(c.name)->boundsIn(clip.get());
        };
        for (const rt::ChildDef& area : def.children) {
            if (area.kind != rt::ChildKind::Hit) continue;
            for (const rt::ChildDef& item : def.children) {
                if (!std::regex_match(item.name, kPickUpItem)) continue;
                const rt::Rect a = box(area), b = box(item);
                // The overlap runs from the larger left edge to the smaller right edge: an area
                // from 0 to 100 and an item from 80 to 140 give 100 - 80 = 20. A gap gives a
                // negative number.
                const double w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
                const double h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
                // Both must be positive: boxes that only share an edge, or overlap in one
                // direction alone, do not count.
                if (w > 0 && h > 0)
                    out.push_back(def.file + ": touch area '" + area.name + "' covers " +
                                  std::to_string(static_cast<int>(w)) + " x " +
                                  std::to_string(static_cast<int>(h)) + " points of the pick-up item '" +
                                  item.name + "', so a tap there misses the item; move or shrink the area");
            }
        }
    }
    return out;
}

std::string LibraryLint::checkName(const std::string& s) const {
    // The whole literal has to match, so a sentence that mentions a name is ignored. Order
    // matters: "SE_X_BMP" fits both this pattern and the next and is treated as a sound.
    if (std::regex_match(s, kSound))
        return m_sounds.count(s) ? "" : "no sound '" + s + "' in sounds.json" + hint(s, m_sounds);
    if (std::regex_match(s, kPicture))
        return m_library.hasPicture(s)
                   ? ""
                   : "no picture '" + s + "' in pictures.json" + hint(s, m_library.pictureNames());
    if (std::regex_match(s, kChild))
        return m_childNames.count(s) ? "" : "no symbol has a child '" + s + "'" + hint(s, m_childNames);
    return "";
}

std::vector<std::string> LibraryLint::checkSource(const std::string& file, const std::string& text) const {
    std::vector<std::string> out;
    for (const Literal& literal : literalsOf(text))
        if (const std::string problem = checkName(literal.text); !problem.empty())
            out.push_back(file + ":" + std::to_string(literal.line) + ": " + problem);
    return out;
}

std::vector<std::string> LibraryLint::checkSourceTree(const std::string& folder,
                                                      const std::string& shownRoot) const {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    // With the error code, a folder that cannot be opened gives an empty walk and not an
    // exception.
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() &&
            (entry.path().extension() == ".cpp" || entry.path().extension() == ".h"))
            files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the report in the same order from run to run.
    std::sort(files.begin(), files.end());
    // All texts are held before any is checked, because an alias defined in one file may be used
    // in another that sorts earlier.
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        texts.emplace_back(fs::relative(path, shownRoot).generic_string(), text.str());
    }
    // Aliases go into a copy, so this const method leaves m_sounds as it was and checkContracts
    // still accepts only the names passed to the constructor.
    LibraryLint withAliases = *this;
    // The target is looked up in the original set: {"SE_GET_1", "SE_GET" adds SE_GET_1 only if
    // SE_GET is a listed sound, and an alias of an alias is not added.
    for (const auto& [file, text] : texts)
        for (std::sregex_iterator it(text.begin(), text.end(), kAliasRow), end; it != end; ++it)
            if (m_sounds.count((*it)[2])) withAliases.m_sounds.insert((*it)[1]);
    std::vector<std::string> out;
    for (const auto& [file, text] : texts)
        for (auto& problem : withAliases.checkSource(file, text))
            out.push_back(std::move(problem));
    return out;
}
