/*
 * Moves a node through the frames of its timeline. advance, showFrame and playFrom change frames
 * through enter, which sets the frame, applies tracks and stop, and last runs the frame's action
 * or cue; setTimeline does the first part itself and leaves the actions out. Actions may call back
 * into the clip, so entries can nest, and the new frame is fully set up before its action runs.
 */
#include "runtime/Clip.h"

#include "runtime/HitTest.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

namespace {

// Frame actions may send clips to other frames whose actions do the same; past this depth of nested
// entries the actions loop forever, which is a drawing or code fault to report, not to hang on.
constexpr int kMaxEnterDepth = 64;

std::shared_ptr<const Timeline> singleFrame() {
    static const auto timeline = std::make_shared<const Timeline>();
    return timeline;
}

} // namespace

Clip::Clip() : m_timeline(singleFrame()) {}

Clip::Clip(std::shared_ptr<const Timeline> timeline) : m_timeline(singleFrame()) {
    setTimeline(std::move(timeline));
}

Clip::~Clip() {
    // Looks are shared pointers and may outlive the clip, so their link to it is cut here.
    for (auto& look : m_looks)
        linkOutside(*look, nullptr);
}

void Clip::setTimeline(std::shared_ptr<const Timeline> timeline) {
    m_timeline = timeline ? std::move(timeline) : singleFrame();
    m_frame = 1;
    drawingChanged();
    setPlaying(totalFrames() > 1);
    applyTracks();
    // A stop on frame 1 has to come after the playing state is set from the frame count, which
    // would otherwise override it.
    if (m_timeline->stops.count(1)) setPlaying(false);
}

int Clip::frameOfLabel(std::string_view label) const {
    return m_timeline->frameOfLabel(std::string(label));
}

int Clip::frameOf(std::string_view label) const {
    const int frame = frameOfLabel(label);
    if (frame == 0)
        throw std::invalid_argument("no label '" + std::string(label) + "' in clip '" + name() + "'");
    return frame;
}

void Clip::play() {
    setPlaying(totalFrames() > 1);
}

void Clip::stop() {
    setPlaying(false);
}

void Clip::showFrame(int frame) {
    goTo(frame, false);
}

void Clip::showFrame(std::string_view label) {
    goTo(frameOf(label), false);
}

void Clip::playFrom(int frame) {
    goTo(frame, true);
}

void Clip::playFrom(std::string_view label) {
    goTo(frameOf(label), true);
}

void Clip::goTo(int frame, bool play) {
    // Counted even if the clip already shows the frame, so that Stage can tell the clip was sent
    // somewhere in this tick.
    ++m_jumps;
    // Set before entering, so that the new frame's stop or action has the last word: playFrom(5)
    // from another frame onto a stop at 5 ends stopped.
    setPlaying(play && totalFrames() > 1);
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != m_frame) enter(frame);
}

void Clip::setPlaying(bool playing) {
    if (playing == m_playing) return;
    m_playing = playing;
    playingChanged();
}

void Clip::advance() {
    if (!m_playing || totalFrames() <= 1) return;
    enter(m_frame == totalFrames() ? 1 : m_frame + 1);
}

void Clip::enter(int frame) {
    if (m_enterDepth >= kMaxEnterDepth)
        throw std::logic_error("clip '" + name() + "': frame actions keep changing frames (at frame " +
                               std::to_string(frame) + ")");
    auto self = weak_from_this().lock(); // an action may drop the clip's last owner
    ++m_enterDepth;
    const Node* shown = look();
    m_frame = frame;
    // Compared by pointer: moving between two frames with the same look reports no change of
    // drawing here.
    if (look() != shown) drawingChanged();
    applyTracks();
    if (m_timeline->stops.count(frame)) setPlaying(false);
    try {
        runActions();
    } catch (...) {
        // The depth must come down on a throw too, or failed entries would use up the limit for
        // later ones.
        --m_enterDepth;
        throw;
    }
    --m_enterDepth;
}

void Clip::applyTracks() {
    for (const auto& track : m_timeline->tracks) {
        // Looked up by name at each entry, so a track whose child is absent is skipped.
        Node* child = childByName(track.child);
        if (child && !child->claimedByCode(track.property))
            child->setByTimeline(track.property, track.valueAt(m_frame));
    }
}

void Clip::runActions() {
    const int frame = m_frame;
    if (auto action = m_actions.find(frame); action != m_actions.end()) {
        const Action fn = action->second; // the action may replace itself
        fn();
        return;
    }
    auto cue = m_timeline->cues.find(frame);
    if (cue == m_timeline->cues.end() || !m_cueHandler) return;
    // Copied for the same reason as the action: the handler may replace itself through onCue while
    // it runs.
    const CueHandler handler = m_cueHandler;
    handler(cue->second);
}

void Clip::onFrame(int frame, Action action) {
    if (action)
        m_actions[frame] = std::move(action);
    else
        m_actions.erase(frame);
}

void Clip::onCue(CueHandler handler) {
    m_cueHandler = std::move(handler);
}

void Clip::setLooks(std::vector<std::shared_ptr<Node>> looks) {
    for (auto& old : m_looks)
        linkOutside(*old, nullptr);
    m_looks = std::move(looks);
    // Looks after a null move down an index: {a, null, b} leaves b at index 1, and that is the
    // index the timeline must use.
    std::erase(m_looks, nullptr);
    for (auto& look : m_looks)
        linkOutside(*look, this);
    drawingChanged();
}

const Node* Clip::look() const {
    const int index = m_timeline->lookOfFrame(m_frame);
    if (index < 0 || index >= numLooks()) return nullptr;
    return m_looks[static_cast<std::size_t>(index)].get();
}

Rect Clip::contentBounds() const {
    const Node* shown = look();
    return shown ? shown->boundsIn(this) : Rect{};
}

bool Clip::contentContains(Point local) const {
    const Node* shown = look();
    // The look is tested in global space, hence the conversion of the local point.
    return shown && shapeContains(*shown, localToGlobal(local));
}

} // namespace rt
