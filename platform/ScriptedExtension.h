#pragma once
// One extension of tests: logs every call, answers each function with its scripted result ("" when
// none), and sends the status events the test asks for as events of the loop, never inside a call.
// A status scripted `after` a function follows every call of it. Made by ScriptedExtensionHost.
#include "platform/Extension.h"
#include "runtime/Loop.h"

#include <map>
#include <memory>
#include <utility>

namespace platform {

class ScriptedExtension : public Extension {
public:
    struct Call {
        std::string function;
        std::vector<std::string> arguments;
    };

    explicit ScriptedExtension(rt::Loop& loop) : m_loop(loop) {}

    std::string call(const std::string& function, const std::vector<std::string>& arguments) override;
    void onStatus(Status handler) override { m_status = std::move(handler); }
    void dispose() override;

    void answer(const std::string& function, std::string result) { m_results[function] = std::move(result); }
    void after(const std::string& function, std::string code, std::string level);
    void emit(std::string code, std::string level, rt::Micros delay = 0); // a status event, later
    const std::vector<Call>& calls() const { return m_calls; }
    bool disposed() const { return m_disposed; }

private:
    rt::Loop& m_loop;
    Status m_status;
    std::map<std::string, std::string> m_results;
    std::multimap<std::string, std::pair<std::string, std::string>> m_after; // function -> code, level
    std::vector<Call> m_calls;
    bool m_disposed = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // owner of the queued events
};

} // namespace platform
