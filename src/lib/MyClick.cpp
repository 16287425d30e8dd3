#include "lib/MyClick.h"

#include "runtime/ColorTransform.h"
#include "runtime/Stage.h"

#include <cmath>

namespace {

constexpr rt::Micros kCallDelay = 1000; // queued handlers run 1 ms after their event

rt::PointerEvent::Type eventTypeOf(MyClick::Listener which) {
    switch (which) {
    case MyClick::Listener::Press:
        return rt::PointerEvent::Type::Down;
    case MyClick::Listener::PressRelease:
    case MyClick::Listener::Release:
        return rt::PointerEvent::Type::Up;
    case MyClick::Listener::Leave:
        return rt::PointerEvent::Type::Leave;
    case MyClick::Listener::Enter:
        return rt::PointerEvent::Type::Enter;
    }
    return rt::PointerEvent::Type::Down;
}

} // namespace

MyClick::MyClick(rt::Node& object, rt::Loop& loop, bool neverRecolour)
    : obj(object.handle()), m_loop(loop), meido_change_ng(neverRecolour) {}

bool MyClick::isFor(const rt::Node& node) const {
    const auto bound = obj.lock();
    return bound.get() == &node;
}

void MyClick::setFunc3(Handler f) {
    moveFunc = std::move(f);
    meido_change_ng = true;
}

void MyClick::listen(Listener which) {
    auto& id = m_listenerIds[static_cast<std::size_t>(which)];
    const auto node = obj.lock();
    if (id != 0 || !node) return;
    // Only the primary touch counts: the other fingers of a pinch press nothing.
    id = node->addPointerListener(eventTypeOf(which),
                                  [self = weak_from_this(), which](const rt::PointerEvent& e) {
                                      const auto binding = self.lock();
                                      if (!binding || !e.primary) return;
                                      switch (which) {
                                      case Listener::Press:
                                          binding->onPress(e);
                                          break;
                                      case Listener::PressRelease:
                                          binding->onPressRelease(e);
                                          break;
                                      case Listener::Release:
                                          binding->onRelease(e);
                                          break;
                                      case Listener::Leave:
                                          binding->onLeave(e);
                                          break;
                                      case Listener::Enter:
                                          binding->onEnter(e);
                                          break;
                                      }
                                  });
}

void MyClick::clear() {
    const auto node = obj.lock();
    for (auto& id : m_listenerIds) {
        if (id != 0 && node) node->removePointerListener(id);
        id = 0;
    }
    stopMoveTick();
    downFunc = releaseFunc = moveFunc = outFunc = overFunc = nullptr;
    down_flg = 0;
    m_callToken = std::make_shared<int>();
}

void MyClick::onPress(const rt::PointerEvent& e) {
    if (moveFunc) startMoveTick(e);
    down_flg = 1;
    applyLightness(meido);
    if (downFunc) queue(downFunc, e);
}

void MyClick::onPressRelease(const rt::PointerEvent& e) {
    stopMoveTick();
    if (down_flg == 0) return;
    down_flg = 0;
    applyLightness(defMeido);
    if (releaseFunc) queue(releaseFunc, e);
}

// Any release over the object, pressed or not (a drag that began elsewhere); the press stays.
void MyClick::onRelease(const rt::PointerEvent& e) {
    stopMoveTick();
    if (releaseFunc) queue(releaseFunc, e);
}

// Leaving cancels the press, so a release over the object later calls no press-release handler.
void MyClick::onLeave(const rt::PointerEvent& e) {
    stopMoveTick();
    if (down_flg == 0) return;
    down_flg = 0;
    if (!downFunc && !releaseFunc) return;
    applyLightness(defMeido);
    if (outFunc) queue(outFunc, e);
}

void MyClick::onEnter(const rt::PointerEvent& e) {
    if (overFunc) queue(overFunc, e);
}

void MyClick::startMoveTick(const rt::PointerEvent& e) {
    if (m_moveTick == 0)
        m_moveTick = m_loop.onTick(
            [self = weak_from_this()] {
                if (const auto binding = self.lock()) binding->moveTick();
            },
            weak_from_this());
    back_e = e;
    back_eX = static_cast<int>(std::trunc(e.stagePoint.x));
    back_eY = static_cast<int>(std::trunc(e.stagePoint.y));
}

void MyClick::stopMoveTick() {
    if (m_moveTick != 0) m_loop.removeTickListener(m_moveTick);
    m_moveTick = 0;
}

// The saved press is given the pointer's position now; the press point is whole units, so only a
// pointer resting exactly on it is skipped, and anywhere else the handler runs on every tick.
void MyClick::moveTick() {
    const auto node = obj.lock();
    rt::Stage* stage = node ? node->stage() : nullptr;
    if (down_flg == 0 || !moveFunc || !stage) return;
    const rt::Point p = stage->pointerPosition();
    if (p.x == back_eX && p.y == back_eY) return;
    rt::PointerEvent e = back_e;
    e.stagePoint = p;
    const auto target = e.target.lock();
    e.localPoint = target ? target->globalToLocal(p) : p;
    const Handler f = moveFunc; // the handler may clear its own slot
    f(e);
}

// The handler is read now, at the event; the call waits for the delivery to end. Clearing the
// binding replaces the token, so a call queued before never arrives.
void MyClick::queue(const Handler& f, const rt::PointerEvent& e) {
    m_loop.after(
        kCallDelay,
        [f, e, node = obj] {
            if (!node.expired()) f(e);
        },
        m_callToken);
}

// Replaces the whole colour transform, so lightness 0 also takes away any tint; alpha is kept apart.
void MyClick::applyLightness(double l) {
    const auto node = obj.lock();
    if (meido_change_ng || !node || node->alphaMilli() == 0) return;
    node->setColorTransform(rt::ColorTransform::lightness(l));
}
