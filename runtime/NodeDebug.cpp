/*
 * Two separate jobs live here: resolving a path to a node, and writing a subtree as indented text.
 * A lookup splits the path into segments and walks the children depth first with backtracking,
 * remembering the node that satisfied the most segments. That memory is used only when the lookup
 * fails, to say how far the path got and what was found there instead. A dump is a plain recursion
 * in which each node appends its line to one shared string.
 */
#include "runtime/NodeDebug.h"

#include "runtime/Clip.h"
#include "runtime/Node.h"
#include "runtime/Picture.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

#include <charconv>
#include <vector>

namespace rt {

namespace {

// The segments are views into the caller's text, so that text must outlive them. Empty segments
// are dropped: "/a//b/" gives "a" and "b", and an empty path gives none, which makes the lookup
// return its starting node.
std::vector<std::string_view> split(std::string_view path) {
    std::vector<std::string_view> segments;
    while (!path.empty()) {
        const std::size_t cut = path.find('/');
        if (cut != 0) segments.push_back(path.substr(0, cut));
        if (cut == std::string_view::npos) break;
        path.remove_prefix(cut + 1);
    }
    return segments;
}

class Finder {
public:
    explicit Finder(std::vector<std::string_view> segments) : m_segments(std::move(segments)) {}

    // Matches m_segments[i..] against the descendants of `node`; first match in tree order.
    Node* match(Node& node, std::size_t i) {
        if (i == m_segments.size()) return &node;
        if (m_segments[i] != "**") {
            for (const auto& child : node.children()) {
                if (child->name() != m_segments[i]) continue;
                note(*child, i + 1);
                if (Node* found = match(*child, i + 1)) return found;
            }
            return nullptr;
        }
        // A closing "**" accepts zero levels, so it yields the node reached so far without looking
        // at its children.
        if (i + 1 == m_segments.size()) return &node;
        for (const auto& child : node.children()) {
            // Each child is first tried as the end of the gap, then searched with the same "**"
            // still open, before its next sibling is looked at. This keeps the result in tree
            // order, and a child whose subtree fails the rest of the path does not stop the
            // search.
            if (child->name() == m_segments[i + 1]) {
                note(*child, i + 2);
                if (Node* found = match(*child, i + 2)) return found;
            }
            if (Node* found = match(*child, i)) return found;
        }
        return nullptr;
    }

    Node* deepest() const { return m_deepest; }
    std::size_t deepestCount() const { return m_deepestCount; }

private:
    void note(Node& node, std::size_t matched) {
        if (matched <= m_deepestCount) return;
        m_deepestCount = matched;
        m_deepest = &node;
    }

    std::vector<std::string_view> m_segments; // the path, split
    Node* m_deepest = nullptr;                // node that matched the most segments
    std::size_t m_deepestCount = 0;           // segments it matched
};

std::string pathOf(const Node& node, const Node& from) {
    std::string path;
    // Climbs the parent links, putting each name in front, and stops below `from`. The result
    // starts with a slash that substr removes; it is empty only when both nodes are the same.
    for (const Node* n = &node; n && n != &from; n = n->parent())
        path = "/" + n->name() + path;
    return path.empty() ? "(start)" : path.substr(1);
}

std::string number(double v) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return error == std::errc{} ? std::string(buffer, end) : "?";
}

void describe(std::string& out, const Node& n) {
    out += n.kind();
    out += " \"" + n.name() + "\" (" + number(n.x()) + ", " + number(n.y()) + ")";
    const auto* clip = dynamic_cast<const Clip*>(&n);
    if (clip) {
        out += " frame " + std::to_string(clip->currentFrame()) + "/" + std::to_string(clip->totalFrames());
        if (!clip->currentLabel().empty()) out += " [" + clip->currentLabel() + "]";
        if (clip->isPlaying()) out += " playing";
    }
    if (const auto* field = dynamic_cast<const TextField*>(&n)) out += " text \"" + field->text() + "\"";
    // A clip's look is not among its children, so the walk would not reach it; its label is
    // printed on the clip's own line.
    if (const auto* shape = dynamic_cast<const Shape*>(clip ? clip->look() : &n);
        shape && !shape->label().text.empty())
        out += std::string(shape->label().debug ? " label \"" : " words \"") + shape->label().text + "\"";
    if (const auto* picture = dynamic_cast<const Picture*>(&n))
        out += " picture \"" + picture->pictureName() + "\"";
    if (!n.visible()) out += " hidden";
    if (n.alphaMilli() != 1000) out += " alpha " + number(n.alpha());
    if (n.scaleX() != 1 || n.scaleY() != 1) out += " scale " + number(n.scaleX()) + "x" + number(n.scaleY());
    if (n.rotation() != 0) out += " rotation " + number(n.rotation());
    if (!n.touchEnabled()) out += " touch-off";
    if (!n.touchChildren()) out += " children-touch-off";
}

void dump(std::string& out, const Node& n, int depth) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    describe(out, n);
    out += '\n';
    for (const auto& child : n.children())
        dump(out, *child, depth + 1);
}

} // namespace

FindResult NodeDebug::find(Node& from, std::string_view path) {
    Finder finder(split(path));
    if (Node* found = finder.match(from, 0)) return {found, {}};
    // With no segment matched there is no deepest node, and the starting node's children are
    // listed.
    const Node& deepest = finder.deepest() ? *finder.deepest() : from;
    std::string error = "no node at '" + std::string(path) + "'; deepest match '" + pathOf(deepest, from) +
                        "' (" + std::to_string(finder.deepestCount()) + " of " +
                        std::to_string(split(path).size()) + " segments); its children:";
    if (deepest.numChildren() == 0) error += " none";
    for (const auto& child : deepest.children())
        error += std::string(" ") + child->kind() + " \"" + child->name() + "\"";
    return {nullptr, error};
}

std::string NodeDebug::dumpTree(const Node& root) {
    std::string out;
    dump(out, root, 0);
    return out;
}

} // namespace rt
