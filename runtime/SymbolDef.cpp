/*
 * Finds a child by exact name, giving the first match or null.
 */
#include "runtime/SymbolDef.h"

namespace rt {

const ChildDef* SymbolDef::child(const std::string& childName) const {
    for (const auto& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

} // namespace rt
