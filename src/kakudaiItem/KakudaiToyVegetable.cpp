/*
 * Adds a timed finish to the drops that ZoomDriver already handles. An accepted drop locks the
 * input and schedules finish, which clears the pictures, gives the item and unlocks. STEP_DELAY
 * spans that gap and keeps a second drop out.
 */
#include "kakudaiItem/KakudaiToyVegetable.h"

#include "mc/SwipeItemMC.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

KakudaiToyVegetable::KakudaiToyVegetable(const zoomdef::ZoomDef& d, const std::vector<ToyVegetable>& t,
                                         const std::any& context)
    : ZoomDriver(d, context), toys(t) {}

void KakudaiToyVegetable::regist(rt::Registry& registry, const zoomdef::ZoomDef& def,
                                 const std::vector<ToyVegetable>& toys) {
    rt::Contract c = contract(def);
    for (const ToyVegetable& toy : toys)
        c.children.push_back({toy.top, rt::ChildKind::Any});
    // The factory and the views it makes hold def and toys by reference, so both must outlive the
    // registry and each view.
    registry.add(
        def.name,
        [&def, &toys](const rt::Library& library, const std::any& context) {
            auto view = std::make_shared<KakudaiToyVegetable>(def, toys, context);
            library.build(*view, def.name, context);
            view->init();
            return view;
        },
        c);
}

// A drop while a vegetable snaps together is refused; the game scene's input is off then anyway.
bool KakudaiToyVegetable::hitTestSwipeItem(SwipeItemMC& item) {
    if (animStat == STEP_DELAY) return false;
    const int no = item.getItemNo();
    if (!ZoomDriver::hitTestSwipeItem(item)) return false;
    for (const ToyVegetable& toy : toys) {
        if (toy.fits != no) continue;
        animFlg = 1;
        animStat = STEP_DELAY;
        // The callback refers to the element inside toys, so that vector must not change while the
        // wait runs.
        after(DELAY_FRAMES, [this, &toy] { finish(toy); });
    }
    return true;
}

void KakudaiToyVegetable::finish(const ToyVegetable& toy) {
    // The joined picture goes too, since the vegetable now leaves the view as an item.
    for (const char* name : {toy.finished, toy.top})
        if (rt::Node* mc = childByName(name)) mc->setVisible(false);
    itemGetFlg = toy.gives;
    setField("yasaiGetFlg", toy.yasai);
    animFlg = 0;
    animStat = STEP_END;
}
