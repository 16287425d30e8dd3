/*
 * Walks down from the root one name at a time and gives up at the first name without a child.
 */
#include "lib/DrawnPath.h"

#include "runtime/Node.h"

#include <stdexcept>
#include <string>

rt::Node& DrawnPath::at(const rt::Node& root, std::string_view path) {
    const std::string_view full = path;
    const rt::Node* node = &root;
    while (node && !path.empty()) {
        const auto slash = path.find('/');
        node = node->childByName(path.substr(0, slash));
        // The last name leaves an empty rest, which ends the loop; a trailing slash does the same.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    if (!node)
        throw std::runtime_error(std::string(root.kind()) + ": no drawn child '" + std::string(full) + "'");
    return const_cast<rt::Node&>(*node);
}
