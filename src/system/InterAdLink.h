#pragma once
// What the own interstitial asks of the ad manager: the application's pause, the review flag and
// whether the own full-screen ad shows, the idle tick count it keeps and the counters since the last
// interstitial it sets back, the own overlays and banners it stops and resumes around its display,
// the start and end reports, the touch manager for its close button and the music it holds. `AdManager` is
// the one link; the interstitial sees only this, so that the manager includes the interstitial and not the
// other way round.
class MyClickManager;

class InterAdLink {
public:
    virtual bool appPaused() const = 0;
    virtual bool sinsaCheck() const = 0;
    virtual bool _is_disp_jishaZengamen() const = 0;
    virtual int& idleTicks() = 0;       // ticks without a touch, counted and cleared by the interstitial
    virtual void resetSinceInter() = 0; // scene changes since the last interstitial to 0, its time to now
    virtual void _stop_jishaWall() = 0;
    virtual void _stop_jishaZengamen() = 0;
    virtual void _adChudanAll() = 0;
    virtual void _adActiveAll() = 0;
    virtual void warapCallInterFunctionStart(bool flg, int kubun) = 0;
    virtual void wrapCallInterFunctionEnd() = 0;
    virtual MyClickManager* touches() = 0; // null where nothing binds touches
    virtual void holdMusic(bool hold) = 0; // the idle display pauses the music, its end gives it back

protected:
    ~InterAdLink() = default;
};
