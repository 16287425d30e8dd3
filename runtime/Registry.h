#pragma once
// The class registry: game classes by name, each with a factory that makes a new instance and the
// contract of names it looks up (see Contract). The game creates instances by name as the drawn
// original did ("STAGE_" + tag, tag + "_KAKUDAI_" + n + "_MC", "MenuPop"); the library also asks the
// registry when it places a symbol child, so a child whose symbol is a registered class is made by that
// class. A name that is not registered is a normal "none" (null), never an error: a stage without a
// zoom view of some number simply has none.
//
// One registry is made by whoever builds the library (the game's application object, library_lint,
// tests); it outlives every library that refers to it.
//
// Factories. A factory gets the library (to draw the symbol: `library.build(*view, def.name,
// context)`) and the caller's context, which the runtime never looks into: the game passes its game
// context (`std::any` holding `GameContext*`), library_lint and tests pass an empty context. Every
// factory must make its instance with an empty context, calling out to nothing, because lint
// instantiates every class headless that way; the game's own set-up (`_start`) comes later.
//
//     registry.add("HIMITSU_KAKUDAI_3_MC", [](const rt::Library& library, const std::any& context) {
//         auto view = std::make_shared<ZoomDriver>(PATTERN, context);
//         library.build(*view, "HIMITSU_KAKUDAI_3_MC", context);
//         return view;
//     }, {.children = {{"_kakudaiItem1MC", rt::ChildKind::Hit}}, .labels = {"POP_OPEN"}});
//
// Generated registration (cmake/ClassRegistry.cmake). At configure time every `<Name>.cpp` directly
// in src/stage/ and src/kakudaiItem/ is listed in a generated file that declares and calls, in file
// name order,
//
//     void register_<Name>(rt::Registry& registry); // defined in <Name>.cpp, global namespace
//
// from one function `void registerGeneratedClasses(rt::Registry& registry)`. So each class file
// there defines that hook (adding its factory and contract) and nothing else is edited to add a
// class. With no class files the function registers nothing. Classes elsewhere (pop-ups, scene
// clips) register themselves from the game's own start-up code.
#include "runtime/Contract.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Library;
class Node;

class Registry {
public:
    using Factory = std::function<std::shared_ptr<Node>(const Library& library, const std::any& context)>;

    // Adds a class. An empty name, a name already registered or an empty factory throws
    // std::invalid_argument naming the class.
    void add(const std::string& name, Factory factory, Contract contract = {});

    bool has(std::string_view name) const;
    void remove(std::string_view name); // nothing if not registered
    // New instance of the class, or null if no class has that name.
    std::shared_ptr<Node> create(std::string_view name, const Library& library,
                                 const std::any& context = {}) const;
    // As create, for names the game builds from data (a stage tag and a number): only names of
    // upper-case letters, digits and '_' are looked up, so a stray tag finds nothing.
    std::shared_ptr<Node> createBuilt(std::string_view name, const Library& library,
                                      const std::any& context = {}) const;
    static bool isBuiltName(std::string_view name); // [A-Z0-9_]+

    const Contract* contract(std::string_view name) const; // null if not registered
    std::vector<std::string> names() const;                // every registered class, sorted

private:
    struct Entry {
        Factory factory;   // makes an instance
        Contract contract; // names it looks up
    };

    std::map<std::string, Entry, std::less<>> m_classes; // by class name
};

} // namespace rt
