#pragma once
// The curtain of a scene change, drawn as the symbol "Loading": 18 frames and an inner clip `_in` of
// two frames (frame 2 is the variant shown before an interstitial). Its own frame actions: frame 1
// stops, hides it and moves it out of sight (x = -3000); frame 2 shows it at the centre of the stage
// (320, 560); frame 18 stops and takes it off the display. The scene controller swaps the scenes on
// frame 10 and holds the curtain on frame 11; it creates the curtain once and owns it for the run.
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"

class Loading : public DrawnClass<Loading> {
public:
    static constexpr int SWAP_FRAME = 10; // the scenes are swapped on this frame
    static constexpr int HOLD_FRAME = 11; // the controller holds the curtain here
    static constexpr int LAST_FRAME = 18; // the curtain removes itself here

    static constexpr const char* SYMBOL = "Loading";

    Loading(); // hidden, out of sight; `create` draws it and leaves it on frame 1

    static rt::Contract contract();

    rt::Clip* in() const; // `_in`

protected:
    void drawn() override;
};
