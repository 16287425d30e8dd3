#pragma once
// The desktop's ad-mediation extension ("jp.tarnwillow.Max"), our own stand-in for the phone's: its
// one network always has a video. Initialising answers "didInitializeSdk"; a load makes the video of
// that unit ready and answers "didLoad"; a show of a ready video puts a DesktopVideoOverlay on top of
// the stage and answers "didDisplay", then at the overlay's end a rewarded video that was watched to
// the end "didRewardUser" and every video "didHide"; a show of a video not ready answers
// "didFailToDisplay" and "didHide". Each event carries its unit's id in the level text
// ("AdUnitID:<id>,AdNetworkName:Desktop,Placement:,CreativeId:desktop"). Events are queued on the
// loop, never delivered inside a call; after `dispose` none comes and the overlay goes.
// Opened by DesktopExtensionHost; the loop and the stage outlive it.
#include "platform/DesktopVideoOverlay.h"
#include "platform/Extension.h"
#include "runtime/Loop.h"

#include <memory>
#include <string>

namespace rt {
class Stage;
}

namespace platform {

class DesktopMax : public Extension {
public:
    static constexpr rt::Micros VIDEO_LENGTH = 5'000'000;

    DesktopMax(rt::Loop& loop, rt::Stage* stage);
    ~DesktopMax() override;

    std::string call(const std::string& function, const std::vector<std::string>& arguments) override;
    void onStatus(Status handler) override { m_status = std::move(handler); }
    void dispose() override;

    const std::shared_ptr<DesktopVideoOverlay>& overlay() const { return m_overlay; } // null between shows

private:
    struct Unit {
        std::string id;
        bool ready = false;
    };
    std::string show(Unit& unit, bool reward);
    void ended(bool reward, bool watched);
    void emit(const std::string& code, const Unit& unit);
    void takeOverlayAway();

    rt::Loop& m_loop;
    rt::Stage* m_stage;
    Status m_status;
    Unit m_reward, m_inter;
    std::shared_ptr<DesktopVideoOverlay> m_overlay;
    bool m_disposed = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // owner of the queued events
};

} // namespace platform
