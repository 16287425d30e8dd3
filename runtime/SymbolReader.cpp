/*
 * Reads the JSON text of a symbol file or of the picture list into plain structs, checking form
 * but not whether the symbols, pictures or children it names exist. A Reader carries the file name
 * and the caller's error list through the read functions, and each of them takes a JSON value
 * together with its path. A fault is added to that list and reading goes on where it can, with a
 * default or with the faulty part left out, so one run reports many mistakes. The result may
 * therefore be incomplete, and a caller has to look at the errors before relying on it.
 */
#include "runtime/SymbolReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace rt {

namespace {

using json = nlohmann::json;
using Keys = std::vector<std::string>;

// These lists are both the keys accepted and the "expected" text of the messages. Adding a key
// here merely stops the complaint about it; a read function must also fetch it.
const Keys kSymbolKeys = {"extends", "frames", "labels", "stops", "cues", "look", "children", "tracks"};
const Keys kLookKeys = {"frames", "shapes", "label", "labelSize", "text", "textSize", "textColor"};
const Keys kShapeKeys = {"rect",   "roundRect", "ellipse", "polygon",    "line",
                         "radius", "fill",      "stroke",  "strokeWidth"};
// Each of these is in kShapeKeys too. A new geometry needs both lists and its own case in
// readShape, whose last branch takes whatever is left as a roundRect.
const Keys kGeometryKeys = {"rect", "roundRect", "ellipse", "polygon", "line"};
// The keys open to a child of any kind; readChild adds the keys of the child's own kind from
// kKinds.
const Keys kChildKeys = {"name",     "kind",  "x",       "y",   "scaleX", "scaleY",
                         "rotation", "alpha", "visible", "for", "step"};
const Keys kTrackKeys = {"child", "property", "keys"};
const Keys kPictureKeys = {"size", "color", "label", "png", "symbol"};

// One kind of child: the word used in the file, the value it becomes, and the extra keys it may
// have.
struct KindInfo {
    const char* name;
    ChildKind kind;
    Keys keys; // beyond kChildKeys
};

// Any has no row, so a file cannot ask for it. The kind names are also spelt out in two messages
// in readChild, which must be kept in step with this table.
const KindInfo kKinds[] = {
    {"shape", ChildKind::Shape, {"shapes", "label", "labelSize", "text", "textSize", "textColor"}},
    {"picture", ChildKind::Picture, {"picture"}},
    {"text", ChildKind::Text, {"width", "height", "size", "color", "align", "multiline", "wordWrap", "text"}},
    {"symbol", ChildKind::Symbol, {"symbol"}},
    {"hit", ChildKind::Hit, {"rect"}},
};

// What a track may animate. The names match the placement keys of a child, and readTrack repeats
// them in its message.
const std::pair<const char*, NodeProperty> kProperties[] = {
    {"x", NodeProperty::X},
    {"y", NodeProperty::Y},
    {"scaleX", NodeProperty::ScaleX},
    {"scaleY", NodeProperty::ScaleY},
    {"rotation", NodeProperty::Rotation},
    {"alpha", NodeProperty::Alpha},
    {"visible", NodeProperty::Visible},
};

// The root has the path "", so a top-level key stands alone: join("", "frames") is "frames", while
// join("children[3]", "x") is "children[3].x".
std::string join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}
std::string index(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

std::string listOf(const Keys& keys) {
    std::string out;
    for (const auto& k : keys)
        out += (out.empty() ? "" : ", ") + k;
    return out;
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as it would then be found at every
// position without end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Reads typed values out of one file's JSON, reporting each fault with the file and JSON path.
class Reader {
public:
    Reader(const std::string& file, std::vector<std::string>& errors) : m_file(file), m_errors(errors) {}

    // Returns nothing, which is why callers write "return fail(...), value": the comma reports the
    // fault first and then yields the value to return. With an empty path the message has just the
    // file name before it.
    void fail(const std::string& path, const std::string& message) {
        m_errors.push_back(m_file + ": " + (path.empty() ? "" : path + ": ") + message);
    }

    // An object whose keys are all allowed; each other key is reported with the nearest allowed one.
    bool object(const json& v, const std::string& path, const Keys& allowed, const std::string& owner = "") {
        if (!v.is_object()) return fail(path, "must be an object"), false;
        for (const auto& [key, value] : v.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
            const std::string guess = closestName(key, allowed);
            // For a child, owner is a phrase such as " for a text child", with its leading space,
            // so the message reads "unknown key for a text child". The guess is left out when
            // closestName finds none.
            fail(join(path, key), "unknown key" + owner +
                                      (guess.empty() ? "" : "; misspelt '" + guess + "'?") + " (expected " +
                                      listOf(allowed) + ")");
        }
        // Unknown keys are reported but still give true, so the caller goes on to read the known
        // fields and can report their faults in the same run. False means there is no object to
        // read at all.
        return true;
    }
    // Whole numbers are accepted too and widened to double. The type is tested before get, which
    // would throw on a text.
    std::optional<double> number(const json& v, const std::string& path) {
        if (v.is_number() && std::isfinite(v.get<double>())) return v.get<double>();
        return fail(path, "must be a number"), std::nullopt;
    }
    // The range is tested as long long before the value is narrowed to int, with 1,000,000 as the
    // upper limit. A number written 3.0 counts as a float and is refused.
    std::optional<int> integer(const json& v, const std::string& path, int min) {
        if (v.is_number_integer() && v.get<long long>() >= min && v.get<long long>() <= 1'000'000)
            return v.get<int>();
        return fail(path, "must be a whole number of " + std::to_string(min) + " or more"), std::nullopt;
    }
    // Names and references are read with allowEmpty false; words and labels may be "", which means
    // none.
    std::optional<std::string> string(const json& v, const std::string& path, bool allowEmpty = true) {
        if (v.is_string() && (allowEmpty || !v.get<std::string>().empty())) return v.get<std::string>();
        return fail(path, allowEmpty ? "must be a string" : "must be a non-empty string"), std::nullopt;
    }
    // The numbers 0 and 1 are not taken for false and true.
    std::optional<bool> boolean(const json& v, const std::string& path) {
        if (v.is_boolean()) return v.get<bool>();
        return fail(path, "must be true or false"), std::nullopt;
    }
    std::optional<Color> color(const json& v, const std::string& path);
    std::optional<std::vector<double>> numbers(const json& v, const std::string& path, std::size_t count);
    std::optional<Rect> box(const json& v, const std::string& path);
    std::optional<std::vector<Point>> points(const json& v, const std::string& path, std::size_t min);

    // Calls `read` with the value of `key` when the object has it.
    void with(const json& obj, const char* key, const std::string& path,
              const std::function<void(const json&, const std::string&)>& read) {
        // A missing key is passed over in silence, so a required key needs its own contains check
        // beside this call. A key written with null does count as present, and its value goes to
        // read.
        if (auto it = obj.find(key); it != obj.end()) read(*it, join(path, key));
    }

private:
    // Both members refer to the caller's objects, so a Reader must not outlive the file name or
    // the error list it was made with.
    const std::string& m_file;
    std::vector<std::string>& m_errors;
};

std::optional<Color> Reader::color(const json& v, const std::string& path) {
    // A value that is not a string is treated as "", which the test below refuses with the same
    // message as a badly written colour.
    const std::string text = v.is_string() ? v.get<std::string>() : "";
    // The digit check starts after the first character, which should be '#', and an empty text has
    // no such character to skip.
    const bool hex = std::all_of(text.begin() + (text.empty() ? 0 : 1), text.end(),
                                 [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    if (!hex || text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9))
        return fail(path, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\""), std::nullopt;
    // Reads two hex digits from a position. The checks above ensure that both digits exist and are
    // valid, so stoi has no reason to throw. "#FF8000" gives 255 from position 1, 128 from 3 and 0
    // from 5, and its alpha becomes 255.
    const auto channel = [&](std::size_t at) {
        return static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16));
    };
    return Color{channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : std::uint8_t{255}};
}

std::optional<std::vector<double>> Reader::numbers(const json& v, const std::string& path,
                                                   std::size_t count) {
    // The length must match exactly, so callers can index the result without testing its size.
    if (!v.is_array() || v.size() != count)
        return fail(path, "must be a list of " + std::to_string(count) + " numbers"), std::nullopt;
    std::vector<double> out;
    for (std::size_t i = 0; i < count; ++i) {
        auto n = number(v[i], index(path, i));
        // One bad entry drops the whole list, and the entries after it are not checked.
        if (!n) return std::nullopt;
        out.push_back(*n);
    }
    return out;
}

std::optional<Rect> Reader::box(const json& v, const std::string& path) {
    auto n = numbers(v, path, 4);
    if (!n) return std::nullopt;
    // A width or height of 0 is allowed.
    if ((*n)[2] < 0 || (*n)[3] < 0) return fail(path, "width and height must not be negative"), std::nullopt;
    return Rect{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

// Each point goes through numbers with a count of 2, so a fault inside one is reported with both
// indexes, as in "polygon[2][1]".
std::optional<std::vector<Point>> Reader::points(const json& v, const std::string& path, std::size_t min) {
    if (!v.is_array() || v.size() < min)
        return fail(path, "must be a list of " + std::to_string(min) + " or more [x, y] points"),
               std::nullopt;
    std::vector<Point> out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        auto n = numbers(v[i], index(path, i), 2);
        if (!n) return std::nullopt;
        out.push_back({(*n)[0], (*n)[1]});
    }
    return out;
}

// Gives nothing when the geometry cannot be read. Faults in the other fields are reported, but the
// primitive is still returned.
std::optional<Primitive> readShape(Reader& r, const json& v, const std::string& path) {
    if (!r.object(v, path, kShapeKeys)) return std::nullopt;
    std::vector<std::string> given;
    for (const auto& g : kGeometryKeys)
        if (v.contains(g)) given.push_back(g);
    // A shape with both "rect" and "line" is refused just like one with neither, since a Primitive
    // has a single kind. After this test given[0] exists.
    if (given.size() != 1) return r.fail(path, "needs exactly one of " + listOf(kGeometryKeys)), std::nullopt;
    const std::string geometry = given[0];
    const std::string gpath = join(path, geometry);
    Primitive p;
    if (geometry == "polygon" || geometry == "line") {
        // A line needs two points, a polygon three.
        auto pts = r.points(v[geometry], gpath, geometry == "line" ? 2 : 3);
        if (!pts) return std::nullopt;
        p.kind = geometry == "line" ? Primitive::Kind::Line : Primitive::Kind::Polygon;
        p.points = *pts;
    } else {
        auto b = r.box(v[geometry], gpath);
        if (!b) return std::nullopt;
        p.kind = geometry == "rect"
                     ? Primitive::Kind::Rect
                     : (geometry == "ellipse" ? Primitive::Kind::Ellipse : Primitive::Kind::RoundRect);
        p.box = *b;
    }
    // Runs after the geometry is settled because it depends on the kind. The radius is still read
    // below, so a badly typed one is reported as well.
    if (v.contains("radius") && p.kind != Primitive::Kind::RoundRect)
        r.fail(join(path, "radius"), "only a roundRect has a radius");
    r.with(v, "radius", path,
           [&](const json& x, const std::string& at) { p.radius = r.number(x, at).value_or(0); });
    // A colour that cannot be read leaves the fill unset, the same as no fill at all; the stroke
    // works likewise.
    r.with(v, "fill", path, [&](const json& x, const std::string& at) { p.fill = r.color(x, at); });
    r.with(v, "stroke", path, [&](const json& x, const std::string& at) { p.stroke = r.color(x, at); });
    r.with(v, "strokeWidth", path,
           [&](const json& x, const std::string& at) { p.strokeWidth = r.number(x, at).value_or(1); });
    if (p.kind == Primitive::Kind::Line && v.contains("fill"))
        r.fail(join(path, "fill"), "a line has no fill; use stroke");
    // Tests that the keys are present, not that the colours were readable, so a misspelt colour is
    // not reported a second time as a missing fill.
    if (!v.contains("fill") && !v.contains("stroke")) r.fail(path, "needs a fill or a stroke");
    return p;
}

// Keeps the file's order, which is the drawing order, bottom first. A shape that fails is left
// out, so a position in the result can differ from the index in the file; messages use the index
// in the file.
std::vector<Primitive> readShapes(Reader& r, const json& v, const std::string& path) {
    std::vector<Primitive> out;
    if (!v.is_array() || v.empty()) return r.fail(path, "must be a non-empty list of shapes"), out;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (auto p = readShape(r, v[i], index(path, i))) out.push_back(*p);
    return out;
}

// What a look or a shape child says: "text" for the player, or a "label" naming it for debugging.
void readWords(Reader& r, const json& v, const std::string& path, LookDef& look) {
    // Serves both looks and shape children. The fallbacks used for unreadable sizes, 20 for a
    // label and 24 for words, repeat the defaults in LookDef and must change with them.
    r.with(v, "label", path,
           [&](const json& x, const std::string& at) { look.label = r.string(x, at).value_or(""); });
    r.with(v, "labelSize", path,
           [&](const json& x, const std::string& at) { look.labelSize = r.number(x, at).value_or(20); });
    r.with(v, "text", path,
           [&](const json& x, const std::string& at) { look.text = r.string(x, at).value_or(""); });
    r.with(v, "textSize", path,
           [&](const json& x, const std::string& at) { look.textSize = r.number(x, at).value_or(24); });
    r.with(v, "textColor", path, [&](const json& x, const std::string& at) {
        look.textColor = r.color(x, at).value_or(look.textColor);
    });
    // The fault is set on the label, but both values stay in the look.
    if (v.contains("text") && v.contains("label"))
        r.fail(join(path, "label"), "a drawing has either words (\"text\") or a debugging name (\"label\")");
}

// A look's "frames": one frame or [first, last]. 0 stands for "every frame", filled in on merging.
void readLookFrames(Reader& r, const json& v, const std::string& path, LookDef& look) {
    if (v.is_array() && v.size() == 2) {
        look.firstFrame = r.integer(v[0], index(path, 0), 1).value_or(1);
        look.lastFrame = r.integer(v[1], index(path, 1), 1).value_or(1);
        if (look.lastFrame < look.firstFrame) r.fail(path, "the last frame comes before the first");
    } else if (v.is_number_integer()) {
        // A single number covers one frame: 3 gives first 3 and last 3.
        look.firstFrame = look.lastFrame = r.integer(v, path, 1).value_or(1);
    } else {
        r.fail(path, "must be a frame number or [first, last]");
    }
}

LookDef readLook(Reader& r, const json& v, const std::string& path) {
    LookDef look;
    // LookDef starts with frame 1 to 1, so the zeros that mean "every frame" have to be set here.
    // They cannot come from the file, because readLookFrames accepts no frame below 1.
    look.firstFrame = look.lastFrame = 0;
    if (!r.object(v, path, kLookKeys)) return look;
    r.with(v, "frames", path, [&](const json& x, const std::string& at) { readLookFrames(r, x, at, look); });
    if (!v.contains("shapes")) r.fail(join(path, "shapes"), "missing (a look draws shapes)");
    r.with(v, "shapes", path,
           [&](const json& x, const std::string& at) { look.shapes = readShapes(r, x, at); });
    readWords(r, v, path, look);
    return look;
}

std::vector<LookDef> readLooks(Reader& r, const json& v, const std::string& path) {
    std::vector<LookDef> out;
    // A lone look may be written without a list. Its paths then have no index: "look.shapes"
    // rather than "look[0].shapes".
    if (v.is_object()) return {readLook(r, v, path)};
    if (!v.is_array()) return r.fail(path, "must be a look or a list of looks"), out;
    // A look with faults is still added, so positions in the result match those in the file.
    for (std::size_t i = 0; i < v.size(); ++i)
        out.push_back(readLook(r, v[i], index(path, i)));
    return out;
}

// The pointer leads into the static table kKinds and stays good for the whole run. The comparison
// is exact, so "Shape" is not "shape".
const KindInfo* kindNamed(const std::string& name) {
    for (const auto& k : kKinds)
        if (name == k.name) return &k;
    return nullptr;
}

void readTextFields(Reader& r, const json& v, const std::string& path, ChildDef& c) {
    // The box is required; the other fields of a text child keep their defaults when absent.
    for (const char* key : {"width", "height"})
        if (!v.contains(key)) r.fail(join(path, key), "missing (a text field needs its box)");
    r.with(v, "width", path,
           [&](const json& x, const std::string& at) { c.width = r.number(x, at).value_or(0); });
    r.with(v, "height", path,
           [&](const json& x, const std::string& at) { c.height = r.number(x, at).value_or(0); });
    r.with(v, "size", path,
           [&](const json& x, const std::string& at) { c.format.size = r.number(x, at).value_or(24); });
    r.with(v, "color", path, [&](const json& x, const std::string& at) {
        c.format.color = r.color(x, at).value_or(c.format.color);
    });
    r.with(v, "align", path, [&](const json& x, const std::string& at) {
        // A value that is not a string becomes "", which matches no alignment and so ends in the
        // failure below.
        const std::string a = x.is_string() ? x.get<std::string>() : "";
        if (a == "left" || a == "center" || a == "right")
            c.format.align =
                a == "left" ? TextAlign::Left : (a == "center" ? TextAlign::Center : TextAlign::Right);
        else
            r.fail(at, "must be \"left\", \"center\" or \"right\"");
    });
    r.with(v, "multiline", path,
           [&](const json& x, const std::string& at) { c.multiline = r.boolean(x, at).value_or(false); });
    r.with(v, "wordWrap", path,
           [&](const json& x, const std::string& at) { c.wordWrap = r.boolean(x, at).value_or(false); });
    r.with(v, "text", path,
           [&](const json& x, const std::string& at) { c.text = r.string(x, at).value_or(""); });
}

void readKindFields(Reader& r, const json& v, const std::string& path, ChildDef& c) {
    // Reads a required reference. Whether missing, empty or not a string, it is reported once and
    // comes back as "".
    const auto name = [&](const char* key) {
        if (!v.contains(key)) return r.fail(join(path, key), "missing"), std::string();
        return r.string(v[key], join(path, key), false).value_or("");
    };
    switch (c.kind) {
    // A shape child reuses the look's fields for its drawing, but its frames play no part here:
    // "frames" is not among a child's keys.
    case ChildKind::Shape:
        if (!v.contains("shapes")) r.fail(join(path, "shapes"), "missing (a shape child draws shapes)");
        r.with(v, "shapes", path,
               [&](const json& x, const std::string& at) { c.look.shapes = readShapes(r, x, at); });
        readWords(r, v, path, c.look);
        break;
    case ChildKind::Picture:
        c.picture = name("picture");
        break;
    case ChildKind::Symbol:
        c.symbol = name("symbol");
        break;
    case ChildKind::Text:
        readTextFields(r, v, path, c);
        break;
    case ChildKind::Hit: {
        if (!v.contains("rect")) r.fail(join(path, "rect"), "missing (a hit area needs its box)");
        r.with(v, "rect", path, [&](const json& x, const std::string& at) {
            // The box becomes a rect primitive with a fill of alpha 0, so a hit area has a region
            // without showing anything. If the box is unreadable, the child is left with no
            // shapes.
            if (auto b = r.box(x, at)) c.look.shapes = {Primitive::rect(*b, Color{0, 0, 0, 0})};
        });
        break;
    }
    // Not reached for a child from a file, as kKinds gives no way to name this kind.
    case ChildKind::Any:
        break;
    }
}

void readPlacement(Reader& r, const json& v, const std::string& path, ChildDef& c) {
    // Each entry points at a field of the child, so one loop reads all six numbers. A field that
    // is absent or unreadable keeps the value it already has, for instance 1 for the scales and 0
    // for x.
    const std::pair<const char*, double*> numbers[] = {{"x", &c.x},
                                                       {"y", &c.y},
                                                       {"scaleX", &c.scaleX},
                                                       {"scaleY", &c.scaleY},
                                                       {"rotation", &c.rotation},
                                                       {"alpha", &c.alpha}};
    for (const auto& entry : numbers) {
        double* field = entry.second; // a plain name: lambdas may not capture structured bindings in C++20
        r.with(v, entry.first, path,
               [&](const json& x, const std::string& at) { *field = r.number(x, at).value_or(*field); });
    }
    r.with(v, "visible", path,
           [&](const json& x, const std::string& at) { c.visible = r.boolean(x, at).value_or(true); });
}

// The copies of a child with "for": names and references get n, positions move by "step".
void expandChild(Reader& r, const json& v, const std::string& path, const ChildDef& base,
                 std::vector<ChildDef>& out) {
    // Without "for", the child goes out once and unchanged; any {n} in its texts stays as written.
    if (!v.contains("for")) {
        if (v.contains("step")) r.fail(join(path, "step"), "only a repeated child (with \"for\") has a step");
        out.push_back(base);
        return;
    }
    const auto range = r.numbers(v["for"], join(path, "for"), 2);
    if (!range) return;
    const int first = static_cast<int>((*range)[0]), last = static_cast<int>((*range)[1]);
    // The range was read as doubles, so comparing each end with its int form finds fractions: 1.5
    // becomes 1, which differs. The last test limits one child to 1000 copies.
    if (first != (*range)[0] || last != (*range)[1] || first < 0 || last < first || last - first > 999)
        return r.fail(join(path, "for"), "must be [first, last] whole numbers with first <= last");
    // Without {n}, the copies would share one name, and names must be unique in a symbol.
    if (base.name.find("{n}") == std::string::npos)
        return r.fail(join(path, "name"), "a repeated child needs {n} in its name");
    std::vector<double> step = {0, 0};
    r.with(v, "step", path,
           [&](const json& x, const std::string& at) { step = r.numbers(x, at, 2).value_or(step); });
    // The offset counts from the first copy, not from n, so the first copy stays where the file
    // puts it. With "for" [2, 4], "step" [50, 0] and x 100, the copies 2, 3 and 4 stand at x 100,
    // 150 and 200.
    for (int n = first; n <= last; ++n) {
        ChildDef copy = base;
        // Only these four texts get the number; the label and words of a shape child's drawing are
        // copied as they are. The copies also share one source, so messages about them point to
        // the same entry in the file.
        for (std::string* s : {&copy.name, &copy.symbol, &copy.picture, &copy.text})
            replaceAll(*s, "{n}", std::to_string(n));
        copy.x += (n - first) * step[0];
        copy.y += (n - first) * step[1];
        out.push_back(std::move(copy));
    }
}

void readChild(Reader& r, const std::string& file, const json& v, const std::string& path,
               std::vector<ChildDef>& out) {
    if (!v.is_object()) return r.fail(path, "must be an object");
    ChildDef c;
    // readChildren cuts the file name and the ": " off again to get the bare path, so the two must
    // agree on this form.
    c.source = file + ": " + path;
    if (!v.contains("name")) r.fail(join(path, "name"), "missing");
    r.with(v, "name", path,
           [&](const json& x, const std::string& at) { c.name = r.string(x, at, false).value_or(""); });
    const KindInfo* kind = nullptr;
    if (!v.contains("kind"))
        r.fail(join(path, "kind"), "missing (expected shape, picture, text, symbol, hit)");
    r.with(v, "kind", path, [&](const json& x, const std::string& at) {
        // A kind that is not a string is shown as its JSON text, so the message can say what the
        // file holds.
        const std::string k = x.is_string() ? x.get<std::string>() : x.dump();
        kind = kindNamed(k);
        if (!kind) r.fail(at, "unknown kind '" + k + "' (expected shape, picture, text, symbol, hit)");
    });
    // Without a known kind there is no telling which keys are allowed, so the rest is not checked
    // and the child is left out.
    if (!kind) return;
    c.kind = kind->kind;
    Keys allowed = kChildKeys;
    allowed.insert(allowed.end(), kind->keys.begin(), kind->keys.end());
    // The result can be ignored because v was found to be an object above; the call is here to
    // report unknown keys.
    r.object(v, path, allowed, std::string(" for a ") + kind->name + " child");
    readPlacement(r, v, path, c);
    readKindFields(r, v, path, c);
    expandChild(r, v, path, c, out);
}

std::vector<ChildDef> readChildren(Reader& r, const std::string& file, const json& v,
                                   const std::string& path) {
    std::vector<ChildDef> out;
    if (!v.is_array()) return r.fail(path, "must be a list of children"), out;
    for (std::size_t i = 0; i < v.size(); ++i)
        readChild(r, file, v[i], index(path, i), out);
    // Runs on the expanded children, so copies are compared too: a "STAR{n}" repeated over 1 to 3
    // clashes with a separate "STAR2". Empty names are skipped because readChild has already
    // reported them. Each pair is compared once, with the fault set on the later child.
    for (std::size_t i = 0; i < out.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (!out[i].name.empty() && out[i].name == out[j].name)
                r.fail(out[i].source.substr(file.size() + 2) + ".name",
                       "duplicate child name '" + out[i].name + "' (also " +
                           out[j].source.substr(file.size() + 2) + ")");
    return out;
}

// Gathers the faults of all three fields before deciding; once ok is false the whole track is
// dropped, so a half-read list of keys does not get out.
std::optional<Timeline::Track> readTrack(Reader& r, const json& v, const std::string& path) {
    if (!r.object(v, path, kTrackKeys)) return std::nullopt;
    Timeline::Track t;
    bool ok = true;
    for (const char* key : {"child", "property", "keys"})
        if (!v.contains(key)) r.fail(join(path, key), "missing"), ok = false;
    r.with(v, "child", path,
           [&](const json& x, const std::string& at) { t.child = r.string(x, at, false).value_or(""); });
    r.with(v, "property", path, [&](const json& x, const std::string& at) {
        const std::string p = x.is_string() ? x.get<std::string>() : x.dump();
        const auto it = std::find_if(std::begin(kProperties), std::end(kProperties),
                                     [&](auto& e) { return p == e.first; });
        if (it == std::end(kProperties))
            r.fail(at,
                   "unknown property '" + p + "' (expected x, y, scaleX, scaleY, rotation, alpha, visible)"),
                ok = false;
        else
            t.property = it->second;
    });
    r.with(v, "keys", path, [&](const json& x, const std::string& at) {
        // The lambda returns nothing, so "void(ok = false)" lets it record the failure and leave
        // in one statement.
        if (!x.is_array() || x.empty())
            return r.fail(at, "must be a non-empty list of [frame, value] keys"), void(ok = false);
        for (std::size_t i = 0; i < x.size(); ++i) {
            // An entry of the wrong shape is reported as a whole below, while in a proper pair the
            // number calls report the faulty half by themselves. The value is read as a number for
            // every property, so keys for "visible" hold numbers, not true or false.
            const bool pair = x[i].is_array() && x[i].size() == 2;
            const auto frame = pair ? r.integer(x[i][0], index(index(at, i), 0), 1) : std::nullopt;
            const auto value = pair ? r.number(x[i][1], index(index(at, i), 1)) : std::nullopt;
            if (!pair) r.fail(index(at, i), "must be [frame, value]");
            if (!frame || !value) return void(ok = false);
            // Two keys on one frame are refused as well as falling ones: after a key at frame 5
            // the next must be at 6 or later. The first bad key ends the reading of this list.
            if (!t.keys.empty() && *frame <= t.keys.back().frame)
                return r.fail(index(at, i), "key frames must rise strictly"), void(ok = false);
            t.keys.push_back({*frame, *value});
        }
    });
    return ok ? std::optional(t) : std::nullopt;
}

void readTimelineFields(Reader& r, const json& doc, RawSymbol& s) {
    // Stays unset when the file gives no frame count or a bad one.
    r.with(doc, "frames", "", [&](const json& x, const std::string& at) { s.frames = r.integer(x, at, 1); });
    r.with(doc, "labels", "", [&](const json& x, const std::string& at) {
        if (!x.is_object()) return r.fail(at, "must be an object of label: frame");
        // Created before any entry is read, so "labels": {} yields an empty set of labels that can
        // be told from no "labels" at all. The stops, cues and tracks below are treated the same
        // way.
        s.labels.emplace();
        for (const auto& [label, frame] : x.items())
            if (auto f = r.integer(frame, join(at, label), 1)) (*s.labels)[label] = *f;
    });
    r.with(doc, "stops", "", [&](const json& x, const std::string& at) {
        if (!x.is_array()) return r.fail(at, "must be a list of frames");
        s.stops.emplace();
        for (std::size_t i = 0; i < x.size(); ++i)
            if (auto f = r.integer(x[i], index(at, i), 1)) s.stops->insert(*f);
    });
    r.with(doc, "cues", "", [&](const json& x, const std::string& at) {
        if (!x.is_object()) return r.fail(at, "must be an object of \"frame\": cue");
        s.cues.emplace();
        for (const auto& [frame, cue] : x.items()) {
            // JSON keys are texts, so the frame number has to be parsed. At most six digits are
            // allowed, which keeps the number within 999,999 and lets stoi run without
            // overflowing.
            const bool digits =
                !frame.empty() && frame.size() < 7 &&
                std::all_of(frame.begin(), frame.end(), [](char c) { return c >= '0' && c <= '9'; });
            // The cue is read before the key is judged, so an entry that is wrong on both sides
            // gets both messages.
            auto name = r.string(cue, join(at, frame), false);
            // The order matters: stoi runs only once the key is known to be all digits.
            if (!digits || std::stoi(frame) < 1)
                r.fail(join(at, frame), "the key must be a frame number");
            else if (name)
                (*s.cues)[std::stoi(frame)] = *name;
        }
    });
}

// The document, or a discarded value after a failure naming the line and column of the fault.
json parsed(Reader& r, const std::string& text) {
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        const std::string what = e.what(); // "[json.exception.parse_error.101] parse error at line 3, ..."
        r.fail("", what.substr(what.find(']') + 2));
        // A discarded value cannot be mistaken for content: a file that holds just null parses
        // well and is refused later as not being an object.
        return json(json::value_t::discarded);
    }
}

} // namespace

RawSymbol SymbolReader::readSymbol(const std::string& file, const std::string& text,
                                   std::vector<std::string>& errors) {
    RawSymbol s;
    s.file = file;
    const auto slash = file.find_last_of('/');
    s.name = file.substr(slash == std::string::npos ? 0 : slash + 1);
    // Drops the last five characters, the length of ".json", without looking at what they are.
    // "pop/BasePop.json" gives "BasePop.json" above and "BasePop" here. The min keeps a shorter
    // name from wrapping the unsigned subtraction; it becomes "".
    s.name = s.name.substr(0, s.name.size() - std::min<std::size_t>(s.name.size(), 5));
    Reader r(file, errors);
    const json doc = parsed(r, text);
    // Even for a file that cannot be read, the result carries its file and name.
    if (doc.is_discarded() || !r.object(doc, "", kSymbolKeys)) return s;
    r.with(doc, "extends", "",
           [&](const json& x, const std::string& at) { s.extends = r.string(x, at, false).value_or(""); });
    readTimelineFields(r, doc, s);
    r.with(doc, "look", "", [&](const json& x, const std::string& at) { s.looks = readLooks(r, x, at); });
    r.with(doc, "children", "",
           [&](const json& x, const std::string& at) { s.children = readChildren(r, file, x, at); });
    r.with(doc, "tracks", "", [&](const json& x, const std::string& at) {
        if (!x.is_array()) return r.fail(at, "must be a list of tracks");
        s.tracks.emplace();
        // A track with faults is left out and the others are kept, in file order.
        for (std::size_t i = 0; i < x.size(); ++i)
            if (auto t = readTrack(r, x[i], index(at, i))) s.tracks->push_back(*t);
    });
    return s;
}

std::vector<PictureDef> SymbolReader::readPictures(const std::string& file, const std::string& text,
                                                   std::vector<std::string>& errors) {
    std::vector<PictureDef> out;
    Reader r(file, errors);
    const json doc = parsed(r, text);
    if (doc.is_discarded() || !r.object(doc, "", {"pictures"})) return out;
    // The conditional yields a temporary value, a copy when the key exists, and binding it to a
    // const reference keeps it alive to the end of the function. A file without "pictures" counts
    // as an empty list.
    const auto& list = doc.contains("pictures") ? doc["pictures"] : json::object();
    if (!list.is_object()) return r.fail("pictures", "must be an object of name: picture"), out;
    for (const auto& [name, v] : list.items()) {
        const std::string path = join("pictures", name);
        // An entry that is not an object is skipped; one with other faults is still added at the
        // end of the loop.
        if (!r.object(v, path, kPictureKeys)) continue;
        PictureDef p;
        p.name = name;
        if (v.contains("png")) {
            p.png = r.string(v["png"], join(path, "png"), false).value_or("");
            // No slash, backslash or ".." may appear, so the name cannot lead out of its folder,
            // and a bare ".png" is too short. An empty name was reported just above and is not
            // reported again.
            const bool plain = p.png.find_first_of("/\\") == std::string::npos &&
                               p.png.find("..") == std::string::npos && p.png.size() > 4 &&
                               p.png.ends_with(".png");
            if (!p.png.empty() && !plain)
                r.fail(join(path, "png"), "must be a plain file name ending in .png");
            for (const char* key : {"size", "color", "label"})
                if (v.contains(key))
                    r.fail(join(path, key), "a PNG picture takes its size and look from the file");
        } else {
            if (v.contains("symbol")) {
                p.symbol = r.string(v["symbol"], join(path, "symbol"), false).value_or("");
                if (v.contains("color"))
                    r.fail(join(path, "color"), "a drawn picture takes its colours from its symbol");
            }
            // Without a PNG the size must come from the file, even when a symbol draws the
            // picture.
            const auto size = v.contains("size") ? r.numbers(v["size"], join(path, "size"), 2) : std::nullopt;
            if (!v.contains("size")) r.fail(join(path, "size"), "missing (or give \"png\")");
            // The numbers are doubles, so the floor comparison is what refuses a size such as
            // 12.5. Width and height are set only after this test passes and otherwise stay 0.
            if (size && ((*size)[0] < 1 || (*size)[1] < 1 || (*size)[0] > 4096 || (*size)[1] > 4096 ||
                         std::floor((*size)[0]) != (*size)[0] || std::floor((*size)[1]) != (*size)[1]))
                r.fail(join(path, "size"), "must be whole numbers of pixels, 1 to 4096");
            else if (size)
                p.width = static_cast<int>((*size)[0]), p.height = static_cast<int>((*size)[1]);
            // With no colour given, the placeholder is light grey; an unreadable colour is
            // reported and leaves the default of PictureDef.
            p.color = v.contains("color") ? r.color(v["color"], join(path, "color")).value_or(p.color)
                                          : Color{200, 200, 200, 255};
            if (v.contains("label")) p.label = r.string(v["label"], join(path, "label")).value_or("");
        }
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace rt
