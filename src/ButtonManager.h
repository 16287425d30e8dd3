#pragma once
// The button-press manager: turns a drawn clip into a push button. A press shrinks (or grows) the
// clip by its press scale, a release on it calls the caller's handler and then plays the button's
// press sound, and a press less than 100 ms after the button's last accepted one (or its
// registration) is dropped together with the release or leave that ends it.
//
// `Main` creates the one instance at start-up after the touch manager and the sound table, sets the
// standard press sound to "SE_TAP" and owns it for the run; it is never shown. The touch manager,
// the sound table and the loop must outlive it.
//
// Each button gets a hit rectangle: an invisible node added as the button's topmost child, covering
// the button's size as drawn in its own space, centred on the button's origin (or with its bottom
// edge there, for buttons drawn upward). Presses reach it through a down-up and an out binding of the
// touch manager. While pressed the rectangle is scaled by 1 / press scale about the button's origin,
// so the touchable area stays the same on the screen. The handler's event has the rectangle as its
// target, so a key given at registration is read back with `MyClickManager::getKey`.
//
//     buttonManager.addEventListenerDownUp(
//         *closeBtn, rt::whileAlive(*this, [](SharePop& pop, const rt::PointerEvent&) { pop.close(); }),
//         0.9);
//     buttonManager.changeSoundEfect(*closeBtn, ""); // silent
#include "lib/MyClickManager.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SoundMaster;

class ButtonManager {
public:
    using Handler = MyClick::Handler;
    static constexpr int kNoKey = 99999; // a key argument of this value sets no key

    ButtonManager(MyClickManager& clicks, SoundMaster& sound, const rt::Loop& loop);
    ButtonManager(const ButtonManager&) = delete;
    ButtonManager& operator=(const ButtonManager&) = delete;

    // Registration: a rectangle centred on the button's origin, or with its bottom edge on it.
    // Registering a clip again lays a second rectangle over the first, and its sound, tap time and
    // drop flag start over.
    void addEventListenerDownUp(rt::Node& button, Handler handler, double scale = 1, int key = kNoKey);
    void addEventListenerDownUpLowerStandard(rt::Node& button, Handler handler, double scale = 1,
                                             int key = kNoKey);

    // Press sounds. No name means the standard sound; "" makes the button silent.
    void changeSoundEfect(rt::Node& button, std::optional<std::string> sound = std::nullopt);
    void setStandardSeStr(const std::string& name) { standardSeStr = name; } // for later registrations
    const std::string& getStandardSeStr() const { return standardSeStr; }

    // Removes the touch bindings of the target and everything below it, which switches off the
    // button the target is and every button below it, and forgets the buttons below it.
    void removeEventListenerAll(rt::Node& target);

private:
    struct HitRect { // keyed by the hit rectangle
        rt::Handle rect;
        rt::Handle button;
        Handler handler;
        double scale;        // press scale
        double restX, restY; // the button's scale at registration
    };
    struct ButtonState { // keyed by the button clip
        rt::Handle button;
        std::string sound;      // press sound; "" is silent
        std::int64_t lastTapMs; // last accepted tap (or registration), loop ms
        int dropFlg;            // the current press was dropped
    };

    void regist(rt::Node& button, Handler handler, double scale, int key, bool lowerStandard);
    void onPress(const rt::Handle& rect);
    void onRelease(const rt::Handle& rect, const rt::PointerEvent& e);
    void onLeave(const rt::Handle& rect);
    bool takeDrop(ButtonState& state);
    void restore(const HitRect& hit);
    HitRect* findRect(const rt::Handle& rect);
    ButtonState* findButton(const rt::Handle& button);
    ButtonState& buttonState(rt::Node& button);
    std::int64_t nowMs() const { return m_loop.now() / 1000; }

    MyClickManager& m_clicks;                              // the bindings of the rectangles
    SoundMaster& m_sound;                                  // plays the press sounds
    const rt::Loop& m_loop;                                // the millisecond clock of the tap filter
    std::string standardSeStr = "SE_BUTTON";               // press sound of new registrations
    std::vector<HitRect> m_rects;                          // in order of registration
    std::vector<ButtonState> m_buttons;                    // one per button clip
    std::shared_ptr<int> m_life = std::make_shared<int>(); // bindings outliving the manager do nothing
};
