#include "ButtonManager.h"

#include "lib/SoundMaster.h"
#include "runtime/Shape.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::int64_t kTapIntervalMs = 100; // presses closer than this to the last accepted one drop

} // namespace

ButtonManager::ButtonManager(MyClickManager& clicks, SoundMaster& sound, const rt::Loop& loop)
    : m_clicks(clicks), m_sound(sound), m_loop(loop) {}

void ButtonManager::addEventListenerDownUp(rt::Node& button, Handler handler, double scale, int key) {
    regist(button, std::move(handler), scale, key, false);
}

void ButtonManager::addEventListenerDownUpLowerStandard(rt::Node& button, Handler handler, double scale,
                                                        int key) {
    regist(button, std::move(handler), scale, key, true);
}

void ButtonManager::changeSoundEfect(rt::Node& button, std::optional<std::string> sound) {
    buttonState(button).sound = sound.value_or(standardSeStr);
}

void ButtonManager::removeEventListenerAll(rt::Node& target) {
    m_clicks.removeEventListenerAll(target);
    const auto goneOrBelow = [&target](const rt::Handle& button) {
        const auto node = button.lock();
        return !node || target.isAncestorOf(*node);
    };
    std::erase_if(m_rects, [&](const HitRect& hit) { return goneOrBelow(hit.button); });
    std::erase_if(m_buttons, [&](const ButtonState& state) { return goneOrBelow(state.button); });
}

// The size is measured in the button's own space, so a button drawn at a scale other than 1 gets a
// rectangle that matches its drawing (the parent's measure would scale it twice). The rectangle node
// sits on the button's origin with the box drawn around it, so scaling it while pressed keeps the
// box in place on the screen.
void ButtonManager::regist(rt::Node& button, Handler handler, double scale, int key, bool lowerStandard) {
    const rt::Rect drawn = button.boundsIn(&button);
    const rt::Rect box{-drawn.width / 2, lowerStandard ? -drawn.height : -drawn.height / 2, drawn.width,
                       drawn.height};
    auto rect = std::make_shared<rt::Node>();
    rect->addChild(std::make_shared<rt::Shape>(std::vector{rt::Primitive::rect(box, rt::Color{0, 0, 0, 0})}));
    rect->setTouchChildren(false);
    button.addChild(rect);

    const rt::Handle hitRect = rect->handle();
    const std::weak_ptr<int> life = m_life;
    m_clicks.addEventListenerDownUp(
        *rect,
        [this, life, hitRect](const rt::PointerEvent&) {
            if (!life.expired()) onPress(hitRect);
        },
        [this, life, hitRect](const rt::PointerEvent& e) {
            if (!life.expired()) onRelease(hitRect, e);
        });
    m_clicks.addEventListenerOut(*rect, [this, life, hitRect](const rt::PointerEvent&) {
        if (!life.expired()) onLeave(hitRect);
    });
    m_rects.push_back(
        {hitRect, button.handle(), std::move(handler), scale, button.scaleX(), button.scaleY()});

    ButtonState& state = buttonState(button);
    state.lastTapMs = nowMs();
    state.dropFlg = 0;
    state.sound = standardSeStr;
    if (key != kNoKey) m_clicks.setKey(*rect, key);
}

// Runs 1 ms after the press, so "now" is read then. A dropped press leaves the last tap as it was:
// only accepted presses restart the interval.
void ButtonManager::onPress(const rt::Handle& rect) {
    const HitRect* hit = findRect(rect);
    ButtonState* state = hit ? findButton(hit->button) : nullptr;
    const auto button = hit ? hit->button.lock() : nullptr;
    const auto rectNode = rect.lock();
    if (!state || !button || !rectNode) return;
    const std::int64_t now = nowMs();
    if (now - state->lastTapMs < kTapIntervalMs) {
        state->dropFlg = 1;
        return;
    }
    rectNode->setScale(1 / hit->scale);
    button->setScaleX(hit->restX * hit->scale);
    button->setScaleY(hit->restY * hit->scale);
    state->lastTapMs = now;
}

// The handler may remove the button or its whole pop-up, so what the sound step needs is copied
// first; the sound plays after the handler has returned.
void ButtonManager::onRelease(const rt::Handle& rect, const rt::PointerEvent& e) {
    const HitRect* hit = findRect(rect);
    ButtonState* state = hit ? findButton(hit->button) : nullptr;
    if (!state || takeDrop(*state)) return;
    restore(*hit);
    const Handler handler = hit->handler;
    const std::string sound = state->sound;
    handler(e);
    m_sound.playSE(sound);
}

void ButtonManager::onLeave(const rt::Handle& rect) {
    const HitRect* hit = findRect(rect);
    ButtonState* state = hit ? findButton(hit->button) : nullptr;
    if (!state || takeDrop(*state)) return;
    restore(*hit);
}

bool ButtonManager::takeDrop(ButtonState& state) {
    return std::exchange(state.dropFlg, 0) == 1;
}

void ButtonManager::restore(const HitRect& hit) {
    if (const auto rectNode = hit.rect.lock()) rectNode->setScale(1);
    if (const auto button = hit.button.lock()) {
        button->setScaleX(hit.restX);
        button->setScaleY(hit.restY);
    }
}

ButtonManager::HitRect* ButtonManager::findRect(const rt::Handle& rect) {
    const auto it =
        std::find_if(m_rects.begin(), m_rects.end(), [&](const HitRect& hit) { return hit.rect == rect; });
    return it == m_rects.end() ? nullptr : &*it;
}

ButtonManager::ButtonState* ButtonManager::findButton(const rt::Handle& button) {
    const auto it = std::find_if(m_buttons.begin(), m_buttons.end(),
                                 [&](const ButtonState& state) { return state.button == button; });
    return it == m_buttons.end() ? nullptr : &*it;
}

ButtonManager::ButtonState& ButtonManager::buttonState(rt::Node& button) {
    if (ButtonState* state = findButton(button.handle())) return *state;
    return m_buttons.emplace_back(ButtonState{button.handle(), standardSeStr, nowMs(), 0});
}
