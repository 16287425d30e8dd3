#include "pop/NoAdPop.h"

#include "GameContext.h"

rt::Contract NoAdPop::contract() {
    rt::Contract c;
    c.children = {{"_dialogMC/_closeBtn", rt::ChildKind::Symbol}};
    return c;
}

std::shared_ptr<NoAdPop> NoAdPop::takeFrom(rt::Node& parent) {
    auto* notice = parent.childAs<NoAdPop>("_noAdPop");
    if (!notice) return nullptr;
    auto pop = std::static_pointer_cast<NoAdPop>(notice->shared_from_this());
    pop->init();
    pop->setVisible(false);
    return pop;
}

void NoAdPop::init() {
    bindPress("_closeBtn", &NoAdPop::closeBtn);
}

// Unlike the family's opening, the state is left as it is: the notice has no frame step to end it.
void NoAdPop::popOpen() {
    if (stat == 1) return;
    playFrom("POP_OPEN");
    stat = 1;
    setVisible(true);
    setPosition({0, 0});
}

void NoAdPop::closeBtn() {
    if (popAnimStat == STEP_FADE_OUT) return;
    closeCommon();
}
