#pragma once
// The touch manager: where every touchable object of the game gets its touch handlers (scenes,
// pop-ups, stage hotspots, the controls of zoom views, buttons, scroll knobs). It keeps one binding
// (`MyClick`) per object, in order of creation, and every lookup compares objects by identity.
// Glossary: meido lightness.
//
// `Main` creates the one instance at start-up (`MyClickManager(0, loop)`: a common press lightness of
// 0, that is none) and owns it for the run; tests make their own. The loop must outlive it.
//
// Handler timing: press, release, leave and enter handlers are queued and run 1 ms later on the
// loop's clock, in the order of their events, never while the runtime delivers the event; a move
// handler runs on every frame tick of a press while the pointer is away from the press point. A call
// still queued when its binding is emptied or removed, or its object is gone, never arrives.
//
// Registrations never fail. One that meets a taken slot is ignored without a sign and the handlers
// already there stay:
//
//     kind                       ignored when the binding has    listeners switched on
//     addEventListener (click)   a down or a release handler     press, press-release, leave
//     addEventListenerDown       a down or a release handler     press, press-release, leave
//     addEventListenerDownUp     a down or a release handler     press, press-release, leave
//     addEventListenerUP         a release handler               plain release, leave
//     addEventListenerMove       a move handler                  press, press-release, leave
//     addEventListenerOut        an out handler                  leave
//     addEventListenerOver       an over handler                 enter
//
// The first three also set the press lightness to the common one, even when ignored. So a down and
// an up registration on one object (the set used for dragging) call the release handler twice for a
// press and release on it, once for each release listener.
#include "lib/MyClick.h"

#include <memory>
#include <vector>

class MyClickManager {
public:
    using Handler = MyClick::Handler;

    MyClickManager(double lightness, rt::Loop& loop);

    // Registrations (see the table above); each creates the object's binding if there is none.
    void addEventListener(rt::Node& obj, Handler f); // release after a press on the object
    void addEventListenerDown(rt::Node& obj, Handler f);
    void addEventListenerDownUp(rt::Node& obj, Handler down, Handler release);
    void addEventListenerUP(rt::Node& obj, Handler f); // any release over the object
    void addEventListenerMove(rt::Node& obj, Handler f);
    void addEventListenerOut(rt::Node& obj, Handler f);  // a press leaving the object
    void addEventListenerOver(rt::Node& obj, Handler f); // the held pointer coming over it

    // Keys and lightness.
    void setKey(rt::Node& obj, int key);         // creates an empty binding if there is none
    int getKey(const rt::PointerEvent& e) const; // key of the target's binding; 0 without one
    void setDownMeido(rt::Node& obj, double l);  // press lightness; nothing without a binding
    bool hitCheck(const rt::Node& obj) const;    // the object has a binding

    // Removal.
    void removeEventListener(rt::Node& obj); // takes the binding out, key and all
    // Empties the target's own binding (its key stays), then takes out the bindings of every object
    // attached below the target now. Bindings of objects no longer below it are not touched.
    void removeEventListenerAll(rt::Node& target);
    void moveTimerStopAll(); // stops every move tick; pressed states stay (the pause calls it)

    const double commonDownMeido; // press lightness of click, down and down-up registrations

private:
    MyClick* find(const rt::Node& obj) const;
    MyClick& findOrCreate(rt::Node& obj);
    void addPressKind(rt::Node& obj, Handler down, Handler release);

    rt::Loop& m_loop;                                 // where bindings queue their calls
    std::vector<std::shared_ptr<MyClick>> myClickArr; // the bindings, in order of creation
};
