#pragma once
// The shared mechanism of the text-entry sides: keys are queued as input of the loop and reach the
// handlers of the field that takes text when the loop delivers them; keys struck while no field takes
// text, or delivered after `end`, are lost. A side feeds it through `typeKey`, `eraseKey` and
// `confirmKey`, and may watch begin and end (`entryStarted`, `entryEnded`). On the loop's thread;
// the loop outlives it.
#include "platform/TextInput.h"
#include "runtime/Loop.h"

#include <memory>

namespace platform {

class QueuedTextInput : public TextInput {
public:
    explicit QueuedTextInput(rt::Loop& loop) : m_loop(loop) {}

    void begin(Handlers handlers) override;
    void end() override;
    bool active() const override { return m_active; }

protected:
    void typeKey(const std::string& text); // nothing for an empty text
    void eraseKey();
    void confirmKey();
    virtual void entryStarted() {} // a field began to take text while none did
    virtual void entryEnded() {}   // no field takes text any more

private:
    enum class Key { Type, Erase, Confirm };
    void post(Key key, std::string text);

    rt::Loop& m_loop;
    Handlers m_handlers;
    bool m_active = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // owner of the keys still queued
};

} // namespace platform
