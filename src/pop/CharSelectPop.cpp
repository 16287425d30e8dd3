#include "pop/CharSelectPop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "lib/DrawnPath.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"
#include "system/SceneController.h"

#include <utility>

std::shared_ptr<CharSelectPop> CharSelectPop::create(const rt::Library& library) {
    auto pop = std::make_shared<CharSelectPop>();
    library.build(*pop, "CharSelectPop");
    return pop;
}

void CharSelectPop::regist(rt::Registry& registry) {
    registry.add(
        "CharSelectPop", [](const rt::Library& library, const std::any&) { return create(library); },
        contract());
}

rt::Contract CharSelectPop::contract() {
    rt::Contract c;
    c.children = {{"_dialogMC/_closeBtn", rt::ChildKind::Symbol}};
    c.frames = 17;
    c.labels = {"POP_OPEN", "POP_ANIM_END", "POP_CLOSE"};
    return c;
}

void CharSelectPop::init() {
    dialogMC = DrawnPath::at(*this, "_dialogMC").handle();
    main->buttonManager->addEventListenerDownUp(
        DrawnPath::at(*this, "_dialogMC/_closeBtn"),
        [this](const rt::PointerEvent&) { buttonFlg = BTN_CLOSE; }, 0.9);
}

void CharSelectPop::setPage() {
    pageScene = main->sceneController->getStartSceneClass();
}

bool CharSelectPop::popOpen() {
    if (stat == 1 || popAnimStat != STEP_END) return false;
    buttonFlg = 0;
    openCommon();
    return true;
}

bool CharSelectPop::play_loop() {
    if (stat == 0) return false;
    const int flg = std::exchange(buttonFlg, 0);
    if (popAnimStat == STEP_FADE_IN && isOpenAnimEnd()) {
        popAnimStat = STEP_END;
        openEnd();
    }
    if (popAnimStat == STEP_END && flg == BTN_CLOSE) closeCommon();
    return true;
}

void CharSelectPop::_remove() {
    if (!main) return;
    main->buttonManager->removeEventListenerAll(*this);
    pickCallBack = nullptr;
    BasePop::_remove();
}
