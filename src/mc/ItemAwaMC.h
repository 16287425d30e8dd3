#pragma once
// A column of rising bubbles: four drawn bubble clips (`_awa1MC` to `_awa4MC`) that take turns, each
// playing from "AWA_START" until it shows "AWA_END", starting from a random one. The FISH stage places
// three in its diving scene; it calls `startAwa`, then `play_loop` every frame while `getStat` is not
// 0, and `_remove` when it goes. The clip has no frame handler of its own and takes no touches.
// Glossary: awa bubble.
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"

#include <any>
#include <array>
#include <memory>

class ItemAwaMC : public DrawnClass<ItemAwaMC> {
public:
    static constexpr int AWA_MAX = 4;  // bubble clips
    static constexpr int STEP_END = 0; // idle
    static constexpr int STEP_AWA = 1; // bubbling

    static constexpr const char* SYMBOL = "ItemAwaMC";

    // Draws the symbol, binds the bubbles, picks the first at random (MyUtil::xGetRandom) and hides
    // all four.
    static rt::Contract contract();

    void startAwa(); // shows bubble `awaNo` and plays it from "AWA_START"
    void play_loop();
    void stopAwa(); // hides the current bubble on its frame 1, stopped
    int getStat() const { return stat; }
    void _remove();

protected:
    void drawn() override { init(); }

private:
    void init();
    rt::Clip* bubble() const; // the bubble in use, or null once removed

    std::array<rt::Handle, AWA_MAX> awaMC; // the four bubble clips
    int awaNo = 1;                         // bubble in use, 1 to 4
    int stat = 0;                          // 1 while bubbling
    int step = STEP_END;                   // animation state
};
