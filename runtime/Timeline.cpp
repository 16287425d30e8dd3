/*
 * Answers questions about single frames and labels from a timeline's plain data, changing nothing,
 * so one timeline can serve many readers.
 */
#include "runtime/Timeline.h"

namespace rt {

double Timeline::Track::valueAt(int frame) const {
    if (keys.empty()) return 0;
    if (frame <= keys.front().frame) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& before = keys[i - 1];
        const Key& after = keys[i];
        if (frame >= after.frame) continue;
        if (property == NodeProperty::Visible) return before.value;
        // Here before.frame <= frame < after.frame, so the divisor is positive; keys of value 0 at
        // frame 1 and 8 at frame 5 give t = 0.5 and value 4 at frame 3.
        const double t = static_cast<double>(frame - before.frame) / (after.frame - before.frame);
        return before.value + (after.value - before.value) * t;
    }
    return keys.back().value;
}

int Timeline::lookOfFrame(int frame) const {
    if (looks.empty()) return 0;
    if (frame < 1 || frame > static_cast<int>(looks.size())) return -1;
    return looks[static_cast<std::size_t>(frame - 1)];
}

int Timeline::frameOfLabel(const std::string& label) const {
    auto it = labels.find(label);
    return it == labels.end() ? 0 : it->second;
}

const std::string& Timeline::labelAt(int frame) const {
    static const std::string none;
    const std::string* best = &none;
    int bestFrame = 0;
    for (const auto& [name, at] : labels) {
        // The strict comparison means that of labels sharing a frame, the first in name order
        // wins.
        if (at <= frame && at > bestFrame) {
            best = &name;
            bestFrame = at;
        }
    }
    return *best;
}

} // namespace rt
