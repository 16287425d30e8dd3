#pragma once
// The in-game menu, in the least form the game scene needs: it opens and closes with the pop-up
// timeline of `BasePop` over the stage, and its one button leads back to the stage selection. The
// sound switches and the sharing and recommendation entries come with the menus of the story
// browser. The menu button that opens it is given with `setGameSceneOpenBtn` and takes no touches
// while the menu animates.
//
// The game scene draws one as `_menuPop`, calls `init` once when it starts, toggles it from its menu
// button and calls `play_loop` every frame; its removal calls `_remove`.
#include "pop/PopClass.h"
#include "runtime/Contract.h"

#include <memory>

class MenuPop : public PopClass<MenuPop> {
public:
    using PopClass::PopClass;
    static constexpr int BTN_SELECT = 1; // pending press: back to the selection

    static constexpr const char* SYMBOL = "MenuPop";

    static rt::Contract contract(); // its own names

    void init(); // binds the button; once
    void popOpen();
    bool play_loop(); // true while the menu animates
};
