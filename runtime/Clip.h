#pragma once
// A node with a timeline: numbered frames (1-based), labels, stops, cues, per-frame looks and tracks of
// named children (see Timeline). Clips are made by the library from a symbol, or by game classes that
// derive from Clip; like every node they are held by std::shared_ptr.
//
// Playing. A clip whose timeline has more than one frame plays from frame 1 when its timeline is set;
// a playing clip wraps from the last frame to frame 1. Only clips attached to the stage advance, one
// frame per tick, visible or not (see Stage). A clip moved by showFrame/playFrom during a tick, before
// its turn, does not also advance in that tick, and a clip added during a tick waits for the next.
//
// Entering a frame (by advancing, or at once by showFrame/playFrom) first shows the frame's look and
// applies the tracks (except to properties claimed by code), then runs its actions: the stop, then
// its cue (given to the cue handler) or, instead of the cue, the code action set with onFrame.
// Going to the frame the clip already shows enters nothing and runs nothing. Setting the timeline
// enters frame 1 quietly: look, tracks and stop apply, but its cue or code action does not run.
//
// Named children exist on every frame; a look is a drawing (a node of shapes) kept by the clip apart
// from its children, drawn beneath them and hit-tested as the clip's own content.
#include "runtime/Node.h"
#include "runtime/Timeline.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Clip : public Node {
public:
    using Action = std::function<void()>;
    using CueHandler = std::function<void(const std::string& cue)>;

    Clip(); // a single empty frame, stopped
    explicit Clip(std::shared_ptr<const Timeline> timeline);
    ~Clip() override;
    const char* kind() const override { return "Clip"; }
    const Clip* ifClip() const override { return this; }

    // Timeline -----------------------------------------------------------------------------------
    // Replaces the timeline and enters frame 1 quietly (see above). Add the named children the
    // tracks animate before setting it. Null means a single empty frame.
    void setTimeline(std::shared_ptr<const Timeline> timeline);
    const Timeline& timeline() const { return *m_timeline; }
    int currentFrame() const { return m_frame; }
    int totalFrames() const { return m_timeline->frames; }
    // Label of the current frame or of the nearest labelled frame before it; "" if none.
    const std::string& currentLabel() const { return m_timeline->labelAt(m_frame); }
    int frameOfLabel(std::string_view label) const; // 0 if there is no such label
    bool isPlaying() const { return m_playing; }

    // Control. Frame numbers are clamped to 1..totalFrames; an unknown label throws
    // std::invalid_argument naming the clip and the label.
    void play(); // a single-frame clip has nothing to play
    void stop();
    void showFrame(int frame); // go and stop
    void showFrame(std::string_view label);
    void playFrom(int frame); // go and play
    void playFrom(std::string_view label);
    // One step forward if playing (wrapping to 1), entering the new frame. The stage calls it once
    // per tick for every playing attached clip; tests may call it directly.
    void advance();

    // Actions ------------------------------------------------------------------------------------
    // Code action of a frame; it replaces that frame's cue. An empty function removes it (the cue
    // comes back). The action may change this clip or any other part of the tree. Actions and the cue
    // handler are owned by the clip: capture `this` or a Handle, never a shared_ptr to the clip itself,
    // which would keep it alive for ever.
    void onFrame(int frame, Action action);
    // What to do with cues of frames that have no code action. One handler per clip; empty = ignore.
    void onCue(CueHandler handler);

    // Looks --------------------------------------------------------------------------------------
    // The clip's drawings; the timeline's look index of the current frame picks one. The clip owns
    // them and is their parent (for space conversion), but they are not among its children.
    void setLooks(std::vector<std::shared_ptr<Node>> looks);
    int numLooks() const { return static_cast<int>(m_looks.size()); }
    const Node* look() const; // the look shown on the current frame, or null

    Rect contentBounds() const override;
    bool contentContains(Point local) const override;

private:
    friend class Stage; // reads m_jumps to skip clips already moved in this tick

    void setPlaying(bool playing);
    void goTo(int frame, bool play);
    int frameOf(std::string_view label) const; // throws for an unknown label
    void enter(int frame);
    void applyTracks();
    void runActions();

    std::shared_ptr<const Timeline> m_timeline; // never null
    int m_frame = 1;                            // current frame, 1-based
    bool m_playing = false;                     // advances on ticks
    std::uint64_t m_jumps = 0;                  // count of showFrame/playFrom moves
    int m_enterDepth = 0;                       // nested entries, to stop endless action loops
    std::map<int, Action> m_actions;            // code actions by frame
    CueHandler m_cueHandler;                    // receives cues
    std::vector<std::shared_ptr<Node>> m_looks; // drawings, picked per frame
};

} // namespace rt
