#pragma once
// The character pop-up of the game scene, in the least form the scene needs: it opens and closes
// with the pop-up timeline of `BasePop` and keeps what the scene tells it (the scene it is set up
// for, the pick callback, whether the after-story's characters are marked). The character pages,
// the relation map and the picking come with the story browser's character pages; until then no
// character is ever picked from it.
//
// The game scene draws one as `_charSelectPop`, calls `init` once when it starts, `setPage` and
// `setCallBack` during the title intro, opens it from its character button and calls `play_loop`
// every frame while browsing; its removal calls `_remove`.
#include "pop/PopClass.h"
#include "runtime/Contract.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

class CharSelectPop : public PopClass<CharSelectPop> {
public:
    using PopClass::PopClass;
    using PickCallback = std::function<void(int charNo)>; // a picked character's row

    static constexpr int BTN_CLOSE = 1; // pending press

    static constexpr const char* SYMBOL = "CharSelectPop";

    static rt::Contract contract(); // its own names

    void init();    // binds the close button; once
    void setPage(); // sets the pop-up up for the started scene
    void setCallBack(PickCallback callback) { pickCallBack = std::move(callback); }
    void setAfterFWaku() { afterFWakuFlg = 1; } // marks the after-story's characters
    bool popOpen();                             // opens unless open or animating; whether it opened
    bool play_loop();                           // true while it is open
    void _remove() override;

    const std::string& getPageScene() const { return pageScene; }
    int getAfterFWaku() const { return afterFWakuFlg; }

private:
    PickCallback pickCallBack;
    std::string pageScene; // the started scene's class at `setPage`
    int afterFWakuFlg = 0;
};
