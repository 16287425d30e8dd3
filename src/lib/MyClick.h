#pragma once
// One touch binding: the handlers of one object and the pointer listeners that decide when each is
// due. Bindings are internal to `MyClickManager`, which creates them, keeps them in order of creation
// and removes them; callers only ever name the object. Glossary: meido lightness, down_flg pressed.
//
// The binding listens on its object to the runtime's pointer events of the primary touch (press,
// release, leave, enter) and queues each due handler on the loop 1 ms later, so no handler runs while
// the runtime is delivering an event, and queued calls keep the order of their events. A queued call
// is dropped when the binding's handlers are cleared, the binding is removed or the object is gone.
// The move handler is the exception: it runs straight from the binding's own frame-tick subscription
// (the move tick) on every tick of a press while the pointer is away from the press point.
//
// The object must be held by std::shared_ptr (every node of the tree is): the binding refers to it by
// handle and is dead once the object is.
#include "runtime/Loop.h"
#include "runtime/Node.h"

#include <array>
#include <functional>
#include <memory>

class MyClick : public std::enable_shared_from_this<MyClick> {
public:
    using Handler = std::function<void(const rt::PointerEvent&)>;

    // The pointer listeners that registrations switch on. There are two for releases: the
    // press-release ends a press and calls the release handler only for a pressed object; the plain
    // release calls it for any release over the object.
    enum class Listener { Press, PressRelease, Release, Leave, Enter };

    // Made by the manager with std::make_shared. `neverRecolour` is set for scenes and the
    // application object, whose colour a press must not touch. The loop must outlive the binding.
    MyClick(rt::Node& object, rt::Loop& loop, bool neverRecolour);

    bool isFor(const rt::Node& node) const;                         // bound to exactly this node
    std::shared_ptr<rt::Node> object() const { return obj.lock(); } // null once the object is gone

    // Handler slots; filling one turns it on.
    void setFunc1(Handler f) { downFunc = std::move(f); }    // down, queued at a press
    void setFunc2(Handler f) { releaseFunc = std::move(f); } // release (click, up and down-up kinds)
    void setFunc3(Handler f);                                // move; also stops re-colouring for good
    void setFunc4(Handler f) { outFunc = std::move(f); }     // out, queued when a press leaves
    void setFunc5(Handler f) { overFunc = std::move(f); }    // over, queued when the pointer comes over
    bool hasDown() const { return bool(downFunc); }
    bool hasRelease() const { return bool(releaseFunc); }
    bool hasMove() const { return bool(moveFunc); }
    bool hasOut() const { return bool(outFunc); }
    bool hasOver() const { return bool(overFunc); }

    void listen(Listener which); // switches the listener on; on already: nothing changes
    // Empties the binding: handlers off, listeners and move tick off, press ended, queued calls
    // dropped. Key and lightness stay; a later registration fills it again.
    void clear();
    void stopMoveTick(); // the move handler stays silent until the next press
    bool isPressed() const { return down_flg == 1; }

    double meido = 0; // press lightness, applied at a press
    int key = 0;      // a number callers attach to the object

private:
    static constexpr double defMeido = 0; // resting lightness; nothing in the game changes it

    void onPress(const rt::PointerEvent& e);
    void onPressRelease(const rt::PointerEvent& e);
    void onRelease(const rt::PointerEvent& e);
    void onLeave(const rt::PointerEvent& e);
    void onEnter(const rt::PointerEvent& e);
    void startMoveTick(const rt::PointerEvent& e);
    void moveTick();
    void queue(const Handler& f, const rt::PointerEvent& e);
    void applyLightness(double l);

    rt::Handle obj;       // the bound object
    rt::Loop& m_loop;     // where calls are queued and the move tick runs
    bool meido_change_ng; // never re-colour the object
    int down_flg = 0;     // pressed: a press landed and no press-release or leave ended it
    Handler downFunc;     // slot 1
    Handler releaseFunc;  // slot 2
    Handler moveFunc;     // slot 3
    Handler outFunc;      // slot 4
    Handler overFunc;     // slot 5
    std::array<rt::Node::ListenerId, 5> m_listenerIds{}; // by Listener; 0 while off
    rt::Loop::Id m_moveTick = 0;                         // the move tick's subscription, 0 while off
    rt::PointerEvent back_e;                             // the press the move handler is given
    int back_eX = 0, back_eY = 0;                        // stage position of that press, cut to whole units
    std::shared_ptr<int> m_callToken = std::make_shared<int>(); // owner of queued calls; replaced by clear()
};
