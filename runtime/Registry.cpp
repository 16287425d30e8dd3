/*
 * Keeps classes in one ordered map that every lookup shares. Adding checks its input before
 * touching the map, so a refused class leaves the registry as it was. Creating finds the entry and
 * runs its factory, and an unknown name gives null.
 */
#include "runtime/Registry.h"

#include "runtime/Node.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

void Registry::add(const std::string& name, Factory factory, Contract contract) {
    if (name.empty()) throw std::invalid_argument("Registry::add: a class needs a name");
    if (!factory) throw std::invalid_argument("Registry::add: class '" + name + "' has no factory");
    // Checked here because emplace would silently keep the first entry.
    if (m_classes.count(name))
        throw std::invalid_argument("Registry::add: class '" + name + "' is registered twice");
    m_classes.emplace(name, Entry{std::move(factory), std::move(contract)});
}

bool Registry::has(std::string_view name) const {
    return m_classes.find(name) != m_classes.end();
}

void Registry::remove(std::string_view name) {
    const auto it = m_classes.find(name);
    if (it != m_classes.end()) m_classes.erase(it);
}

std::shared_ptr<Node> Registry::create(std::string_view name, const Library& library,
                                       const std::any& context) const {
    const auto it = m_classes.find(name);
    if (it == m_classes.end()) return nullptr;
    return it->second.factory(library, context);
}

std::shared_ptr<Node> Registry::createBuilt(std::string_view name, const Library& library,
                                            const std::any& context) const {
    // "STAGE_1" goes on to create, but "MenuPop" gives null even when registered, because of its
    // lower-case letters.
    return isBuiltName(name) ? create(name, library, context) : nullptr;
}

bool Registry::isBuiltName(std::string_view name) {
    // The empty test is needed, as all_of is true for an empty range.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

const Contract* Registry::contract(std::string_view name) const {
    const auto it = m_classes.find(name);
    // Points into the map's own entry: adding other classes leaves it valid, removing this one
    // does not.
    return it == m_classes.end() ? nullptr : &it->second.contract;
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : m_classes)
        out.push_back(name);
    return out;
}

} // namespace rt
