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
// The ad manager makes it with `useInterAdMC`, puts it on the application object and keeps it for the
// run; it outlives neither. The drawn clip and its close button are still placeholders: the clip is an
// empty node over the game.
#include "runtime/Node.h"
#include "system/Ad.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AdManager;

class BaseInterAdMC : public rt::Node {
public:
    static constexpr double AD_X = 20, AD_Y = 310, AD_W = 600, AD_H = 500; // the ad area, stage points

    // `app` is the application object, whose touches restart the idle count; `slot` makes the own slot.
    BaseInterAdMC(AdManager& manager, rt::Node& app, rt::Loop& loop, int fps, Ad::Def slot);
    const char* kind() const override { return "InterAdMC"; }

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
    int houchiFPSCntMax = 0;      // idle frames before the idle display, 0: never
    bool houchiOn = false;        // idle display switched on
    std::unique_ptr<Ad> ad;       // its web-view slot
    std::vector<std::string> log; // what it was asked, in order

private:
    enum class Change { None, Bind, Off };
    void frame();
    void bindTouches();
    void show();
    bool idleDisplay();
    int& idleCount() const;

    AdManager& manager;
    rt::Node& app;
    int fps;
    bool chudanFukkiOn = false;
    Change change = Change::Bind;
    rt::Node::ListenerId pressListener = 0, dragListener = 0;
    std::shared_ptr<int> life = std::make_shared<int>(0); // owner of the frame step and the touch handlers
};
