#pragma once
// The game's own interstitial as drawn (see `BaseInterAdMC` for what it does): the symbol
// "InterAdMC", two frames (1: the resume and failed-video display, 2: the idle display), a dim
// backdrop that takes the touches meant for the game beneath, a panel whose plate names the display,
// and `houchiAd` holding the ad area `ad_dummy` (a guide: its place and size are the slot's, it is
// never seen) and the close button `close_btn`. The ad manager makes the one instance with `create`
// and then `setUp`.
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"
#include "system/BaseInterAdMC.h"

class InterAdMC : public DrawnClass<InterAdMC, BaseInterAdMC> {
public:
    static constexpr const char* SYMBOL = "InterAdMC";

    static rt::Contract contract();

protected:
    void drawn() override;
};
