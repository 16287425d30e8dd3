#include "GlueDoubles.h"

#include "runtime/Registry.h"

namespace {

std::string className(const std::string& tag, int no) {
    return tag + "_KAKUDAI_" + std::to_string(no) + "_MC";
}

} // namespace

GlueView& GlueDoubles::add(const std::string& tag, int no, int parent) {
    return standIn(className(tag, no), parent);
}

GlueView& GlueDoubles::addLive(const std::string& name) {
    return standIn(name, 0);
}

GlueView& GlueDoubles::made(const std::string& tag, int no) const {
    return *views.at(className(tag, no));
}

bool GlueDoubles::built(const std::string& tag, int no) const {
    return builtNames.count(className(tag, no)) > 0;
}

// The double is made before the item view asks, so that the test can set it up; the registry's factory
// hands out that one instance, once.
GlueView& GlueDoubles::standIn(const std::string& name, int parent) {
    auto view = std::make_shared<GlueView>(fixture.h().game().registryContext(), parent);
    views[name] = view;
    auto& registry = const_cast<rt::Registry&>(fixture.h().game().registry());
    registry.remove(name);
    registry.add(name, [this, name](const rt::Library&, const std::any&) {
        builtNames[name] = true;
        return views.at(name);
    });
    return *view;
}
