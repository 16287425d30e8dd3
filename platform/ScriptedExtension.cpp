/*
 * Calls are logged and answered from a table at once, while the statuses scripted for the function
 * go out as loop timers; disposal ends both.
 */
#include "platform/ScriptedExtension.h"

namespace platform {

std::string ScriptedExtension::call(const std::string& function, const std::vector<std::string>& arguments) {
    if (m_disposed) return "";
    m_calls.push_back({function, arguments});
    // Equal keys of a multimap keep their insertion order, so two statuses scripted for one
    // function are emitted in the order they were added.
    const auto [first, last] = m_after.equal_range(function);
    for (auto it = first; it != last; ++it)
        emit(it->second.first, it->second.second);
    const auto found = m_results.find(function);
    return found == m_results.end() ? "" : found->second;
}

void ScriptedExtension::dispose() {
    m_disposed = true;
    m_status = nullptr;
    m_alive = std::make_shared<int>(0); // drops the events still queued
}

void ScriptedExtension::after(const std::string& function, std::string code, std::string level) {
    m_after.emplace(function, std::pair{std::move(code), std::move(level)});
}

void ScriptedExtension::emit(std::string code, std::string level, rt::Micros delay) {
    m_loop.after(
        delay,
        [this, code = std::move(code), level = std::move(level)] {
            // An emit after dispose is queued under the new owner, so these checks are what
            // silence it.
            if (!m_disposed && m_status) m_status(code, level);
        },
        m_alive);
}

} // namespace platform
