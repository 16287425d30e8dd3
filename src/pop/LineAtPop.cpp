#include "pop/LineAtPop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "common/MyUtil.h"
#include "lib/Tutility.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

#include <utility>

std::shared_ptr<LineAtPop> LineAtPop::create(const rt::Library& library) {
    auto pop = std::make_shared<LineAtPop>();
    library.build(*pop, "LineAtPop");
    return pop;
}

void LineAtPop::regist(rt::Registry& registry) {
    registry.add(
        "LineAtPop", [](const rt::Library& library, const std::any&) { return create(library); }, contract());
}

rt::Contract LineAtPop::contract() {
    rt::Contract c;
    c.children = {{"_dialogMC/_kokutiMC", rt::ChildKind::Any},
                  {"_dialogMC/_tuikaBtn", rt::ChildKind::Symbol},
                  {"_dialogMC/_closeBtn", rt::ChildKind::Symbol}};
    c.frames = 17;
    c.labels = {"POP_OPEN", "POP_ANIM_END", "POP_CLOSE"};
    return c;
}

void LineAtPop::init() {
    rt::Node* dialog = childByName("_dialogMC");
    if (!main || !dialog) return;
    dialogMC = dialog->handle();
    Tutility::toEnabled(*dialog->childByName("_kokutiMC"), false);
    ButtonManager& buttons = *main->buttonManager;
    buttons.addEventListenerDownUp(
        *dialog->childByName("_tuikaBtn"), [this](const rt::PointerEvent&) { buttonFlg = BTN_TUIKA; }, 0.9);
    buttons.addEventListenerDownUp(
        *dialog->childByName("_closeBtn"), [this](const rt::PointerEvent&) { buttonFlg = BTN_CLOSE; }, 0.9);
}

// Presses while the timeline still plays (opening or closing) are dropped.
bool LineAtPop::play_loop() {
    if (stat == 0) return false;
    const int flg = std::exchange(buttonFlg, 0);
    if (popAnimStat == STEP_FADE_IN && isOpenAnimEnd()) popAnimStat = STEP_END;
    if (isPlaying()) return true;
    if (flg == BTN_TUIKA)
        MyUtil::_line_friend(main->domain, main->appID);
    else if (flg == BTN_CLOSE)
        closeCommon();
    return true;
}

void LineAtPop::_remove() {
    if (main) main->buttonManager->removeEventListenerAll(*this);
    BasePop::_remove();
}
