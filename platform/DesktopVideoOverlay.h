#pragma once
// The desktop's video, on screen: a node over the whole visible area that keeps every touch from the
// game and shows a short drawn film in a framed screen with its heading (動画広告), the seconds left
// (あと5秒 ...) and a close button (とじる). It ends once, by `ended`: true when the count reached 0,
// false when the close button was pressed first. Being part of the stage, it is in every frame the
// renderer draws, in the window and in game_shot's pictures alike. Made by DesktopMax for one show,
// which puts it on top of the stage and takes it off at the end.
#include "runtime/Geometry.h"
#include "runtime/Loop.h"
#include "runtime/Node.h"

#include <functional>
#include <memory>

namespace rt {
class TextField;
}

namespace platform {

class DesktopVideoOverlay : public rt::Node {
public:
    using Ended = std::function<void(bool watched)>;

    DesktopVideoOverlay(rt::Loop& loop, rt::Rect area, rt::Micros length, Ended ended);
    const char* kind() const override { return "DesktopVideoOverlay"; }

    void start(); // the count runs from now; call once it is on the stage
    void close(); // as a press of the close button
    int secondsLeft() const;

private:
    void tick();
    void end(bool watched);
    void build(rt::Rect area);

    rt::Loop& m_loop;
    rt::Micros m_length;
    rt::Micros m_end = 0;
    Ended m_ended;
    std::shared_ptr<rt::TextField> m_count;
    std::shared_ptr<rt::Node> m_closeButton;
};

} // namespace platform
