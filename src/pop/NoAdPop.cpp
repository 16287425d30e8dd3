#include "pop/NoAdPop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

std::shared_ptr<NoAdPop> NoAdPop::create(const rt::Library& library) {
    auto pop = std::make_shared<NoAdPop>();
    library.build(*pop, "NoAdPop");
    return pop;
}

void NoAdPop::regist(rt::Registry& registry) {
    registry.add(
        "NoAdPop", [](const rt::Library& library, const std::any&) { return create(library); }, contract());
}

rt::Contract NoAdPop::contract() {
    rt::Contract c;
    c.children = {{"_dialogMC/_closeBtn", rt::ChildKind::Symbol}};
    c.frames = 17;
    c.labels = {"POP_OPEN", "POP_ANIM_END", "POP_CLOSE"};
    return c;
}

void NoAdPop::init() {
    rt::Node* dialog = childByName("_dialogMC");
    rt::Node* close = dialog ? dialog->childByName("_closeBtn") : nullptr;
    if (!main || !close) return;
    dialogMC = dialog->handle();
    main->buttonManager->addEventListenerDownUp(
        *close, [this](const rt::PointerEvent&) { closeBtn(); }, 0.9);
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

void NoAdPop::_remove() {
    if (main) main->buttonManager->removeEventListenerAll(*this);
    BasePop::_remove();
}
