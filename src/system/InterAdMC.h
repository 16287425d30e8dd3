#pragma once
// The game's own interstitial clip (see `BaseInterAdMC`); the ad manager makes one with
// `useInterAdMC`. It adds nothing to its base yet: the drawn clip comes with the advertising work.
#include "system/BaseInterAdMC.h"

class InterAdMC : public BaseInterAdMC {
public:
    using BaseInterAdMC::BaseInterAdMC;
};
