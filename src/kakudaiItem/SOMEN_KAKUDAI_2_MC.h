#pragma once
// The noodle catching of stage SOMEN: noodles of three colours flow down the bamboo one at a time, each
// colour at its own speed (the length of its stretch of `_somenAnimMC`, from `START_<c>` to `END_<c>`),
// and a tap sends the hand to close its chopsticks at `CLOSE_HASHI`. A noodle whose hit box overlaps
// the catching zone then is caught, dipped in the bowl and lights as many lamps of the ten-lamp meter
// as its colour's number (1 to 3); a full meter solves the stage. The colour of each noodle is drawn
// from `MyUtil::xGetRandom`, so a seeded source repeats a game.
//
// Placed in the stage's own drawing; the stage shows it, calls `gameStart` once and then `play_loop`
// every frame of its last waiting step, and reads `clearDentatuFlg`. Taps while the hand moves are lost.
#include "kakudaiItem/KakudaiBaseMC.h"

#include "runtime/Contract.h"

#include <array>
#include <memory>

namespace rt {
class Registry;
}

class SOMEN_KAKUDAI_2_MC : public KakudaiBaseMC {
public:
    using KakudaiBaseMC::KakudaiBaseMC;
    static constexpr int LIGHT_MAX = 10;
    static constexpr int SOMEN_TYPE_MAX = 3;
    enum Stat { STEP_END, STEP_TAIKI, STEP_CATCH_ANIM, STEP_CLEAR_ANIM };

    const char* kind() const override { return "SOMEN_KAKUDAI_2_MC"; }
    static rt::Contract contract();

    void init();      // the parts found and stopped, the tap on the whole view bound
    void gameStart(); // a new noodle flows and the hand waits open
    void play_loop() override;
    void _remove() override;

    int getAnimStat() const { return animStat; }
    int getSomenColor() const { return somenColor; }
    int getLightNum() const { return lightNum; }
    bool caught() const { return isCatch; }

private:
    void drawSomen();
    void waitFrame(bool tapped);
    void catchFrame();
    void clearFrame();
    void meterUpdate();
    std::shared_ptr<rt::Clip> part(const rt::Handle& h) const { return h.as<rt::Clip>(); }

    rt::Handle somenAnimMC, somenMC, hitAreaMC, somenHitAreaMC, handAnimMC, handMC, somenInShiruMC;
    std::array<rt::Handle, LIGHT_MAX> lights, lightColours; // a lamp and its colour, `_lightMC`
    int animStat = STEP_END;
    int somenColor = 1;
    bool isCatch = false;
    int lightNum = 0;
    int clearJunbiFlg = 0; // 1 once the meter is full
    int touchFlg = 0;      // a tap since the last frame
};

void register_SOMEN_KAKUDAI_2_MC(rt::Registry& registry);
