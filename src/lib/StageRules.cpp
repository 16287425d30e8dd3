#include "lib/StageRules.h"

#include "GeneratedClasses.h"

#include "runtime/Registry.h"

#include <functional>
#include <map>
#include <string>

namespace {

using Rows = std::map<std::string, const StageRules::Row*, std::less<>>;

Rows& rows() {
    static Rows registered;
    return registered;
}

// The play state asks before any scene registers the game's classes, so the first question
// registers them once on a registry of its own, which the definitions' rows outlive.
void registerOnce() {
    static const bool done = [] {
        rt::Registry classes;
        registerGeneratedClasses(classes);
        return true;
    }();
    (void)done;
}

const StageRules::Row DEFAULTS{};

} // namespace

void StageRules::add(std::string_view stage, const Row& row) {
    rows().insert_or_assign(std::string(stage), &row);
}

const StageRules::Row& StageRules::of(std::string_view stage) {
    registerOnce();
    const auto it = rows().find(stage);
    return it == rows().end() ? DEFAULTS : *it->second;
}
