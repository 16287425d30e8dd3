/*
 * Small helpers for nodes; the ones that take a handle lock it first and do nothing once the node
 * is gone.
 */
#include "lib/Tutility.h"

#include "runtime/Clip.h"

#include <algorithm>
#include <vector>

void Tutility::toEnabled(rt::Node& mc, bool enabled) {
    mc.setTouchEnabled(enabled);
    mc.setTouchChildren(enabled);
}

void Tutility::_stopAllMovieClips(rt::Node& container) {
    if (auto* clip = dynamic_cast<rt::Clip*>(&container)) clip->stop();
    // The loop walks a copy of the child list, so a change to the children meanwhile cannot upset
    // the iteration.
    for (const auto& child : std::vector(container.children()))
        _stopAllMovieClips(*child);
}

void Tutility::showFrameClamped(rt::Node& mc, int frame) {
    if (auto* clip = dynamic_cast<rt::Clip*>(&mc)) clip->showFrame(std::clamp(frame, 1, clip->totalFrames()));
}

rt::Handle Tutility::childHandle(const rt::Node* parent, std::string_view name) {
    rt::Node* child = parent ? parent->childByName(name) : nullptr;
    return child ? child->handle() : rt::Handle{};
}

void Tutility::toEnabled(const rt::Handle& mc, bool enabled) {
    if (auto n = mc.lock()) toEnabled(*n, enabled);
}

void Tutility::setShown(const rt::Handle& mc, bool visible) {
    if (auto n = mc.lock()) n->setVisible(visible);
}

void Tutility::addAlpha(const rt::Handle& mc, double step) {
    // The sum is clamped: at 0.95 a step of 0.1 gives 1.05, which becomes 1.
    if (auto n = mc.lock()) n->setAlpha(std::clamp(n->alpha() + step, 0.0, 1.0));
}
