#pragma once
// A column of rising bubbles: four drawn bubble clips (`_awa1MC` to `_awa4MC`) that take turns, each
// playing from "AWA_START" until it shows "AWA_END", starting from a random one. The FISH stage places
// three in its diving scene; it calls `startAwa`, then `play_loop` every frame while `getStat` is not
// 0, and `_remove` when it goes. The clip has no frame handler of its own and takes no touches.
// Glossary: awa bubble.
#include "runtime/Clip.h"
#include "runtime/Contract.h"

#include <any>
#include <array>
#include <memory>

namespace rt {
class Library;
class Registry;
} // namespace rt

class ItemAwaMC : public rt::Clip {
public:
    static constexpr int AWA_MAX = 4;  // bubble clips
    static constexpr int STEP_END = 0; // idle
    static constexpr int STEP_AWA = 1; // bubbling

    const char* kind() const override { return "ItemAwaMC"; }

    // Draws the symbol, binds the bubbles, picks the first at random (MyUtil::xGetRandom) and hides
    // all four.
    static std::shared_ptr<ItemAwaMC> create(const rt::Library& library, const std::any& context = {});
    static void regist(rt::Registry& registry); // class "ItemAwaMC" and its contract
    static rt::Contract contract();

    void startAwa(); // shows bubble `awaNo` and plays it from "AWA_START"
    void play_loop();
    void stopAwa(); // hides the current bubble on its frame 1, stopped
    int getStat() const { return stat; }
    void _remove();

private:
    void init();
    rt::Clip* bubble() const; // the bubble in use, or null once removed

    std::array<rt::Handle, AWA_MAX> awaMC; // the four bubble clips
    int awaNo = 1;                         // bubble in use, 1 to 4
    int stat = 0;                          // 1 while bubbling
    int step = STEP_END;                   // animation state
};
