#pragma once
// The waiting overlay shown while a rewarded video is being asked for: a dimmed screen with a drawn
// word and no controls. It is never opened through the pop-up family: the selection scene makes it
// on the first call of its wait callback as its topmost child and only shows or hides it. (taiki wait.)
#include "pop/PopClass.h"
#include "runtime/Contract.h"

class TaikiPop : public PopClass<TaikiPop> {
public:
    using PopClass::PopClass;
    static constexpr const char* SYMBOL = "TaikiPop";

    static rt::Contract contract() {
        rt::Contract c;
        c.children = {{"_dialogMC", rt::ChildKind::Any}};
        c.frames = 1;
        return c;
    }
};
