#pragma once
// The extension host of tests: opens a ScriptedExtension for each id the test made available
// (`provide`), or the test's own fake given for it, null for any other, and keeps them so the test can script
// and read them.
#include "platform/ExtensionHost.h"
#include "platform/ScriptedExtension.h"

#include <map>

namespace platform {

class ScriptedExtensionHost : public ExtensionHost {
public:
    explicit ScriptedExtensionHost(rt::Loop& loop) : m_loop(loop) {}

    std::shared_ptr<Extension> open(const std::string& id) override;

    ScriptedExtension& provide(const std::string& id); // available from now on; the same one each open
    void provide(const std::string& id, std::shared_ptr<Extension> extension); // a fake of the test's own
    const std::vector<std::string>& opened() const { return m_opened; }        // every open asked, in order

private:
    rt::Loop& m_loop;
    std::map<std::string, std::shared_ptr<Extension>> m_provided;
    std::vector<std::string> m_opened;
};

} // namespace platform
