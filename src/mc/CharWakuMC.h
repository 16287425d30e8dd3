#pragma once
// One character frame of the character pop-up's pages: the character's picture, name and new mark,
// or the locked look ("？？？", and in the selection the grey picture). The frame takes touches as a
// whole; its page finds the frame under a tap and asks `getStat` whether it may be picked.
// Its page fills it with `changeWaku` and calls `_remove` when it is removed. (waku frame.)
#include "GameContext.h"
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"

class CharPhotoMC;

class CharWakuMC : public DrawnClass<CharWakuMC> {
public:
    static constexpr const char* SYMBOL = "CharWakuMC";
    static constexpr const char* LOCKED_NAME = "？？？";

    explicit CharWakuMC(const std::any& context);
    static rt::Contract contract();

    void changeWaku(int charNo); // shows the character as its state says
    void changeVisibleNew();     // hides the new mark
    int getCharNo() const { return charNo; }
    int getStat() const { return stat; } // 1: can be picked
    void _remove();

protected:
    void drawn() override;

private:
    CharPhotoMC& photo() const;

    GameRef game;
    int charNo = 0;
    int stat = 0;
};
