#pragma once
// One firefly of the HOTARU stage: a light (`_hotaruMC`) of random size and brightness that glows up
// to half opacity, stays lit, fades out and stays dark, each pause 2.5 s, drifting diagonally one
// point per axis per frame while lit, fading or dark and swinging back after each dark pause. The
// stage makes twenty in code, calls `startHotaru`, then `play_loop` every frame, and `_remove` when it
// goes. Random numbers come from MyUtil::xGetRandom; times count frames at the frame rate given on
// creation. The clip takes no touches. Glossary: hotaru firefly.
#include "runtime/Clip.h"
#include "runtime/Contract.h"

#include <any>
#include <memory>

namespace rt {
class Library;
class Registry;
} // namespace rt

class ItemHotaruMC : public rt::Clip {
public:
    static constexpr int ALPHA_MAX = 10;
    static constexpr int STAT_MAX = 4;
    static constexpr int MOVE_X_MAX = 2;
    static constexpr int MOVE_Y_MAX = 2;
    static constexpr int DELAY_MAX = 60;
    static constexpr int STEP_END = 0;         // idle
    static constexpr int STEP_START = 1;       // glowing up
    static constexpr int STEP_START_DELAY = 2; // lit
    static constexpr int STEP_FADE = 3;        // fading
    static constexpr int STEP_FADE_DELAY = 4;  // dark

    const char* kind() const override { return "ItemHotaruMC"; }

    // Draws the symbol, switches input off, hides the light and gives it a random opacity and size.
    static std::shared_ptr<ItemHotaruMC> create(const rt::Library& library, int fps);
    static void regist(rt::Registry& registry); // class "ItemHotaruMC" and its contract
    static rt::Contract contract();

    void startHotaru();  // shows the light in a random state with a random count, then setDirection
    void setDirection(); // random drift: +1 or -1 point per frame on each axis
    void play_loop();
    void _remove();

    // Read-outs for the owner and tests.
    int getStep() const { return step; }
    int getDelayCnt() const { return delayCnt; }
    int getMoveX() const { return moveX; }
    int getMoveY() const { return moveY; }
    rt::Node* light() const; // the light, or null once removed

private:
    void init(int framesPerSecond);
    void glowUp(rt::Node& hotaru);
    void fade(rt::Node& hotaru);
    bool pauseOver(); // counts one frame of a pause; true when it has lasted 2.5 s

    int fps = 24;
    rt::Handle hotaruMC; // the light
    int step = STEP_END; // animation state
    int delayCnt = 0;    // frames of the current pause
    int moveX = 1;       // drift, points per frame
    int moveY = 1;       //
};
