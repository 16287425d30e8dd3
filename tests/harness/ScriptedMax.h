#pragma once
// The ad-mediation extension of the tests' game: answers the video layer as its `script` says at the
// moment it is asked. Initialising it starts the mediation ("didInitializeSdk"); a load of a kind ends
// in "didLoad" or, when scripted, "didFailToLoad"; a video of a kind is ready or not as scripted. A
// show ends after `length` as its result says: a rewarded video "finished" earns its reward then
// hides, "clicked" is tapped then hides, "canceled" only hides, "failed" fails to display then hides
// at once, "silent" never ends; an interstitial "finished" hides, "failed" fails at once. Every event
// carries the unit id that the layer set up ("AdUnitID:<id>,AdNetworkName:Test"). Events come later,
// as events of the loop, never inside a call; every call is logged. Opening it again after `dispose`
// (a new start of the mediation) makes it live again. The harness gives it as "jp.tarnwillow.Max".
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
    bool rewardLoadFails = false;          // loads answer "didFailToLoad"
    bool interLoadFails = false;
    rt::Micros length = 5'000'000; // from the show to its end, on the loop's clock
};

class ScriptedMax : public platform::Extension {
public:
    explicit ScriptedMax(rt::Loop& loop) : m_loop(loop) {}

    std::string call(const std::string& function, const std::vector<std::string>& arguments) override;
    void onStatus(Status handler) override;
    void dispose() override;

    void emit(const std::string& code, const std::string& level, rt::Micros delay = 0); // later
    std::string levelOf(bool reward) const; // the level text of that unit's events

    VideoScript script;
    std::vector<std::string> calls;    // function names, in order
    std::string rewardUnit, interUnit; // as the layer set them up

private:
    void show(bool reward);

    rt::Loop& m_loop;
    Status m_status;
    bool m_disposed = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // owner of the queued events
};
