#pragma once
// The share sheet of tests: keeps every share it was given and stays open until the test ends it
// with `finish`, whose event and the close then follow as events of the loop. `opens` false: the
// sheet cannot be opened and `share` fails; `throws` true: `share` throws. Owned by the test; the loop must
// outlive it.
#include "platform/ShareSheet.h"
#include "runtime/Loop.h"

#include <vector>

namespace platform {

class ScriptedShareSheet : public ShareSheet {
public:
    struct Shared {
        std::string text;
        bool picture = false;
        std::string address;
    };

    explicit ScriptedShareSheet(rt::Loop& loop) : m_loop(loop) {}

    bool supported() const override { return isSupported; }
    void listen(std::function<void(Event)> handler) override { m_handler = std::move(handler); }
    bool share(const std::string& text, const std::shared_ptr<const rt::Bitmap>& picture,
               const std::string& address) override;

    void finish(Event how); // the player ends the share: `how`, then Closed
    void send(Event event); // one event alone, as a sheet that misbehaves might send it
    const std::vector<Shared>& shared() const { return m_shared; }

    bool isSupported = true;
    bool opens = true;
    bool throws = false;

private:
    rt::Loop& m_loop;
    std::function<void(Event)> m_handler;
    std::vector<Shared> m_shared;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // owner of the queued events
};

} // namespace platform
