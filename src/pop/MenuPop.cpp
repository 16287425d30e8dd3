#include "pop/MenuPop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "lib/DrawnPath.h"
#include "lib/SoundMaster.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"
#include "system/SceneController.h"

#include <utility>

std::shared_ptr<MenuPop> MenuPop::create(const rt::Library& library) {
    auto pop = std::make_shared<MenuPop>();
    library.build(*pop, "MenuPop");
    return pop;
}

void MenuPop::regist(rt::Registry& registry) {
    registry.add(
        "MenuPop", [](const rt::Library& library, const std::any&) { return create(library); }, contract());
}

rt::Contract MenuPop::contract() {
    rt::Contract c;
    c.children = {{"_dialogMC/_selectBtn", rt::ChildKind::Symbol}};
    c.frames = 17;
    c.labels = {"POP_OPEN", "POP_ANIM_END", "POP_CLOSE"};
    c.sounds = {"SE_TAP"};
    return c;
}

// The button plays "SE_TAP" itself as it leaves, so the press sound is off.
void MenuPop::init() {
    rt::Node& select = DrawnPath::at(*this, "_dialogMC/_selectBtn");
    dialogMC = DrawnPath::at(*this, "_dialogMC").handle();
    main->buttonManager->addEventListenerDownUp(
        select, [this](const rt::PointerEvent&) { buttonFlg = BTN_SELECT; }, 0.9);
    main->buttonManager->changeSoundEfect(select, "");
}

void MenuPop::popOpen() {
    openCommon();
    buttonFlg = 0;
}

bool MenuPop::play_loop() {
    if (stat == 0) return false;
    const int flg = std::exchange(buttonFlg, 0);
    if (popAnimStat == STEP_FADE_IN && isOpenAnimEnd()) {
        popAnimStat = STEP_END;
        openEnd();
    }
    if (popAnimStat != STEP_END) return true;
    if (flg == BTN_SELECT) {
        main->soundMaster->playSE("SE_TAP");
        main->sceneController->toScene("SelectScene");
    }
    return false;
}

void MenuPop::_remove() {
    if (!main) return;
    main->buttonManager->removeEventListenerAll(*this);
    BasePop::_remove();
}
