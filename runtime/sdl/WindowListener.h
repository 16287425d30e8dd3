#pragma once
// What a Window tells the application: focus lost (pause), focus back (resume) and close. On close the
// window first pauses (unless already paused), then reports the close, and its run loop returns, so
// the application can flush its save before the process ends. Calls come on the game's thread, from
// inside Window::handleEvents.
namespace rt {

class WindowListener {
public:
    virtual ~WindowListener() = default;

    virtual void windowPaused() = 0;  // the window lost the focus, or is closing
    virtual void windowResumed() = 0; // the focus is back after a pause
    virtual void windowClosed() = 0;  // after the pause; nothing more follows
};

} // namespace rt
