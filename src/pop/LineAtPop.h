#pragma once
// The LINE friend notice, in the least form the result view needs: a drawn notice, an add button that
// opens the LINE friend page in the browser, and a close button. The result view makes it on the first
// press of its news button as its own child and reuses it; the close callback runs when the close
// animation ends. Glossary: kokuti notice, tuika add.
#include "pop/PopClass.h"
#include "runtime/Contract.h"

#include <memory>

class LineAtPop : public PopClass<LineAtPop> {
public:
    using PopClass::PopClass;
    static constexpr int BTN_TUIKA = 1;
    static constexpr int BTN_CLOSE = 2;

    static constexpr const char* SYMBOL = "LineAtPop";

    static rt::Contract contract(); // its own names

    void init(); // binds the buttons; once, by the owner that made it
    void popOpen() { openCommon(); }
    bool play_loop(); // true while open
};
