#pragma once
// The character profile of the game scene: the character's stories as plain lines of
// `_containerMC/_stageText`, locked ones too, none of them tappable. A main and an after entry of the
// same stage read alike.
#include "pop/PopClass.h"
#include "pop/ProfileBasePop.h"
#include "runtime/Contract.h"

class ProfilePop_2 : public PopClass<ProfilePop_2, ProfileBasePop> {
public:
    static constexpr const char* SYMBOL = "ProfilePop_2";

    explicit ProfilePop_2(const std::any& context) : PopClass(context) {}
    static rt::Contract contract();

    void popOpen(int charNo) override;
    bool play_loop() override;

protected:
    void drawn() override;
};
