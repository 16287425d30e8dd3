#pragma once
// The own interstitial clip, as far as start-up, the scene controller and the resume use it: whether
// it shows (`dispFlg`), its idle display (after `houchiDispSec` seconds without a touch) and its
// display on resume, both switches, and the reset of its timing. The ad manager creates it with
// `useInterAdMC` and puts it, hidden, on the application object. Glossary: houchi idle, chudan fukki
// return from a pause.
//
// This is the least form: it shows and closes on request and logs what it was asked; idle counting,
// the web-view ad inside and the close button come with the advertising work.
#include "runtime/Node.h"
#include "system/Ad.h"

#include <functional>
#include <string>
#include <vector>

class BaseInterAdMC : public rt::Node {
public:
    // `fps` converts idle seconds into ticks; `onClosed` runs when a shown clip is closed.
    BaseInterAdMC(int fps, std::function<void()> onClosed);
    const char* kind() const override { return "InterAdMC"; }

    void setHouchiDispSec(int sec); // idle time before the clip shows itself, kept in ticks
    void setHouchiOn(bool flg);
    void setChudanFukkiOn(bool flg);
    bool getChudanFukkiOn() const { return chudanFukkiOn; }
    void timeReset(); // idle ticks to 0; the ad manager sets its time of the last interstitial

    void _open();  // shows the still interstitial
    void _close(); // hides it and reports the end

    int dispFlg = 0;              // 1 while it shows
    int houchiDispCnt = 0;        // idle ticks before the idle display
    int houchiFPSCnt = 0;         // idle ticks counted
    bool houchiOn = false;        // idle display switched on
    Ad ad{"inter", 600, 500, 60}; // its web-view ad, the 600-wide page
    std::vector<std::string> log; // what it was asked, in order

private:
    int fps;
    bool chudanFukkiOn = false;
    std::function<void()> onClosed;
};
