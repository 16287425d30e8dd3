#pragma once
// The extra-story stage: the backdrop behind an extra story's dialogue, one frame of its child
// `_haikeiMC` per background number of the extra-story table. It takes no input and has no puzzle;
// a character change asked for by the dialogue does nothing here.
//
// The extra-story scene makes it by name in `_start`, places it in its `_gameAreaMC` and calls
// `_remove` in its `_delete`. (haikei background; chengeStep keeps the game's spelling.)
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"
#include "runtime/Handle.h"

#include <string_view>

class STAGE_SPECIAL : public DrawnClass<STAGE_SPECIAL> {
public:
    static constexpr const char* SYMBOL = "STAGE_SPECIAL";
    static constexpr int BACK_MAX = 7; // background frames drawn

    static rt::Contract contract();

    void chengeStep(int backNo); // the background of that number, stopped
    void changeChar() {}
    // The sound a "change" line of the extra story `story` plays; null: none.
    static const char* changeSound(std::string_view story);
    void _remove();

protected:
    void drawn() override;

private:
    rt::Handle haikeiMC;
};
