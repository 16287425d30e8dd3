#pragma once
// Debug helpers for tests and the harness: find a node by path and print a tree.
//
// A path is child names joined by '/', looked up from the given node's children down:
// "GameScene/_menuPop/_closeBtn". A "**" segment matches any number of levels, none included:
// "GameScene/**/_closeBtn". When several nodes match, the first in tree order (parent before children,
// children bottom first) wins. A clip's looks are not searched.
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class Node;

struct FindResult {
    Node* node = nullptr; // valid while the node stays in the tree
    std::string error;    // on failure: the deepest match and its children, for the test log
};

class NodeDebug {
public:
    static FindResult find(Node& from, std::string_view path);
    // One line per node, two spaces per level: kind, name, position, frame and label of clips,
    // text of fields, and the flags that differ from the defaults (hidden, alpha, touch off...).
    static std::string dumpTree(const Node& root);
};

} // namespace rt
