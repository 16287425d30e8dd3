#pragma once
// The zoom views where something stuck out of reach is knocked down by a dropped item: the hit is
// the definition's drop row (the sound, the stuck thing hidden, the field the stage is told); then
// the base locks the input, waits `WAIT_FRAMES` and plays the falling thing from its label, and at
// its last frame the fallen thing is given, the falling clip hidden and the input unlocked.
#include "kakudaiItem/ZoomDriver.h"

// The fall that follows the hit of `item`.
struct KnockDown {
    int item;          // the drop whose row hits
    const char* fall;  // the falling thing, hidden until the hit
    const char* label; // where its fall starts
    int gives;         // the item given at the fall's last frame
};

class KakudaiKnockDown : public ZoomDriver {
public:
    static constexpr int STEP_END = 0;
    static constexpr int STEP_TAIKI = 1;
    static constexpr int STEP_DELAY = 2;
    static constexpr int STEP_FALL = 3;
    static constexpr int WAIT_FRAMES = 9; // int(24 fps x 0.4 s)

    KakudaiKnockDown(const zoomdef::ZoomDef& def, const KnockDown& fall, const std::any& context);

    // Registers the view; its contract adds the falling clip and its label to the definition's names.
    static void regist(rt::Registry& registry, const zoomdef::ZoomDef& def, const KnockDown& fall);

    void init() override;
    bool hitTestSwipeItem(SwipeItemMC& item) override;
    int getAnimStat() const { return animStat; }

private:
    void startFall();

    const KnockDown& knock;
    int animStat = STEP_TAIKI;
};
