#pragma once
// A character frame of the extra-story condition pop-up: the character's picture and name once
// open, "？？？" and no picture while locked. Takes no touches. Its pop-up fills and removes it.
#include "GameContext.h"
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"

class CondiCharWakuMC : public DrawnClass<CondiCharWakuMC> {
public:
    static constexpr const char* SYMBOL = "CondiCharWakuMC";

    explicit CondiCharWakuMC(const std::any& context);
    static rt::Contract contract();

    void changeColorPhoto(int charNo);
    void changeGrayPhoto();
    int getCharNo() const { return charNo; }
    void _remove();

protected:
    void drawn() override;

private:
    GameRef game;
    int charNo = 0;
};
