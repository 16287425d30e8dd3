#pragma once
// The black cover a stage's own game fades over to change what lies beneath it (a retry, the next
// level): the cover is shown clear and darkens by `darken` a frame; on the frame it reaches full
// black it is held there and `step` says `Black`, so the owner changes the scene unseen; it stays
// black for `hold` frames more, then lifts by `lift` a frame; on the first frame it would go below
// clear it is hidden, put back to full opacity, and `step` says `Clear`.
//
// The opacity is counted in whole steps from the start of each phase, so a step of 0.1 reaches black
// on the tenth frame and clears on the eleventh, as the frames are counted, with no drift of sums.
#include "runtime/Handle.h"

class CoverFade {
public:
    struct Pace {
        double darken = 0.1; // opacity gained per frame
        int hold = 9;        // frames held at full black after the frame that reached it
        double lift = 0.1;   // opacity lost per frame
    };
    enum class Event { None, Black, Clear };

    explicit CoverFade(Pace p) : pace(p) {}

    void start(const rt::Handle& cover); // shown at opacity 0; darkens from the next frame
    bool running() const { return phase != Phase::Idle; }
    Event step(); // one frame of the fade; None while idle

private:
    enum class Phase { Idle, Darkening, Holding, Lifting };

    void show(double alpha) const;

    Pace pace;
    rt::Handle cover;
    Phase phase = Phase::Idle;
    int frames = 0; // frames of the current phase
};
