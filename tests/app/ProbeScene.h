#pragma once
// A scene for the controller tests: it logs every call the controller makes on it ("A._start", ...)
// into a log shared by all probes, and can carry many children or a deferred handler.
#include "runtime/Clip.h"
#include "runtime/Shape.h"
#include "system/IFScene.h"

#include <memory>
#include <string>
#include <vector>

class ProbeScene : public rt::Clip, public IFScene {
public:
    ProbeScene(std::string id, std::shared_ptr<std::vector<std::string>> log, int children = 0)
        : m_id(std::move(id)), m_log(std::move(log)) {
        for (int i = 0; i < children; ++i)
            addChild(std::make_shared<rt::Shape>());
    }

    void _start() override { note("_start"); }
    void play_loop() override {}
    void _remove() override { note("_remove"); }
    void _delete() override { note("_delete"); }
    void _taiki() override { note("_taiki"); }
    void _fukki() override { note("_fukki"); }
    void _chudan() override { note("_chudan"); }
    void _active() override { note("_active"); }

private:
    void note(const char* call) { m_log->push_back(m_id + "." + call); }

    std::string m_id;
    std::shared_ptr<std::vector<std::string>> m_log;
};
