#pragma once
// The ad-mediation extension of the tests' game: answers the video layer as its `script` says at the
// moment it is asked. A video of a kind is ready or not; a show ends after `length` as its result
// says: a rewarded video "finished" earns its reward then hides, "canceled" only hides, "failed"
// fails to display then hides, at once; an interstitial "finished" hides, "failed" fails at once.
// Events come later, as events of the loop, never inside a call; every call is logged. The harness
// gives it to the game as "jp.tarnwillow.Max".
#include "platform/Extension.h"
#include "runtime/Loop.h"

#include <memory>
#include <string>
#include <vector>

struct VideoScript {
    bool rewardReady = false;              // a rewarded video is loaded
    std::string rewardResult = "finished"; // how it ends
    bool interReady = false;               // an interstitial video is loaded
    std::string interResult = "finished";  // how it ends ("failed": it could not be shown)
    rt::Micros length = 5'000'000;         // from the show to its end, on the loop's clock
};

class ScriptedMax : public platform::Extension {
public:
    explicit ScriptedMax(rt::Loop& loop) : m_loop(loop) {}

    std::string call(const std::string& function, const std::vector<std::string>& arguments) override;
    void onStatus(Status handler) override { m_status = std::move(handler); }
    void dispose() override;

    VideoScript script;
    std::vector<std::string> calls; // function names, in order

private:
    void show(bool reward);
    void emit(const std::string& code, rt::Micros delay);

    rt::Loop& m_loop;
    Status m_status;
    bool m_disposed = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // owner of the queued events
};
