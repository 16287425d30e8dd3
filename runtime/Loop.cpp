/*
 * Runs queued work, timers and ticks on one virtual clock that moves only inside advanceTo. Each
 * pass there runs one queued callback, or else steps the clock to the earliest timer or tick and
 * runs that. Other threads only add to m_posted under its mutex; drainPosted moves those callbacks
 * to m_completions, which the loop's thread reads without a lock.
 */
#include "runtime/Loop.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

Loop::Loop(int fps) {
    setFrameRate(fps);
}

void Loop::setFrameRate(int fps) {
    if (fps < 0) throw std::invalid_argument("frame rate must not be negative");
    m_fps = fps;
    // The index counts ticks at the current rate, so a new rate needs a new one. Going from 24 to
    // 12 at 500000 gives 500000 * 12 / 1000000 + 1 = 7, due at 583333; the old index 13 would wait
    // until 1083333.
    if (fps > 0)
        m_tickIndex = static_cast<std::uint64_t>(m_now) * static_cast<std::uint64_t>(fps) / 1'000'000 + 1;
}

Micros Loop::tickTime(std::uint64_t index) const {
    // Multiplying before dividing keeps the rounding from adding up: at 24 the ticks fall at
    // 41666, 83333, 125000. The rate must not be 0 here.
    return static_cast<Micros>(index * 1'000'000 / static_cast<std::uint64_t>(m_fps));
}

std::optional<Micros> Loop::nextTickTime() const {
    if (m_fps == 0) return std::nullopt;
    return tickTime(m_tickIndex);
}

Loop::Id Loop::addTimer(Micros delay, std::function<void()> fn, std::optional<Owner> owner) {
    if (delay < 0) delay = 0;
    Id id = m_nextId++;
    m_timers.push_back({m_now + delay, id, std::move(fn), std::move(owner)});
    return id;
}

Loop::Id Loop::after(Micros delay, std::function<void()> fn) {
    return addTimer(delay, std::move(fn), std::nullopt);
}

Loop::Id Loop::after(Micros delay, std::function<void()> fn, Owner owner) {
    return addTimer(delay, std::move(fn), std::move(owner));
}

void Loop::cancel(Id timer) {
    std::erase_if(m_timers, [timer](const Timer& t) { return t.id == timer; });
}

void Loop::pushInput(std::function<void()> deliver) {
    m_input.push_back(std::move(deliver));
}

void Loop::post(std::function<void()> fn) {
    {
        std::lock_guard lock(m_postMutex);
        m_posted.push_back(std::move(fn));
    }
    // Signalled after the lock is released, so the woken thread need not wait for it.
    m_postSignal.notify_all();
}

bool Loop::waitForPost(std::chrono::milliseconds limit) {
    std::unique_lock lock(m_postMutex);
    // The predicate makes a post that came before the wait count, and ignores spurious wake-ups.
    // False means the limit passed with nothing posted; nothing is run here.
    return m_postSignal.wait_for(lock, limit, [this] { return !m_posted.empty(); });
}

Loop::Id Loop::addListener(std::function<void()> fn, std::optional<Owner> owner) {
    Id id = m_nextId++;
    m_listeners.push_back({id, std::move(fn), std::move(owner)});
    return id;
}

Loop::Id Loop::onTick(std::function<void()> fn) {
    return addListener(std::move(fn), std::nullopt);
}

Loop::Id Loop::onTick(std::function<void()> fn, Owner owner) {
    return addListener(std::move(fn), std::move(owner));
}

void Loop::removeTickListener(Id listener) {
    std::erase_if(m_listeners, [listener](const Listener& l) { return l.id == listener; });
}

void Loop::setFrameAdvance(std::function<void()> advance) {
    m_advance = std::move(advance);
}

void Loop::drainPosted() {
    std::lock_guard lock(m_postMutex);
    while (!m_posted.empty()) {
        m_completions.push_back(std::move(m_posted.front()));
        m_posted.pop_front();
    }
}

bool Loop::runOneQueued() {
    drainPosted();
    // Input first, then completions: a touch and an answer arriving together see the touch first.
    auto& queue = !m_input.empty() ? m_input : m_completions;
    if (queue.empty()) return false;
    // Taken off the queue before the call, since the callback may queue more or run the queue
    // itself.
    auto fn = std::move(queue.front());
    queue.pop_front();
    fn();
    return true;
}

void Loop::runPending() {
    while (runOneQueued()) {
    }
}

void Loop::runTick() {
    // Stepped before the callbacks, so nextTickTime asked from inside a tick names the following
    // one.
    ++m_tickIndex;
    ++m_tickCount;
    if (m_advance) m_advance();
    // Listeners may subscribe or unsubscribe while we call out: walk the ids of this moment and
    // look each one up again, so a removed listener does not run and a new one waits for the next tick.
    std::vector<Id> ids;
    ids.reserve(m_listeners.size());
    for (const auto& l : m_listeners)
        ids.push_back(l.id);
    for (Id id : ids) {
        auto it = std::find_if(m_listeners.begin(), m_listeners.end(),
                               [id](const Listener& l) { return l.id == id; });
        if (it == m_listeners.end()) continue;
        if (!alive(it->owner)) {
            m_listeners.erase(it);
            continue;
        }
        auto fn = it->fn; // the listener may remove itself while running
        fn();
    }
}

void Loop::advanceTo(Micros t) {
    for (;;) {
        if (runOneQueued()) continue;
        auto timer = std::min_element(m_timers.begin(), m_timers.end(), [](const Timer& a, const Timer& b) {
            return a.due != b.due ? a.due < b.due : a.id < b.id;
        });
        auto tick = nextTickTime();
        const bool timerFirst = timer != m_timers.end() && (!tick || timer->due <= *tick);
        // With neither timer nor tick, t + 1 lies past the target and ends the loop.
        const Micros next = timerFirst ? timer->due : tick.value_or(t + 1);
        if (next > t) break;
        m_now = std::max(m_now, next);
        if (timerFirst) {
            // Moved out and erased first: the callback may add or cancel timers, which would
            // invalidate the iterator.
            Timer fired = std::move(*timer);
            m_timers.erase(timer);
            if (alive(fired.owner)) fired.fn();
        } else {
            runTick();
        }
    }
    m_now = std::max(m_now, t);
}

void Loop::frames(int n) {
    // The rate is tested on each round because a callback may set it to 0, and nextTickTime is
    // then empty.
    for (int i = 0; i < n && m_fps > 0; ++i)
        advanceTo(*nextTickTime());
}

} // namespace rt
