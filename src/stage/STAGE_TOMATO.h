#pragma once
// Stage 1, TOMATO: the boy finds a dirty tomato (item 1), washes it in zoom view 1 and the clean
// tomato (item 2) solves the stage. Character 1 has two regular talks: talk 1 until the tomato is
// picked up, talk 2 after. Dropping the tomato on the character or on the faucet plays an event talk
// and sends the item back. Made by the game scene through the class registry.
#include "stage/STAGE_BASE.h"

#include "runtime/Contract.h"

class STAGE_TOMATO : public STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;
    const char* kind() const override { return "STAGE_TOMATO"; }
    static rt::Contract contract();

    void _start(bool _isAfter = false) override;
    void chengeStep(const std::string& _step) override;
    void onItem1() override;
    bool hitTestMC(SwipeItemMC& _mc) override;
};

namespace rt {
class Registry;
}
void register_STAGE_TOMATO(rt::Registry& registry);
