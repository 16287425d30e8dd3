#pragma once
// A timer that fires every `period` on the loop's clock until stopped: the clocks of the ad slots and
// the retry beat of the blocked-ad list. `start` on a running timer changes nothing, so its beat
// stays; `stop` cancels the armed shot before anything arms it again. Destroying it stops it. On the
// loop's thread; the loop outlives it.
#include "runtime/Loop.h"

#include <functional>

class RepeatTimer {
public:
    RepeatTimer(rt::Loop& loop, rt::Micros period, std::function<void()> fire);
    ~RepeatTimer() { stop(); }
    RepeatTimer(const RepeatTimer&) = delete;
    RepeatTimer& operator=(const RepeatTimer&) = delete;

    void start();
    void stop();
    bool running() const { return m_shot != 0; }

private:
    void arm();

    rt::Loop& m_loop;
    rt::Micros m_period;
    std::function<void()> m_fire;
    rt::Loop::Id m_shot = 0; // the armed one-shot, 0 while stopped
};
