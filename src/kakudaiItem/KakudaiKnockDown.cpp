/*
 * Adds a delayed fall to the drops the base driver handles. An accepted drop of the row's item
 * starts a timer, the timer starts the clip, and the clip's end gives the item; `animStat` follows
 * these steps in one direction.
 */
#include "kakudaiItem/KakudaiKnockDown.h"

#include "mc/SwipeItemMC.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

KakudaiKnockDown::KakudaiKnockDown(const zoomdef::ZoomDef& d, const KnockDown& fall, const std::any& context)
    : ZoomDriver(d, context), knock(fall) {}

void KakudaiKnockDown::regist(rt::Registry& registry, const zoomdef::ZoomDef& def, const KnockDown& fall) {
    rt::Contract c = contract(def);
    c.children.push_back({fall.fall, rt::ChildKind::Symbol, 0, {fall.label}});
    registry.add(
        def.name,
        [&def, &fall](const rt::Library& library, const std::any& context) {
            auto view = std::make_shared<KakudaiKnockDown>(def, fall, context);
            library.build(*view, def.name, context);
            view->init();
            return view;
        },
        c);
}

void KakudaiKnockDown::init() {
    ZoomDriver::init();
    if (rt::Node* mc = childByName(knock.fall)) mc->setVisible(false);
}

// Once hit, the stuck thing is gone: every later drop is refused.
bool KakudaiKnockDown::hitTestSwipeItem(SwipeItemMC& item) {
    if (animStat != STEP_TAIKI) return false;
    // The number is read before the base handles the drop, so the later comparison does not depend
    // on what that does to the item.
    const int no = item.getItemNo();
    if (!ZoomDriver::hitTestSwipeItem(item)) return false;
    // Another item the base accepts still counts as a hit but starts no fall.
    if (no != knock.item) return true;
    animFlg = 1;
    animStat = STEP_DELAY;
    after(WAIT_FRAMES, [this] { startFall(); });
    return true;
}

void KakudaiKnockDown::startFall() {
    animStat = STEP_FALL;
    rt::Node* mc = childByName(knock.fall);
    if (!mc) return;
    playLocked(mc->handle(), knock.label, [this] {
        // The clip is looked up again by name, since frames have passed since the fall began.
        if (rt::Node* fallen = childByName(knock.fall)) fallen->setVisible(false);
        itemGetFlg = knock.gives;
        animStat = STEP_END;
    });
}
