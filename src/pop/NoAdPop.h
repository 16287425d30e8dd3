#pragma once
// The close-only notice that no rewarded video can be shown now. It is drawn as the child `_noAdPop`
// of the pop-ups that offer a video (the log and hint view, the after-story offer) and lives as long
// as its parent, which opens it when no video is ready or a video failed, and hides it when it opens
// itself. It has no frame step: its close button acts at once in its handler. The text is drawn.
#include "pop/BasePop.h"
#include "runtime/Contract.h"

#include <memory>

namespace rt {
class Library;
class Registry;
} // namespace rt

class NoAdPop : public BasePop {
public:
    const char* kind() const override { return "NoAdPop"; }

    static std::shared_ptr<NoAdPop> create(const rt::Library& library); // drawn, not yet bound
    static void regist(rt::Registry& registry);                         // class "NoAdPop" and its contract
    static rt::Contract contract();

    void init();    // binds the close button; once, by the parent's set-up
    void popOpen(); // plays the opening, open and shown at (0, 0); nothing while already open
    void _remove() override;

private:
    void closeBtn(); // the family's closing, unless it is already closing
};
