#pragma once
// The close-only notice that no rewarded video can be shown now. It is drawn as the child `_noAdPop`
// of the pop-ups that offer a video (the log and hint view, the after-story offer) and lives as long
// as its parent, which opens it when no video is ready or a video failed, and hides it when it opens
// itself. It has no frame step: its close button acts at once in its handler. The text is drawn.
#include "pop/PopClass.h"
#include "runtime/Contract.h"

#include <memory>

class NoAdPop : public PopClass<NoAdPop> {
public:
    using PopClass::PopClass;
    static constexpr const char* SYMBOL = "NoAdPop";

    static rt::Contract contract(); // its own names

    // The parent's drawn `_noAdPop`, bound and hidden; null when it has none. Once, by the
    // parent's set-up.
    static std::shared_ptr<NoAdPop> takeFrom(rt::Node& parent);
    void init();    // binds the close button
    void popOpen(); // plays the opening, open and shown at (0, 0); nothing while already open

private:
    void closeBtn(); // the family's closing, unless it is already closing
};
