#pragma once
// The root of the display tree. The logical stage is 640 x 1120 points; the visible area adapts to the
// device and may be taller, up to 1270 points, centred on the stage. The stage is made once by the
// application (std::make_shared<rt::Stage>(loop)) and binds itself to that loop, which must outlive it:
//
//   - Frames: the loop's frame advance (the first work of every tick) advances every playing clip
//     attached to the stage, nested clips included, in tree order (a parent before its children,
//     children bottom first), visible or not. The list is taken at the start of the tick: a clip
//     added during the tick waits for the next, one removed or stopped before its turn does not move,
//     and one moved by showFrame/playFrom before its turn stays on the frame it was sent to.
//   - Input: pointerDown/Move/Up queue the touch on the loop (Loop::pushInput); it is delivered when
//     the loop runs its input (see PointerDispatch for the rules).
#include "runtime/Loop.h"
#include "runtime/Node.h"
#include "runtime/PointerDispatch.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace rt {

class Stage : public Node {
public:
    static constexpr int kWidth = 640;             // logical width, points
    static constexpr int kHeight = 1120;           // logical height, points
    static constexpr int kMaxVisibleHeight = 1270; // tallest visible area, points

    explicit Stage(Loop& loop);
    ~Stage() override;
    const char* kind() const override { return "Stage"; }

    Loop& loop() const { return m_loop; }

    // Visible area, centred on the logical stage. The height is capped at kMaxVisibleHeight; sizes
    // below 1 become 1. Default 640 x 1120.
    void setVisibleSize(double width, double height);
    Rect visibleArea() const; // in stage points; may start above 0 or left of 0

    // Input, queued on the loop ------------------------------------------------------------------
    void pointerDown(int id, Point stagePoint);
    void pointerMove(int id, Point stagePoint);
    void pointerUp(int id, Point stagePoint);
    // The pointer left the window: the stage's own WindowLeave listeners hear it. Touches are not
    // ended here; the window releases a held button itself when it sees the release.
    void pointerLeftWindow();
    Point pointerPosition() const { return m_dispatch.pointerPosition(); } // primary touch, stage points
    bool isPointerDown() const { return m_dispatch.isPointerDown(); }
    Node* targetAt(Point stagePoint) const { return m_dispatch.targetAt(stagePoint); }

    // Frames -------------------------------------------------------------------------------------
    // One frame advance as the loop's tick runs it; tests may call it directly.
    void advanceFrame();

private:
    const std::vector<std::weak_ptr<Node>>& playingClips(); // attached, in tree order

    Loop& m_loop;                                    // the game's loop, outlives the stage
    PointerDispatch m_dispatch;                      // touch state
    double m_visibleWidth = kWidth;                  // visible area
    double m_visibleHeight = kHeight;                //
    std::vector<std::weak_ptr<Node>> m_playingClips; // as of m_playingListedAt
    std::uint64_t m_playingListedAt = std::numeric_limits<std::uint64_t>::max(); // playGeneration()
};

} // namespace rt
