#pragma once
// The own static interstitial: a full-screen clip with its own web-view slot (`ad`, the 600 x 500
// rectangle page, "ad_houchi", which the interstitial never covers) over its ad area. It shows in
// three cases: after the idle time without a touch while the idle display is on (the idle display,
// which also pauses the music), on the application's resume while the resume display is on, and in
// place of a failed video interstitial on a scene change (both through `startDisp`). Neither shows
// while the review flag is off. Glossary: houchi idle, chudan fukki return from a pause.
//
// The idle count runs in frames on the clip's frame step, only while the application runs, nothing
// shows, the idle display is on, the review flag is on and the own full-screen ad does not show; a
// press or a drag anywhere on the application object sets it back to 0. The close (`onClose`, the
// close button) resumes the banners, and the music after an idle display; `_stop` (a scene change,
// another own overlay) only hides it.
//
// The drawn clip (InterAdMC) gives it its ad area and close button; it shows frame 1 for the resume
// and failed-video display and frame 2 for the idle display. The ad manager draws it, sets it up with
// `setUp` (nothing runs before), puts it on the application object and keeps it for the run; it
// outlives neither.
#include "runtime/Clip.h"
#include "system/Ad.h"
#include "system/EventLog.h"
#include "system/InterAdLink.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BaseInterAdMC : public rt::Clip {
public:
    static constexpr int FRAME_NORMAL = 1; // the resume and failed-video display
    static constexpr int FRAME_HOUCHI = 2; // the idle display

    // `app` is the application object, whose touches restart the idle count; `slot` makes the own
    // slot, sized to the ad area.
    void setUp(InterAdLink& manager, rt::Node& app, rt::Loop& loop, int fps, Ad::Def slot);

    void setHouchiDispSec(int sec); // idle frames = seconds x frame rate
    void setHouchiOn(bool flg);
    void setChudanFukkiOn(bool flg);
    bool getChudanFukkiOn() const { return chudanFukkiOn; }
    bool startDisp(); // the resume and failed-video display; false while the review flag is off
    void onClose();   // the close button
    void _stop();     // hides it, stops its slot and reports the end; banners and music stay as they are
    void timeReset(); // the counters since the last interstitial to 0 and now

    int dispFlg = 0;              // 1 while it shows
    int houtiDisp = 0;            // 1 while the current display is an idle display
    bool musicHeld = false;       // the idle display paused the music
    int houchiFPSCntMax = 0;      // idle frames before the idle display, 0: never
    bool houchiOn = false;        // idle display switched on
    std::unique_ptr<Ad> ad;       // its web-view slot
    EventLog log;                 // what it was asked, in order

protected:
    void setParts(rt::Node& adArea, rt::Node& closeButton); // the drawn clip's, before `setUp`

private:
    enum class Change { None, Bind, Off };
    void frame();
    void bindTouches();
    void show(int frame);
    void bindClose();
    bool idleDisplay();
    int& idleCount() const;

    InterAdLink* manager = nullptr;
    rt::Node* app = nullptr;
    rt::Node* adArea = nullptr;
    rt::Node* closeBtn = nullptr;
    int fps = 24;
    bool chudanFukkiOn = false;
    Change change = Change::Bind;
    rt::Node::ListenerId pressListener = 0, dragListener = 0;
    std::shared_ptr<int> life = std::make_shared<int>(0); // owner of the frame step and the touch handlers
};
