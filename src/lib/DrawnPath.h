#pragma once
// Finds a drawn child by a '/' path of names below a clip ("_containerMC/_adBtn"), for the pop-ups that
// reach deep into their drawn layout. The names are proven by each class's contract before play, so
// a miss is a programming error: it throws std::runtime_error naming the owner and the path. No state.
#include <string_view>

namespace rt {
class Node;
}

class DrawnPath {
public:
    DrawnPath() = delete;

    static rt::Node& at(const rt::Node& root, std::string_view path); // "" is the root itself
};
