/*
 * Lays a hidden rectangle into a clip as its hit region and takes it out again, leaving a hit
 * region that has since become another node.
 */
#include "lib/DummySprite.h"

#include "runtime/Primitive.h"

DummySprite::DummySprite() {
    setVisible(false);
}

void DummySprite::_start(rt::Node& user, double x, double y, double width, double height, int index) {
    user.addChildAt(std::static_pointer_cast<rt::Node>(shared_from_this()), index);
    setPrimitives({rt::Primitive::rect({x, y, width, height}, rt::Color{255, 255, 255, 255})});
    setVisible(false);
    user.setHitArea(handle());
}

void DummySprite::_remove() {
    rt::Node* user = parent();
    if (!user) return;
    // Holding the result keeps this object alive to the end, should the parent have been its last
    // owner.
    const auto keep = removeFromParent();
    setPrimitives({});
    if (user->hitArea().lock().get() == this) user->setHitArea({});
}
