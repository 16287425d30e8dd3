#include "mc/ItemTaneMC.h"

#include "runtime/HitTest.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

std::shared_ptr<ItemTaneMC> ItemTaneMC::create(const rt::Library& library, const std::any& context) {
    auto mc = std::make_shared<ItemTaneMC>();
    library.build(*mc, "ItemTaneMC", context);
    return mc;
}

void ItemTaneMC::regist(rt::Registry& registry) {
    registry.add("ItemTaneMC", [](const rt::Library& library, const std::any& context) {
        return create(library, context);
    });
}

bool ItemTaneMC::hitTest(double px, double py) {
    if (stat == 1) return false;
    if (!rt::boxContains(*this, {px, py})) return false;
    stat = 1;
    setVisible(false);
    return true;
}

void ItemTaneMC::_remove() {
    removeChildren();
}
