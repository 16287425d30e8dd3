#include "lib/Tutility.h"

#include "runtime/Clip.h"

#include <vector>

void Tutility::toEnabled(rt::Node& mc, bool enabled) {
    mc.setTouchEnabled(enabled);
    mc.setTouchChildren(enabled);
}

void Tutility::_stopAllMovieClips(rt::Node& container) {
    if (auto* clip = dynamic_cast<rt::Clip*>(&container)) clip->stop();
    for (const auto& child : std::vector(container.children()))
        _stopAllMovieClips(*child);
}
