#include "pop/ItemPop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "lib/Tutility.h"
#include "mc/ItemMC.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

#include <utility>

ItemPop::ItemPop() = default;

ItemPop::~ItemPop() = default;

void ItemPop::regist(rt::Registry& registry) {
    registry.add(
        "ItemPop", [](const rt::Library& library, const std::any&) { return create(library); }, contract());
}

void ItemPop::onClose() {
    if (stat == 1 && popAnimStat == STEP_END) closeCommon();
}

bool ItemPop::hitTestMC(SwipeItemMC&) {
    return false;
}

int ItemPop::checkFlg() {
    return 0;
}

void ItemPop::setAnimFlg(int flg) {
    animFlg = flg;
}

int ItemPop::getItemNo() const {
    auto* item = childAs<ItemMC>("_itemMC");
    return item ? item->getItemNo() : 0;
}

std::shared_ptr<ItemPop> ItemPop::create(const rt::Library& library) {
    auto pop = std::make_shared<ItemPop>();
    library.build(*pop, "ItemPop");
    pop->stop();
    pop->setName("_itemPop");
    pop->setX(OFF_STAGE_X);
    if (auto* item = pop->childAs<ItemMC>("_itemMC")) item->init();
    if (auto* close = pop->childByName("_closeBtn"); close && pop->main && pop->main->buttonManager)
        pop->main->buttonManager->addEventListenerDownUp(
            *close,
            [self = pop->handle()](const rt::PointerEvent&) {
                if (auto p = self.as<ItemPop>(); p && p->getStat() == 1 && p->getAnimStat() == STEP_END)
                    p->closeCommon();
            },
            0.9);
    return pop;
}

rt::Contract ItemPop::contract() {
    rt::Contract c;
    c.symbol = "ItemPop";
    c.children = {{"_itemMC", rt::ChildKind::Symbol}, {"_closeBtn", rt::ChildKind::Symbol}};
    c.labels = {"POP_OPEN", "POP_ANIM_END", "POP_CLOSE"};
    return c;
}

void ItemPop::popOpen(const std::string& tag, int no, const std::string& openMode, OpenCallback callback) {
    stageTag = tag;
    mode = openMode;
    if (auto* item = childAs<ItemMC>("_itemMC")) item->setItemBmp(tag, no);
    if (stat == 1) return;
    openCallback = std::move(callback);
    openCommon();
}

bool ItemPop::play_loop() {
    if (popAnimStat == STEP_FADE_IN && isOpenAnimEnd()) {
        popAnimStat = STEP_END;
        openEnd();
        if (auto callback = std::exchange(openCallback, nullptr)) callback("");
    }
    return popAnimStat != STEP_END;
}

void ItemPop::kakudaiChange(int /*kakudaiNo*/) {}

void ItemPop::iniKakudai(int /*itemNo*/) {}

void ItemPop::kaiwaEnd() {}

void ItemPop::canTouch() {
    Tutility::toEnabled(*this, true);
}

void ItemPop::frameEnd() {
    BasePop::frameEnd();
    popCloseFlg = 1;
}

void ItemPop::_remove() {
    if (main && main->buttonManager) main->buttonManager->removeEventListenerAll(*this);
    openCallback = nullptr;
    BasePop::_remove();
}
