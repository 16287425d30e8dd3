/*
 * Each key becomes a closure queued on the loop; whether a field takes text is checked when the
 * key is struck and again when the closure runs.
 */
#include "platform/QueuedTextInput.h"

namespace platform {

void QueuedTextInput::begin(Handlers handlers) {
    // A begin during an entry only swaps the handlers, so keys already queued reach the new ones.
    m_handlers = std::move(handlers);
    if (!m_active) {
        m_active = true;
        entryStarted();
    }
}

void QueuedTextInput::end() {
    m_handlers = {};
    if (!m_active) return;
    m_active = false;
    entryEnded();
}

void QueuedTextInput::typeKey(const std::string& text) {
    if (!text.empty()) post(Key::Type, text);
}

void QueuedTextInput::eraseKey() {
    post(Key::Erase, "");
}

void QueuedTextInput::confirmKey() {
    post(Key::Confirm, "");
}

void QueuedTextInput::post(Key key, std::string text) {
    if (!m_active) return;
    m_loop.pushInput([this, alive = std::weak_ptr<int>(m_alive), key, text = std::move(text)] {
        // The weak pointer is tested first, since m_active may belong to a destroyed object.
        if (alive.expired() || !m_active) return;
        const Handlers h = m_handlers; // a handler may end or replace the entry
        if (key == Key::Type && h.typed) h.typed(text);
        if (key == Key::Erase && h.erased) h.erased();
        if (key == Key::Confirm && h.done) h.done();
    });
}

} // namespace platform
