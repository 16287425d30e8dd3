/*
 * Both set-up calls go through `open`, which replaces the context and makes the first native call
 * on it; `call` drops the other operations while there is no context.
 */
#include "jp/tarnwillow/Tenjin.h"

Tenjin::~Tenjin() {
    if (m_context) m_context->dispose();
}

bool Tenjin::init(const std::string& key) {
    return open(FN_INIT, key);
}

bool Tenjin::initialize(const std::string& key) {
    return open(FN_INITIALIZE, key);
}

// The extension's own log events carry nothing the game acts on.
bool Tenjin::open(const char* function, const std::string& key) {
    // Disposed before the host is asked again, so a failed reopening leaves no context at all.
    if (m_context) m_context->dispose();
    m_context = m_host.open(EXTENSION_ID);
    if (!m_context) return false;
    m_context->onStatus([](const std::string&, const std::string&) {});
    m_context->call(function, {key});
    return true;
}

void Tenjin::call(const char* function, const std::vector<std::string>& arguments) {
    if (m_context) m_context->call(function, arguments);
}
