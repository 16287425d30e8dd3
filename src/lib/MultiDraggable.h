#pragma once
// Pan with one finger and pinch with two over a large picture (the view). The view follows the
// finger with a replay delay that grows with the moves the touch has made, glides on briefly after a
// quick release, and settles so that it fills, or stays within, the view area; a pinch scales it about
// the point between the fingers when the second came down, within scale limits, and springs back
// into the inner limits after the release where the over limits allowed more.
//
// Owner and lifetime: the owner (the relation map, through MyMultiDraggable) creates it with the loop
// (its clock gives the milliseconds), the view and the event source (the node on which touches must
// begin), sets limits and area, calls `_start`, then `play_loop` on every frame tick, and `_remove`
// at the end; the handler does nothing between touches by itself. It refers to the nodes by handle;
// its listeners are removed by `_remove` and by its destructor. The view is taken as unrotated: its
// transform is its position and its two scales.
//
// Input: touches begin on the event source; moves count over the event source; an end anywhere on
// the stage ends the whole gesture, so lifting one of two fingers ends it. Touches are told apart by
// their ids (the window's second finger is touch 1).
#include "lib/MatrixHelper.h"
#include "runtime/Geometry.h"
#include "runtime/Handle.h"
#include "runtime/Loop.h"
#include "runtime/Node.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

class MultiDraggable {
public:
    MultiDraggable(rt::Loop& loop, rt::Node& view, rt::Node& eventSource);
    virtual ~MultiDraggable();
    MultiDraggable(const MultiDraggable&) = delete;
    MultiDraggable& operator=(const MultiDraggable&) = delete;

    // Settings -----------------------------------------------------------------------------------
    // Swapped if min > max; the over limits become min x 0.5 and max x 1.5.
    void setScaleLimit(double min, double max);
    void setScaleLimitOver(double min, double max); // swapped if min > max; only the over limits
    // In the view's parent's space; each pair is sorted.
    void setViewArea(double top, double bottom, double left, double right);

    // Frame step ---------------------------------------------------------------------------------
    void _start();    // the frame step runs
    void _stop();     // the frame step no longer runs; the touches are forgotten
    void play_loop(); // the owner calls it on every frame tick
    void _remove();   // stops watching and lets go of the view; not used after that

    // The pointer left the application window (the stage's WindowLeave): the touches are reset and
    // an end is pending.
    void pointerLeftWindow();

    // Read-outs ----------------------------------------------------------------------------------
    bool isZoom() const { return zoomFlg; } // scaled since the last flgReset
    bool isMove() const { return moveFlg; } // moved since the last flgReset
    void flgReset();
    double scale() const; // the view's vertical scale; 1 once the view is gone

    // Settings, as the game names them (stage points and scale factors).
    double SCALE_MIN = 0.8, SCALE_MAX = 2;
    double SCALE_MIN_OVER = 0.6, SCALE_MAX_OVER = 2.5;
    double SCALE_SPEED = 0.5;
    double VIEW_STAGE_MIN_X = -120, VIEW_STAGE_MAX_X = 760;
    double VIEW_STAGE_MIN_Y = -100, VIEW_STAGE_MAX_Y = 1220;

protected:
    static constexpr int LIMIT_ZOOMED = 2; // bit of limitCheckFlg: this touch zoomed

    virtual void onTouchEnd(const rt::PointerEvent& event);

    int startFlg = 0;         // the frame step runs
    bool touchEndFlg = false; // an end waits for the sample queue to play out
    int limitCheckFlg = 0;    // LIMIT_ZOOMED bits

private:
    struct Sample {
        rt::Point pt;        // stage point
        int index = 0;       // the touch's place in the queue
        std::int64_t ms = 0; // when it was recorded
    };
    enum class Replay { Stopped, Running, Immediate }; // the replay clock

    void onTouchBegin(const rt::PointerEvent& event);
    void onTouchMove(const rt::PointerEvent& event);
    void watchTouches();
    void watchWindow();
    void resetTouches();
    void takeAnchor();
    std::int64_t nowMs() const { return loop.now() / 1000; }
    int replayDelay() const;
    void replaySample();
    void applySample(const Sample& sample);
    void pan(rt::Node& view, const MatrixHelper::Points& points);
    void pinch(rt::Node& view, rt::Point current1, rt::Point current2);
    void zoomAboutCentre(rt::Node& view, double scaleX, double scaleY);
    void logMoment();
    void endStep();
    void settle(double fx, double fy);
    double settleAxis(double fling, double low, double high, double areaMin, double areaMax) const;
    bool stepSpringBack();
    void animateStep();

    rt::Loop& loop;        // the clock; outlives the handler
    rt::Handle view;       // moved and scaled
    rt::Handle source;     // touches begin here
    rt::Handle stageNode;  // ends are watched here while a touch is down
    rt::Handle windowNode; // the stage, watched for the pointer leaving the window
    rt::Rect OBJECT_RECT;  // the view's bounds in its own space, at creation
    rt::Node::ListenerId downListener = 0, moveListener = 0, upListener = 0, windowListener = 0;

    std::vector<int> _downQueue;                          // touch ids in the order they began
    std::map<int, rt::Point> _touches;                    // last recorded stage point of each
    rt::Matrix _downMatrix;                               // the view's transform at the anchor
    std::optional<rt::Point> pts[2];                      // reference points of the first and second touch
    double lx = 0, ly = 0;                                // last pan offset
    std::optional<Sample> locusUpdate;                    // this frame's latest sample, if any
    std::deque<Sample> mouseLocus;                        // samples waiting to be applied
    int locusUpdateCnt = 0;                               // samples queued since the touch began
    Replay replay = Replay::Stopped;                      // replay clock state
    std::int64_t downTime = 0;                            // replay clock start, ms, while running
    std::int64_t lt = 0;                                  // time of the last queued sample, ms
    double last_dist = 0;                                 // pinch baseline distance
    bool lastDistUpdateFlg = false;                       // the next distance becomes the baseline
    rt::Point _center_gp;                                 // pinch centre, stage points
    double frame_moment_x = 0, frame_moment_y = 0;        // this frame's movement
    std::array<double, 6> moment_x_log{}, moment_y_log{}; // newest first
    std::deque<double> momentX, momentY;                  // positions still to show by a glide or settle
    bool momentIgnore = false;                            // no fling
    int shiftFlg = 0;                                     // bit 2: scale spring-back under way
    bool zoomFlg = false, moveFlg = false;                // since the last flgReset
};
