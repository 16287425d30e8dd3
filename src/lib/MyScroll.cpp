#include "lib/MyScroll.h"

#include "lib/DepthManager.h"
#include "lib/DummySprite.h"
#include "runtime/Stage.h"
#include "system/IFScene.h"

#include <cmath>

namespace {

// The container itself or its nearest ancestor that is a scene; null when it stands in none.
rt::Node* nearestScene(rt::Node& container) {
    for (rt::Node* n = &container; n; n = n->parent())
        if (dynamic_cast<IFScene*>(n)) return n;
    return nullptr;
}

} // namespace

MyScroll::MyScroll(rt::Node& container)
    : TargetContainer(container.handle()), hitArea(std::make_shared<DummySprite>()) {
    using Type = rt::PointerEvent::Type;
    listen(container, Type::Down, &MyScroll::touchStart);
    listen(container, Type::Move, &MyScroll::touchMove);
    listen(container, Type::Up, &MyScroll::touchEnd);
    listen(container, Type::Leave, &MyScroll::touchEnd);
    if (rt::Node* scene = nearestScene(container)) {
        listen(*scene, Type::Up, &MyScroll::touchEnd);
        listen(*scene, Type::Leave, &MyScroll::touchEnd);
    }
    // The stage stands for the application window: it gets the last leave of a touch wherever it ends.
    if (rt::Stage* window = container.stage()) {
        listen(*window, Type::Leave, &MyScroll::touchEnd);
        listen(*window, Type::WindowLeave, &MyScroll::touchEnd);
    }
    checkMySize();
}

// Listeners outliving the list find its life token gone; teardown is the owner's `_remove`.
MyScroll::~MyScroll() = default;

void MyScroll::listen(rt::Node& node, rt::PointerEvent::Type type,
                      void (MyScroll::*handler)(const rt::PointerEvent&)) {
    const auto id = node.addPointerListener(
        type, [this, handler, alive = std::weak_ptr<int>(life)](const rt::PointerEvent& e) {
            if (!alive.expired()) (this->*handler)(e);
        });
    listeners.push_back({node.handle(), id});
}

// The content's extent around the current y gives the range; with a mask the range is measured so
// that the content's top meets the window's top at MAX_Y and its bottom the window's bottom at MIN_Y.
void MyScroll::checkMySize() {
    const auto container = TargetContainer.lock();
    if (!container) return;
    if (hitArea->parent() == container.get()) hitArea->_remove();
    const rt::Rect own = container->boundsIn(container.get());
    hitArea->_start(*container, own.x, own.y, own.width, own.height, 0);
    const rt::Rect placed = container->boundsIn(container->parent());
    const double y0 = container->y();
    const double over = std::abs(placed.y - y0);
    const double under = std::abs(placed.bottom() - y0);
    MIN_Y = y0 - under;
    MAX_Y = y0 + over;
    if (const auto mask = container->mask().lock()) {
        const rt::Rect window = mask->boundsIn(mask->parent());
        VIEW_AREA_MIN_Y = window.y;
        VIEW_AREA_MAX_Y = window.bottom();
        MIN_Y = window.bottom() - under;
        MAX_Y = window.y + over;
    }
    if (MAX_Y < MIN_Y) MIN_Y = MAX_Y = y0;
    DISTANCE = MAX_Y - MIN_Y;
}

void MyScroll::OrderDepth(double p) {
    if (const auto container = TargetContainer.lock()) container->setY(MIN_Y + DISTANCE * p);
}

double MyScroll::fractionOf(double y) const {
    return DISTANCE == 0 ? 1.0 : (y - MIN_Y) / DISTANCE;
}

double MyScroll::getNowPercent() const {
    const auto container = TargetContainer.lock();
    if (!container) return 1.0;
    const double p = fractionOf(container->y());
    return p < 0 ? 0 : (p > 1 ? 1 : p);
}

void MyScroll::touchStart(const rt::PointerEvent& e) {
    if (mouseDownFlg == 1) return;
    zeroFlg = 0;
    movementY = 0;
    loopMovementY = 0;
    click_Y = def_click_Y = e.stagePoint.y;
    mouseDownFlg = 1;
}

// The drag begins at 11 whole points from the press, and its first step covers the whole way.
void MyScroll::touchMove(const rt::PointerEvent& e) {
    const auto container = TargetContainer.lock();
    if (!container) return;
    const double pointerY = e.stagePoint.y;
    if (mouseDownFlg == 1) {
        if (std::trunc(std::abs(pointerY - def_click_Y)) <= DRAG_THRESHOLD) return;
        mouseDownFlg = 3;
    }
    if (mouseDownFlg != 3) return;
    movementY = click_Y - pointerY;
    container->setY(container->y() - movementY);
    click_Y = def_click_Y = pointerY;
    if (zeroFlg == 0) loopMovementY = -movementY;
}

void MyScroll::touchEnd(const rt::PointerEvent&) {
    mouseDownFlg = 0;
}

void MyScroll::play_loop() {
    const auto container = TargetContainer.lock();
    if (!startFlg || !container) return;
    if (mouseDownFlg == 0 && zeroFlg == 0) springStart(container->y());
    if (loopMovementY != 0 && mouseDownFlg == 0) glide(*container);
    hideOutside(*container);
    if (depthManager) depthManager->synchroDepth(fractionOf(container->y()));
}

void MyScroll::springStart(double y) {
    if (y < MIN_Y) {
        loopMovementY = (MIN_Y - y) / SPRING_DIVISOR;
        zeroFlg = 1;
    } else if (y > MAX_Y) {
        loopMovementY = (MAX_Y - y) / SPRING_DIVISOR;
        zeroFlg = 2;
    }
}

// One frame of free movement. After a slow release (last drag step under 1 point) the spring state
// is cleared every frame, so the spring speed is taken anew each frame from the remaining gap.
void MyScroll::glide(rt::Node& container) {
    const double a = std::trunc(std::abs(movementY));
    loopMovementY *= FRICTION;
    if (a == 0) {
        movementY = 0;
        zeroFlg = 0;
    }
    if (-STOP_SPEED < loopMovementY && loopMovementY < STOP_SPEED) {
        loopMovementY = 0;
        zeroFlg = 0;
    }
    container.setY(container.y() + loopMovementY);
    if (zeroFlg == 2 && container.y() <= MAX_Y) {
        container.setY(MAX_Y);
        loopMovementY = 0;
        zeroFlg = 0;
    } else if (zeroFlg == 1 && container.y() >= MIN_Y) {
        container.setY(MIN_Y);
        loopMovementY = 0;
        zeroFlg = 0;
    }
}

// Every child but the hit region is a row; a row is hidden when it lies wholly above the window, or
// when its top lies below the window's bottom by more than its own height.
void MyScroll::hideOutside(const rt::Node& container) {
    const double y = container.y();
    if (y == TargetMementoY) return;
    if (VIEW_AREA_MIN_Y == 0 && VIEW_AREA_MAX_Y == 0) return;
    TargetMementoY = y;
    if (static_cast<int>(listedChildren.size()) != container.numChildren() - 1) {
        listedChildren.clear();
        for (const auto& child : container.children())
            if (child != hitArea) listedChildren.push_back(child->handle());
    }
    for (const auto& row : listedChildren) {
        const auto node = row.lock();
        if (!node) continue;
        const double top = node->y() + y;
        const double h = node->height();
        node->setVisible(!(top + h < VIEW_AREA_MIN_Y || top - h > VIEW_AREA_MAX_Y));
    }
}

void MyScroll::toUseDepthMeter(rt::Node& knob, rt::Node& area, MyClickManager& touches) {
    if (depthManager) depthManager->_remove();
    depthManager = std::make_unique<DepthManager>([this](double p) { OrderDepth(p); }, knob, area, touches);
}

void MyScroll::_remove() {
    if (hitArea) hitArea->_remove();
    mouseDownFlg = 0;
    zeroFlg = 0;
    movementY = 0;
    loopMovementY = 0;
    if (depthManager) depthManager->_remove();
    depthManager.reset();
    for (const auto& l : listeners)
        if (const auto node = l.node.lock()) node->removePointerListener(l.id);
    listeners.clear();
    life = std::make_shared<int>(0);
}
