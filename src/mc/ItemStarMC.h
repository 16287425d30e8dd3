#pragma once
// A twinkling star of the HIMITSU stage: it waits its own number of frames, shows `_starMC` and plays
// its own timeline once (one twinkle), then hides and hops between its home position and a spot 40
// points right and 60 down. A once-only star ends after its first twinkle; the others repeat. The
// stage places four, calls `_start`, then `play_loop` every frame, and `_remove` when it goes. Until
// its first twinkle the star is hidden and its timeline stopped.
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"

#include <any>
#include <memory>

class ItemStarMC : public DrawnClass<ItemStarMC> {
public:
    static constexpr int STEP_END = 0;   // finished
    static constexpr int STEP_START = 1; // waiting
    static constexpr int STEP_PLAY = 2;  // twinkling

    static constexpr const char* SYMBOL = "ItemStarMC";

    static rt::Contract contract();

    void _start(int frames, bool once = false); // waits `frames` before each twinkle
    void _stop();                               // hides `_starMC` and stops the timeline
    void play_loop();
    void _remove();

    int getStat() const { return stat; } // 1 active, 0 finished for good
    int getStep() const { return step; }

protected:
    void drawn() override { init(); }

private:
    void init();
    void endTwinkle();

    rt::Handle starMC;    // the star drawing
    int stat = 1;         // 1 active, 0 finished
    int delayMax = 0;     // frames before each twinkle
    bool isFirst = false; // twinkle once only
    int stdFlg = 0;       // 0 at home, 1 shifted
    int step = STEP_END;  // animation state
    int delayCnt = 0;     // frames waited
};
