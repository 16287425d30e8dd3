#include "system/RepeatTimer.h"

RepeatTimer::RepeatTimer(rt::Loop& loop, rt::Micros period, std::function<void()> fire)
    : m_loop(loop), m_period(period), m_fire(std::move(fire)) {}

void RepeatTimer::start() {
    if (!running()) arm();
}

void RepeatTimer::stop() {
    m_loop.cancel(m_shot);
    m_shot = 0;
}

// The next shot is armed before the handler runs, so a handler that stops the timer stops it for good.
void RepeatTimer::arm() {
    m_shot = m_loop.after(m_period, [this] {
        arm();
        m_fire();
    });
}
