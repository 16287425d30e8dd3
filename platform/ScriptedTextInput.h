#pragma once
// The text entry of tests and headless runs: the test types, erases and confirms, and each reaches
// the field as input of the loop, as the window's keys would; keys struck while no field takes text
// are lost, as on the desktop. Owned by the test; the loop must outlive it.
#include "platform/QueuedTextInput.h"

namespace platform {

class ScriptedTextInput : public QueuedTextInput {
public:
    using QueuedTextInput::QueuedTextInput;

    void type(const std::string& text) { typeKey(text); }
    void erase() { eraseKey(); }
    void confirm() { confirmKey(); }
    int begins() const { return m_begins; } // how often a field began to take text while none did

protected:
    void entryStarted() override { ++m_begins; }

private:
    int m_begins = 0;
};

} // namespace platform
