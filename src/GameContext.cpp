/*
 * Completes the definition with system sources and services before the context stores it as const,
 * keeps a non-owning pointer to the running game, and turns context pointers into weak references
 * that are checked at each dereference.
 */
#include "GameContext.h"

#include <stdexcept>

namespace {

GameContext* running = nullptr; // the running game's context

MainDef withSystemSources(MainDef def) {
    const RequestSources system = RequestSources::system();
    if (!def.sources.unixMillis) def.sources.unixMillis = system.unixMillis;
    if (!def.sources.random) def.sources.random = system.random;
    // def.loop is dereferenced here, so it must be set even when the caller supplies its own
    // services.
    def.services = platform::Services::withHeadless(std::move(def.services), *def.loop, def.stage,
                                                    def.assets / "app.xml");
    return def;
}

} // namespace

GameContext::GameContext(MainDef definition, rt::Node& root)
    : def(withSystemSources(std::move(definition))), classes(std::make_unique<rt::Registry>()), m_root(root) {
}

GameContext::~GameContext() {
    // A context that is not the running one leaves the pointer alone, so destroying an old context
    // does not unset its successor.
    if (running == this) running = nullptr;
}

GameContext* GameContext::getInstance() {
    return running;
}

void GameContext::setInstance(GameContext* context) {
    running = context;
}

GameRef::GameRef(GameContext* context) {
    // weak_from_this is empty until a shared pointer owns the context, so a GameRef made inside
    // the context's constructor would stay empty.
    if (context) m_context = context->weak_from_this();
}

GameRef::GameRef(const std::any& registryContext) {
    if (!registryContext.has_value()) return;
    // The pointer form of any_cast gives null for a wrong type instead of throwing bad_any_cast. A
    // stored null GameContext* passes this check and ends as an empty reference.
    GameContext* const* context = std::any_cast<GameContext*>(&registryContext);
    if (!context) throw std::invalid_argument("a registry context that is not the game's");
    *this = GameRef(*context);
}

GameContext& GameRef::operator*() const {
    GameContext* context = m_context.lock().get();
    if (!context) throw std::logic_error("the game context is gone");
    return *context;
}
