#pragma once
// Makes a tall container clip scroll vertically under the finger inside the masked window of a
// pop-up: the container follows the finger once a drag has passed 10 points, glides on after the
// release with a speed that shrinks by 0.92 a frame, and springs back (an eighth of the gap a frame)
// when it was pulled past either end. Children lying wholly outside the window are hidden, and an
// optional knob (`DepthManager`) beside the window shows the position and can be dragged.
//
// The owner (a pop-up) creates the list when the content is in place and holds it; the list does
// nothing between touches by itself:
//
//     myScrollLog = std::make_unique<MyScroll>(*logContainer); // attached below its scene
//     myScrollLog->checkMySize();                              // after filling the content
//     myScrollLog->OrderDepth(0);                              // 1 shows the start, 0 the end
//     myScrollLog->_start();                                   // when shown
//     ... every frame while shown: myScrollLog->play_loop();
//     myScrollLog->_remove();                                  // when the pop-up ends
//
// Touch states (`mouseDownFlg`): 0 none, 1 pressed without a drag yet, 3 dragging. Spring states
// (`zeroFlg`): 0 free or at rest, 1 back toward `MIN_Y` (pulled past the end), 2 back toward `MAX_Y`
// (pulled past the start). `MAX_Y` is the container's y showing the start of the list, `MIN_Y` its
// end. A range of zero (content no taller than the window) counts as fraction 1: the knob stays at
// the top of its track and nothing divides by the zero range.
#include "runtime/Handle.h"
#include "runtime/Node.h"

#include <memory>
#include <vector>

class DepthManager;
class MyClickManager;
class DummySprite;

class MyScroll {
public:
    static constexpr double DRAG_THRESHOLD = 10; // whole points a press may move without a drag
    static constexpr double FRICTION = 0.92;     // share of the free speed kept each frame
    static constexpr double STOP_SPEED = 0.2;    // points per frame below which the list stops
    static constexpr double SPRING_DIVISOR = 8;  // the spring-back speed is the gap over this

    explicit MyScroll(rt::Node& container); // listens, then measures (checkMySize)
    ~MyScroll();
    MyScroll(const MyScroll&) = delete;
    MyScroll& operator=(const MyScroll&) = delete;

    void checkMySize();                // measures the content and the window again
    void OrderDepth(double p);         // y := MIN_Y + DISTANCE * p, not clamped
    double getNowPercent() const;      // (y - MIN_Y) / DISTANCE clamped into 0..1; 1 for a zero range
    void _start() { startFlg = true; } // the frame step runs
    void _stop() { startFlg = false; }
    void play_loop(); // the frame step: inertia, spring-back, hiding, the knob
    // The knob and its track, in one parent; the knob is dragged through `touches`.
    void toUseDepthMeter(rt::Node& knob, rt::Node& area, MyClickManager& touches);
    void _remove(); // ends the list; it is not used again

    // Read-back for owners and tests.
    double getMinY() const { return MIN_Y; }
    double getMaxY() const { return MAX_Y; }
    double getSpeed() const { return loopMovementY; }
    int getTouchState() const { return mouseDownFlg; }
    bool isStarted() const { return startFlg; }

private:
    struct Listening {
        rt::Handle node;
        rt::Node::ListenerId id;
    };

    void listen(rt::Node& node, rt::PointerEvent::Type type,
                void (MyScroll::*handler)(const rt::PointerEvent&));
    void touchStart(const rt::PointerEvent& e);
    void touchMove(const rt::PointerEvent& e);
    void touchEnd(const rt::PointerEvent& e);
    void springStart(double y);
    void glide(rt::Node& container);
    void hideOutside(const rt::Node& container);
    double fractionOf(double y) const; // not clamped; 1 for a zero range

    rt::Handle TargetContainer;           // the container; its y is all that scrolling changes
    std::shared_ptr<DummySprite> hitArea; // covers the content
    double MIN_Y = 0, MAX_Y = 0, DISTANCE = 0;
    double VIEW_AREA_MIN_Y = 0, VIEW_AREA_MAX_Y = 0; // the window; 0 and 0 without a mask
    int mouseDownFlg = 0;
    double click_Y = 0, def_click_Y = 0; // the pointer's stage y at the press, then at each drag step
    double movementY = 0;                // the last drag step, positive when the finger moved up
    double loopMovementY = 0;            // the free speed, points per frame, added to y
    int zeroFlg = 0;
    bool startFlg = false;
    std::vector<rt::Handle> listedChildren; // the rows last listed for hiding
    double TargetMementoY = 0;              // y at which hiding last ran
    std::unique_ptr<DepthManager> depthManager;
    std::vector<Listening> listeners;                     // pointer listeners to stop at _remove
    std::shared_ptr<int> life = std::make_shared<int>(0); // listeners outliving the list do nothing
};
