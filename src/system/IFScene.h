#pragma once
// The scene interface: what the scene controller calls on a scene and when. Every scene (title,
// selection, game, extra story) is an `rt::Node` made by the controller and implements these eight
// operations, in this order. Glossary: taiki wait, fukki return, chudan pause.
//
//   _start    once, when the curtain opens after the swap that created the scene
//   play_loop the scene's own per-tick work; the scene attaches it (attachLoop) in _start, _fukki and
//             _active and detaches it (detachLoop) in _remove, _taiki and _chudan
//   _remove   at once when a change that leaves the scene is requested; it stays frozen on display
//   _delete   at the swap, just before the controller tears the scene down
//   _taiki    at once when another scene is added over this one
//   _fukki    when the curtain opens after a return to this waiting scene, in place of _start
//   _chudan   when the application pauses while the scene is started
//   _active   when the application resumes and the same scene is still the started one
//
// The per-tick hook carries the scene's handle, so a scene that is gone never runs its loop again.
#include "runtime/Loop.h"
#include "runtime/Node.h"

class IFScene {
public:
    virtual ~IFScene() = default;

    virtual void _start() = 0;
    virtual void play_loop() = 0;
    virtual void _remove() = 0;
    virtual void _delete() = 0;
    virtual void _taiki() = 0;
    virtual void _fukki() = 0;
    virtual void _chudan() = 0;
    virtual void _active() = 0;

protected:
    // Subscribes play_loop to the frame tick of `loop` (once; again does nothing), owned by `self`.
    void attachLoop(rt::Loop& loop, rt::Node& self) {
        if (m_loopId != 0) return;
        m_loop = &loop;
        rt::Handle h = self.handle();
        m_loopId = loop.onTick(
            [this, h] {
                if (auto keep = h.lock()) play_loop();
            },
            h.owner());
    }
    void detachLoop() {
        if (m_loopId != 0) m_loop->removeTickListener(m_loopId);
        m_loopId = 0;
    }

private:
    rt::Loop* m_loop = nullptr; // the loop play_loop is subscribed to
    rt::Loop::Id m_loopId = 0;  // its listener, 0 when detached
};
