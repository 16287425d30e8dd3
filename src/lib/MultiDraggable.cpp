/*
 * Moves a view in two stages: the pointer listeners record finger positions, and play_loop later
 * applies them on a frame. A touch begin stores the view's transform and the finger points as an
 * anchor; a pan is an offset from that anchor, while a pinch works from the change of finger
 * distance since the sample before. A release sets touchEndFlg, so that samples still queued play
 * out before endStep picks a spring-back or a settle. A spring-back under way, or glide positions
 * still queued, take the frame before new samples are looked at.
 */
#include "lib/MultiDraggable.h"

#include "runtime/Stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int SPRING_BACK = 2;             // bit of shiftFlg: scale spring-back under way
constexpr double PAN_THRESHOLD = 10;       // points a single finger must move before the view follows
constexpr double PINCH_DEAD = 2;           // distance changes up to this are dropped, points
constexpr std::int64_t FLING_REST_MS = 80; // a rest longer than this before lifting: no fling
constexpr int SETTLE_STEPS = 10;

double distance(rt::Point a, rt::Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

rt::Matrix transformOf(const rt::Node& node) {
    return {node.scaleX(), 0, 0, node.scaleY(), node.x(), node.y()};
}

void setTransform(rt::Node& node, const rt::Matrix& m) {
    node.setScaleX(m.a);
    node.setScaleY(m.d);
    node.setPosition({m.tx, m.ty});
}

// The view's parent's space, where its position and the view area live.
rt::Point toParent(const rt::Node& view, rt::Point stagePoint) {
    return view.parent() ? view.parent()->globalToLocal(stagePoint) : stagePoint;
}

} // namespace

// OBJECT_RECT is measured once, in the view's own space, so later scaling does not change it;
// settle multiplies it by the current scales. Content added to the view afterwards is not counted.
MultiDraggable::MultiDraggable(rt::Loop& clock, rt::Node& viewNode, rt::Node& eventSource)
    : loop(clock), view(viewNode.handle()), source(eventSource.handle()),
      OBJECT_RECT(viewNode.boundsIn(&viewNode)) {
    downListener = eventSource.addPointerListener(rt::PointerEvent::Type::Down,
                                                  [this](const rt::PointerEvent& e) { onTouchBegin(e); });
    watchWindow();
}

MultiDraggable::~MultiDraggable() {
    _remove();
}

// Overwrites the over limits too, so setScaleLimitOver has to be called after this to have effect.
// Limits 0.8 and 2 give over limits 0.4 and 3.
void MultiDraggable::setScaleLimit(double min, double max) {
    if (min > max) std::swap(min, max);
    SCALE_MIN = min;
    SCALE_MAX = max;
    SCALE_MIN_OVER = min * 0.5;
    SCALE_MAX_OVER = max * 1.5;
}

void MultiDraggable::setScaleLimitOver(double min, double max) {
    if (min > max) std::swap(min, max);
    SCALE_MIN_OVER = min;
    SCALE_MAX_OVER = max;
}

void MultiDraggable::setViewArea(double top, double bottom, double left, double right) {
    VIEW_STAGE_MIN_Y = std::min(top, bottom);
    VIEW_STAGE_MAX_Y = std::max(top, bottom);
    VIEW_STAGE_MIN_X = std::min(left, right);
    VIEW_STAGE_MAX_X = std::max(left, right);
}

void MultiDraggable::_start() {
    startFlg = 1;
}

// Glide positions already queued are kept and play on after the next _start, unless a touch begins
// first.
void MultiDraggable::_stop() {
    startFlg = 0;
    resetTouches();
}

void MultiDraggable::_remove() {
    // Has to come before source is let go, because the move listener is removed through it. The
    // ids and handles are emptied below, so the destructor's call after an explicit one finds
    // nothing left to remove.
    resetTouches();
    if (auto node = source.lock()) node->removePointerListener(downListener);
    if (auto node = windowNode.lock()) node->removePointerListener(windowListener);
    downListener = windowListener = 0;
    source = {};
    windowNode = {};
    view = {};
}

// Samples already queued still play out before the end step. Unlike onTouchEnd, this makes no
// check for a rest, so the last movements can still fling the view.
void MultiDraggable::pointerLeftWindow() {
    resetTouches();
    touchEndFlg = true;
}

void MultiDraggable::flgReset() {
    zoomFlg = false;
    moveFlg = false;
}

double MultiDraggable::scale() const {
    auto node = view.lock();
    return node ? node->scaleY() : 1;
}

// Touches -------------------------------------------------------------------------------------------

// The stage stands for the window. A source not yet on the stage at creation is watched from its
// first touch on.
void MultiDraggable::watchWindow() {
    auto node = source.lock();
    rt::Stage* stage = node ? node->stage() : nullptr;
    if (!stage || windowNode.lock()) return;
    windowNode = stage->handle();
    windowListener = stage->addPointerListener(rt::PointerEvent::Type::WindowLeave,
                                               [this](const rt::PointerEvent&) { pointerLeftWindow(); });
}

void MultiDraggable::onTouchBegin(const rt::PointerEvent& event) {
    watchWindow();
    // A touch that begins during a spring-back never enters _downQueue, so its later moves are
    // ignored as well.
    if (shiftFlg & SPRING_BACK) return;
    // The empty queue marks the first finger, so this test must come before the push; later
    // fingers share the same listeners.
    if (_downQueue.empty()) watchTouches();
    touchEndFlg = false;
    _downQueue.push_back(event.pointerId);
    _touches[event.pointerId] = event.stagePoint;
    // Waiting samples and logged movements belong to the previous anchor and would make the view
    // jump or fling wrongly after the new one.
    mouseLocus.clear();
    moment_x_log.fill(0);
    moment_y_log.fill(0);
    // Needs the new touch in _downQueue and _touches already, since the reference points are read
    // from them.
    takeAnchor();
    // The first pinch sample then sets the baseline distance instead of being compared with that
    // of an earlier pinch.
    if (_downQueue.size() >= 2) lastDistUpdateFlg = true;
    // Dropping the queued positions stops a glide where it is, so a touch catches the moving view.
    momentX.clear();
    momentY.clear();
    momentIgnore = false;
    replay = Replay::Stopped;
    locusUpdateCnt = 0;
}

void MultiDraggable::takeAnchor() {
    if (auto node = view.lock()) _downMatrix = transformOf(*node);
    for (std::size_t i = 0; i < 2; ++i)
        pts[i] = i < _downQueue.size() ? std::optional(_touches[_downQueue[i]]) : std::nullopt;
    // Zero offsets tell pan that no sample has been applied since this anchor.
    lx = ly = 0;
}

void MultiDraggable::watchTouches() {
    auto node = source.lock();
    if (!node) return;
    moveListener = node->addPointerListener(rt::PointerEvent::Type::Move,
                                            [this](const rt::PointerEvent& e) { onTouchMove(e); });
    if (rt::Stage* stage = node->stage()) {
        stageNode = stage->handle();
        upListener = stage->addPointerListener(rt::PointerEvent::Type::Up,
                                               [this](const rt::PointerEvent& e) { onTouchEnd(e); });
    }
}

// Forgets the fingers but leaves locusUpdate and mouseLocus alone, so the end of a one-finger pan
// is still replayed after the finger lifts.
void MultiDraggable::resetTouches() {
    _downQueue.clear();
    _touches.clear();
    if (auto node = source.lock()) node->removePointerListener(moveListener);
    if (auto node = stageNode.lock()) node->removePointerListener(upListener);
    moveListener = upListener = 0;
    stageNode = {};
}

void MultiDraggable::onTouchMove(const rt::PointerEvent& event) {
    const auto found = std::find(_downQueue.begin(), _downQueue.end(), event.pointerId);
    if (found == _downQueue.end()) return;
    rt::Point& recorded = _touches[event.pointerId];
    // Small moves add up: the recorded point stays until the finger is far enough from it.
    if (_downQueue.size() == 1 && distance(recorded, event.stagePoint) < PAN_THRESHOLD) return;
    recorded = event.stagePoint;
    // A later move in the same frame replaces this one. If the other finger of a pinch moved too,
    // its point is not lost: applySample reads it from _touches.
    locusUpdate = Sample{event.stagePoint, static_cast<int>(found - _downQueue.begin()), nowMs()};
    if (_downQueue.size() == 1) {
        // The replay clock starts at the first move that passes the threshold, not when the finger
        // came down.
        if (replay == Replay::Stopped) {
            replay = Replay::Running;
            downTime = nowMs();
        }
    } else {
        // A pinch is applied without delay, and waiting samples are dropped so that the view does
        // not lag behind the fingers.
        mouseLocus.clear();
        replay = Replay::Immediate;
    }
}

void MultiDraggable::onTouchEnd(const rt::PointerEvent& /*event*/) {
    // Checked before resetTouches empties the queue. The pinch stops at its last applied scale, as
    // its remaining samples could no longer be paired with the other finger.
    if (_downQueue.size() >= 2) {
        mouseLocus.clear();
        locusUpdate.reset();
    }
    resetTouches();
    // lt is when play_loop last queued a sample. A finger that rests 100 ms before lifting gets no
    // fling, and one that lifts after 50 ms keeps it.
    if (nowMs() - lt > FLING_REST_MS) momentIgnore = true;
    touchEndFlg = true;
}

// Frame step --------------------------------------------------------------------------------------

void MultiDraggable::play_loop() {
    if (!startFlg) return;
    // While the scale is still out of limits the spring-back uses up the whole frame; on the frame
    // it lands, the rest of the step runs too.
    if ((shiftFlg & SPRING_BACK) && stepSpringBack()) return;
    if (!momentX.empty() || !momentY.empty()) {
        animateStep();
        return;
    }
    // Reset here so that a frame without a sample logs zero movement, which lets a fling die away
    // while the finger is still.
    frame_moment_x = frame_moment_y = 0;
    if (locusUpdate) {
        mouseLocus.push_back(*std::exchange(locusUpdate, std::nullopt));
        lt = mouseLocus.back().ms;
        ++locusUpdateCnt;
    }
    // Must run before logMoment, so that the movement of this frame's sample is the newest entry
    // when endStep works out the fling.
    replaySample();
    logMoment();
    if (touchEndFlg && mouseLocus.empty()) {
        touchEndFlg = false;
        endStep();
    }
}

int MultiDraggable::replayDelay() const {
    // Integer division makes the delay grow by 30 ms for every second sample: 7 samples give 6 / 2
    // = 3, so 90 ms.
    if (locusUpdateCnt < 3) return 0;
    return std::min((locusUpdateCnt - 1) / 2, 5) * 30; // 3-4: 30 ms ... 11 and more: 150 ms
}

// At most one sample a frame, so samples that wait make the view lag behind the finger.
void MultiDraggable::replaySample() {
    if (replay == Replay::Stopped || mouseLocus.empty()) return;
    // The delay counts from the start of the clock, not per sample. Once it has passed, one sample
    // is applied per frame, until a growing sample count lengthens the delay again.
    if (replay == Replay::Running && nowMs() - downTime <= replayDelay()) return;
    const Sample sample = mouseLocus.front();
    mouseLocus.pop_front();
    applySample(sample);
    // Running dry stops the clock, and the next move starts it afresh, with a delay from the count
    // of the whole touch.
    if (replay == Replay::Running && mouseLocus.empty()) replay = Replay::Stopped;
}

void MultiDraggable::applySample(const Sample& sample) {
    auto node = view.lock();
    if (!node) return;
    auto currentOf = [&](std::size_t i) -> std::optional<rt::Point> {
        // Index 0 stands for the first finger and every other index for the second, so a third
        // finger's sample is taken as the second point. The finger that did not move comes from
        // its last recorded point.
        if ((i == 0) == (sample.index == 0)) return sample.pt;
        if (i < _downQueue.size()) return _touches[_downQueue[i]];
        return std::nullopt;
    };
    const std::optional<rt::Point> current1 = currentOf(0), current2 = currentOf(1);
    if (pts[1] && current2) {
        pinch(*node, *current1, *current2);
        return;
    }
    pan(*node, {pts[0].value_or(rt::Point{}), pts[1], current1.value_or(rt::Point{}), current2});
}

void MultiDraggable::pan(rt::Node& node, const MatrixHelper::Points& points) {
    const auto delta = MatrixHelper::deltaMatrixArray(points, 1);
    if (!delta) return;
    // The whole offset is applied to the anchor transform rather than added to the current
    // position, so errors do not build up. With the view at x 100 and scale 1, a finger going from
    // 200 to 230 gives 130, and on to 250 gives 150.
    setTransform(node, *delta * _downMatrix);
    // The first sample of a touch, and an axis that has not moved, record no movement.
    if (lx != 0 && ly != 0) {
        // Offsets count from the anchor, so the frame's movement is their difference: 30 and then
        // 50 gives 20.
        frame_moment_x = delta->tx - lx;
        frame_moment_y = delta->ty - ly;
    }
    lx = delta->tx;
    ly = delta->ty;
    moveFlg = true;
}

void MultiDraggable::pinch(rt::Node& node, rt::Point current1, rt::Point current2) {
    const double d = distance(current1, current2);
    if (lastDistUpdateFlg) {
        last_dist = d;
        lastDistUpdateFlg = false;
    }
    // Where the fingers were when the second came down, not where they are now.
    _center_gp = {(pts[0]->x + pts[1]->x) / 2, (pts[0]->y + pts[1]->y) / 2};
    if (d == last_dist) return;
    const double change = d - last_dist;
    // The baseline moves on even when the change is then dropped, so several slow changes of 2 or
    // less never add up to a zoom.
    last_dist = d;
    if (std::abs(change) <= PINCH_DEAD) return;
    // At SCALE_SPEED 0.5, fingers 20 further apart give a factor of 1.1, and 20 closer 0.9.
    const double s = 1 + change / 100 * SCALE_SPEED;
    zoomAboutCentre(node, std::clamp(node.scaleX() * s, SCALE_MIN_OVER, SCALE_MAX_OVER),
                    std::clamp(node.scaleY() * s, SCALE_MIN_OVER, SCALE_MAX_OVER));
    // Tells endStep to check the scale limits instead of working out a fling.
    limitCheckFlg |= LIMIT_ZOOMED;
}

// Scales the view so that the point of it under the pinch centre stays where it was.
void MultiDraggable::zoomAboutCentre(rt::Node& node, double scaleX, double scaleY) {
    const rt::Point c = toParent(node, _center_gp);
    // The local point must be taken with the old scale, before the setters below. With the centre
    // at 300, the view at 100 and scale 1 it is 200; at scale 1.5 the view moves to 300 - 300 = 0.
    const double localX = (c.x - node.x()) / node.scaleX();
    const double localY = (c.y - node.y()) / node.scaleY();
    node.setScaleX(scaleX);
    node.setScaleY(scaleY);
    node.setPosition({c.x - localX * scaleX, c.y - localY * scaleY});
    zoomFlg = true;
}

void MultiDraggable::logMoment() {
    // Shifts each entry one place older; the oldest lands in slot 0 and is overwritten below.
    std::rotate(moment_x_log.rbegin(), moment_x_log.rbegin() + 1, moment_x_log.rend());
    std::rotate(moment_y_log.rbegin(), moment_y_log.rbegin() + 1, moment_y_log.rend());
    moment_x_log[0] = frame_moment_x;
    moment_y_log[0] = frame_moment_y;
}

void MultiDraggable::animateStep() {
    auto node = view.lock();
    if (!node) {
        // Emptying both queues keeps play_loop from coming back here on every frame once the view
        // is gone.
        momentX.clear();
        momentY.clear();
        return;
    }
    rt::Point p{node->x(), node->y()};
    if (!momentX.empty()) {
        p.x = momentX.front();
        momentX.pop_front();
    }
    if (!momentY.empty()) {
        p.y = momentY.front();
        momentY.pop_front();
    }
    node->setPosition(p);
    moveFlg = true;
}

// End, settle and spring-back ----------------------------------------------------------------------

namespace {

// The fling of one axis from its two newest frame movements: a last frame that turned back against a
// strong one before it flings alone.
double flingOf(double e0, double e1) {
    // Movements 8 after 6 fling by 14, but 3 after -15 flings by 3, not by -12 against the
    // finger's last direction.
    if (std::abs(e0) >= 1 && ((e0 > 0 && e1 < -10) || (e0 < 0 && e1 > 10))) return e0;
    return e0 + e1;
}

} // namespace

void MultiDraggable::endStep() {
    auto node = view.lock();
    if (!node) return;
    // A touch that zoomed never flings: it springs back when the vertical scale is outside the
    // inner limits, and otherwise just settles.
    if (limitCheckFlg & LIMIT_ZOOMED) {
        limitCheckFlg &= ~LIMIT_ZOOMED;
        if (node->scaleY() < SCALE_MIN || node->scaleY() > SCALE_MAX)
            shiftFlg |= SPRING_BACK;
        else
            settle(0, 0);
        return;
    }
    if (momentIgnore) {
        momentIgnore = false;
        moment_x_log.fill(0);
        moment_y_log.fill(0);
        settle(0, 0);
        return;
    }
    settle(flingOf(moment_x_log[0], moment_x_log[1]), flingOf(moment_y_log[0], moment_y_log[1]));
}

void MultiDraggable::settle(double fx, double fy) {
    momentX.clear();
    momentY.clear();
    auto node = view.lock();
    if (!node) return;
    // Passes the view's edges in its parent's space, where the view area is given too, and gets
    // back the fling corrected to respect that area.
    fx = settleAxis(fx, node->x() + OBJECT_RECT.x * node->scaleX(),
                    node->x() + OBJECT_RECT.right() * node->scaleX(), VIEW_STAGE_MIN_X, VIEW_STAGE_MAX_X);
    fy = settleAxis(fy, node->y() + OBJECT_RECT.y * node->scaleY(),
                    node->y() + OBJECT_RECT.bottom() * node->scaleY(), VIEW_STAGE_MIN_Y, VIEW_STAGE_MAX_Y);
    if (fx == 0 && fy == 0) return;
    for (int i = 1; i <= SETTLE_STEPS; ++i) {
        // t runs from -0.9 to 0, so the first step covers about 44% of the way and the tenth lands
        // exactly on the target. The queue holds absolute positions, all measured from where the
        // view is now.
        const double t = static_cast<double>(i) / SETTLE_STEPS - 1;
        const double e = std::sqrt(1 - t * t); // ease-out on a circle, 0 to 1
        momentX.push_back(node->x() + fx * e);
        momentY.push_back(node->y() + fy * e);
    }
}

// A view wider than the area keeps its edges outside it; a narrower one stays inside it.
double MultiDraggable::settleAxis(double fling, double low, double high, double areaMin,
                                  double areaMax) const {
    // With an area of -120 to 760, a view from -100 to 1000 flung by -300 would end at 700, so the
    // fling is cut to -240. At most one correction applies, since a view this wide cannot fall
    // short on both sides.
    if (high - low > areaMax - areaMin) {
        if (high + fling < areaMax) fling += areaMax - (high + fling);
        if (low + fling > areaMin) fling -= (low + fling) - areaMin;
    } else {
        // In the same area, a view from 0 to 400 flung by 500 would reach 900, so the fling
        // becomes 360.
        if (low + fling < areaMin) fling += areaMin - (low + fling);
        if (high + fling > areaMax) fling -= (high + fling) - areaMax;
    }
    return fling;
}

// One frame of the spring-back; true while it is still under way.
bool MultiDraggable::stepSpringBack() {
    auto node = view.lock();
    if (!node) {
        shiftFlg &= ~SPRING_BACK;
        return false;
    }
    const double d = node->scaleY();
    // Moves by a quarter of the scale per frame and stops at the limit. With a maximum of 2, a
    // scale of 3 goes to 2.25 and then to 2.
    double target = d; // the vertical scale after this frame
    if (d > SCALE_MAX)
        target = std::max(d * 0.75, SCALE_MAX);
    else if (d < SCALE_MIN)
        target = std::min(d * 1.25, SCALE_MIN);
    else {
        shiftFlg &= ~SPRING_BACK;
        settle(0, 0);
        return false;
    }
    // Landing on the limit itself, not a rounding away from it, so the spring-back surely ends.
    const double sx = node->scaleX();
    // Uses the centre of the last pinch again. Unequal scales keep their ratio: 1.5 across and 3
    // down become 1.125 and 2.25.
    zoomAboutCentre(*node, sx == d ? target : sx * (target / d), target);
    if (target >= SCALE_MIN && target <= SCALE_MAX) shiftFlg &= ~SPRING_BACK;
    return (shiftFlg & SPRING_BACK) != 0;
}
