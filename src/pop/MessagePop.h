#pragma once
// The close-only message pop-ups (`NoAdPop`, `NgPop`, `YokokuPop`, `HatenaPop`): a drawn text and a
// close button `_dialogMC/_closeBtn` that acts at once in its handler, so they have no frame step.
// `popOpen` plays the opening and shows the pop-up at (0, 0), nothing while it is open already, and
// leaves the animation state alone; a close pressed while the pop-up closes already is ignored, so a
// double close closes once. Their owner opens them, holds them as long as it lives and calls
// `_remove` when it is removed.
#include "pop/PopClass.h"
#include "runtime/Contract.h"

template <class Pop> class MessagePop : public PopClass<Pop> {
public:
    explicit MessagePop(const std::any& context) : PopClass<Pop>(context) {}

    static rt::Contract contract() {
        rt::Contract c;
        c.children = {{"_dialogMC/_closeBtn", rt::ChildKind::Symbol}};
        return c;
    }

    void init() { this->bindPress("_closeBtn", &MessagePop::closeBtn); } // once, by the owner

    void popOpen() {
        if (this->stat == 1) return;
        this->playFrom("POP_OPEN");
        this->stat = 1;
        this->setVisible(true);
        this->setPosition({0, 0});
    }

protected:
    void closeBtn() {
        if (this->popAnimStat == BasePop::STEP_FADE_OUT) return;
        this->closeCommon();
    }
};
